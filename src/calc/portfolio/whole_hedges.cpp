#include "calc/portfolio/whole_hedges.h"

#include <cmath>
#include <cstddef>

namespace {

std::size_t slot(Int64 i) { return static_cast<std::size_t>(i - 1); }

}  // namespace

WholeHedges::WholeHedges(const MeanVarEntries& typed) : typed_(typed), n_(assetCount(typed.assets)) {
  if (!typed.deviations) return;
  for (Int64 i = 1; i <= n_; ++i) deviations_[slot(i)] = ExactDecimal::typed(typed.spreads(i));
  const ExactDecimal one(1);
  for (Int64 i = 1; i <= n_; ++i) {
    const ExactDecimal& di = deviations_[slot(i)];
    const ExactDecimal mean = ExactDecimal::typed(typed.means(i));
    if (di.isZero()) {
      hedges_.push_back({i, 0, one, ExactDecimal(), one, mean, 1, 0, 1, mean.value()});
      continue;
    }
    for (Int64 j = i + 1; j <= n_; ++j) {
      const ExactDecimal& dj = deviations_[slot(j)];
      if (dj.isZero()) continue;
      const ExactDecimal pair = ExactDecimal::typed(typed.pairs(i, j));
      const bool hedged =
          typed.correlations ? compare(pair, ExactDecimal(-1)) == 0 : (pair + di * dj).isZero() && pair.sign() < 0;
      if (!hedged) continue;
      // Weights dj / (di + dj) on i and di / (di + dj) on j.
      const ExactDecimal total = di + dj, meanTimesTotal = mean * dj + ExactDecimal::typed(typed.means(j)) * di;
      hedges_.push_back({i, j, dj, di, total, meanTimesTotal, dj.value(), di.value(), total.value(), meanTimesTotal.value()});
    }
  }
  uncorrelated_.assign(hedges_.size() * hedges_.size(), -1);
}

ExactDecimal WholeHedges::covarianceOf(Int64 i, Int64 j) const {
  const ExactDecimal& di = deviations_[slot(i)];
  if (i == j) return di * di;
  const ExactDecimal pair = ExactDecimal::typed(i < j ? typed_.pairs(i, j) : typed_.pairs(j, i));
  return typed_.correlations ? pair * di * deviations_[slot(j)] : pair;
}

ExactDecimal WholeHedges::covariance(const Hedge& a, const Hedge& b) const {
  const Int64 as[2] = {a.first, a.second}, bs[2] = {b.first, b.second};
  const ExactDecimal* ashares[2] = {&a.firstShare, &a.secondShare};
  const ExactDecimal* bshares[2] = {&b.firstShare, &b.secondShare};
  ExactDecimal sum;
  for (int x = 0; x < 2; ++x) {
    if (as[x] == 0) continue;
    for (int y = 0; y < 2; ++y) {
      if (bs[y] == 0) continue;
      sum += *ashares[x] * *bshares[y] * covarianceOf(as[x], bs[y]);
    }
  }
  return sum;
}

int WholeHedges::correlationSum(const Hedge& a, const Hedge& b) const {
  // With correlations typed, an asset of no deviation has no covariance,
  // and each term of two pairs' covariance is the product of the four
  // deviations (each share is the partner's deviation) times a correlation.
  if (a.second == 0 || b.second == 0) return 0;
  const Int64 as[2] = {a.first, a.second}, bs[2] = {b.first, b.second};
  ExactDecimal sum;
  for (Int64 x : as) {
    for (Int64 y : bs) {
      sum += x == y ? ExactDecimal(1) : ExactDecimal::typed(x < y ? typed_.pairs(x, y) : typed_.pairs(y, x));
    }
  }
  return sum.sign();
}

bool WholeHedges::uncorrelated(std::size_t a, std::size_t b) const {
  signed char& known = uncorrelated_[a * hedges_.size() + b];
  if (known < 0) {
    const bool none = typed_.correlations ? correlationSum(hedges_[a], hedges_[b]) == 0
                                          : covariance(hedges_[a], hedges_[b]).isZero();
    known = none ? 1 : 0;
  }
  return known == 1;
}

void WholeHedges::addShares(const Hedge& h, long double scale, PreciseWeights& w) {
  w(h.first) += scale * h.firstShareValue;
  if (h.second != 0) w(h.second) += scale * h.secondShareValue;
}

WholeHedges::Gap WholeHedges::gapAt(std::size_t h, const ExactDecimal& target, long double t) const {
  // In long double where its rounding, some 2^-62 of the terms, leaves its
  // sign and 48 bits: the products of decimals of hundreds of digits would
  // cost a press near a millisecond over eight assets' hedges. Exactly
  // where the terms cancel further.
  const Hedge& g = hedges_[h];
  const long double scaled = t * g.totalValue;
  const long double gap = g.meanValue - scaled;
  const long double terms = std::abs(g.meanValue) + std::abs(scaled);
  if (std::isfinite(gap) && std::abs(gap) >= terms * 0x1p-13L) return {gap > 0 ? 1 : -1, gap};
  const ExactDecimal exact = hedges_[h].meanTimesTotal - target * hedges_[h].total;
  return {exact.sign(), exact.value()};
}

std::optional<PreciseWeights> WholeHedges::at(const ExactDecimal& target) const {
  if (hedges_.empty()) return std::nullopt;
  const long double t = target.value();
  // Each hedge's mean less the target, times its total.
  std::vector<Gap> gaps(hedges_.size());
  for (std::size_t h = 0; h < hedges_.size(); ++h) gaps[h] = gapAt(h, target, t);
  PreciseWeights weights;
  weights.fill(0.0L);
  for (std::size_t h = 0; h < hedges_.size(); ++h) {
    if (gaps[h].side != 0) continue;
    addShares(hedges_[h], 1 / hedges_[h].totalValue, weights);
    return weights;
  }
  // A hedge below the target mixed with one above it: the first at
  // gb ta / (gb ta - ga tb) of the wealth (g the gaps, t the totals), so
  // that each weight is a share times the other's gap over that sum, of
  // two positive terms: no term cancels another.
  for (std::size_t a = 0; a < hedges_.size(); ++a) {
    if (gaps[a].side >= 0) continue;
    for (std::size_t b = 0; b < hedges_.size(); ++b) {
      if (gaps[b].side <= 0 || !uncorrelated(a, b)) continue;
      const long double below = gaps[a].value, above = gaps[b].value;
      const long double whole = above * hedges_[a].totalValue - below * hedges_[b].totalValue;
      addShares(hedges_[a], above / whole, weights);
      addShares(hedges_[b], -below / whole, weights);
      return weights;
    }
  }
  return std::nullopt;
}
