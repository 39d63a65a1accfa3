#include "calc/portfolio/whole_hedges.h"

#include <cmath>
#include <cstddef>

#include "calc/portfolio/support_search.h"
#include "calc/portfolio/whole_hedge_groups.h"

namespace {

std::size_t slot(Int64 i) { return static_cast<std::size_t>(i - 1); }

}  // namespace

WholeHedges::WholeHedges(const MeanVarEntries& typed) : typed_(typed), n_(assetCount(typed.assets)) {
  // Most data hold no hedge: their decimals are not worked out.
  bool hedged[kMaxAssets][kMaxAssets] = {};
  bool any = false;
  for (Int64 i = 1; i <= n_; ++i) {
    any = any || typed.spreads(i) == 0;
    for (Int64 j = i + 1; j <= n_; ++j) {
      hedged[slot(i)][slot(j)] = wholeCorrelation(typed, i, j) < 0;
      any = any || hedged[slot(i)][slot(j)];
    }
  }
  if (!any) return;
  for (Int64 i = 1; i <= n_; ++i) {
    const ExactDecimal spread = ExactDecimal::typed(typed.spreads(i));
    means_[slot(i)] = ExactDecimal::typed(typed.means(i));
    meanValues_[slot(i)] = means_[slot(i)].value();
    deviations_[slot(i)] = typed.deviations ? spread : ExactDecimal();
    variances_[slot(i)] = typed.deviations ? spread * spread : spread;
    roots_[slot(i)] = typed.deviations ? spread.value() : std::sqrt(spread.value());
    for (Int64 j = i + 1; j <= n_; ++j) pairs_[slot(i)][slot(j)] = ExactDecimal::typed(typed.pairs(i, j));
  }
  for (Int64 i = 1; i <= n_; ++i) {
    const long double mean = meanValues_[slot(i)];
    if (variances_[slot(i)].isZero()) {
      hedges_.push_back({i, 0, 1, 0, 1, mean});
      continue;
    }
    for (Int64 j = i + 1; j <= n_; ++j) {
      if (!hedged[slot(i)][slot(j)]) continue;
      // Weights dev_j / (dev_i + dev_j) on i and dev_i / (dev_i + dev_j) on j.
      const long double di = roots_[slot(i)], dj = roots_[slot(j)];
      hedges_.push_back({i, j, dj, di, di + dj, mean * dj + meanValues_[slot(j)] * di});
    }
  }
  uncorrelated_.assign(hedges_.size() * hedges_.size(), -1);
  apart_.assign(hedges_.size() * kMaxAssets, -1);
  mixes_.resize(hedges_.size() * kMaxAssets);
}

const ExactDecimal& WholeHedges::pairOf(Int64 i, Int64 j) const {
  return i < j ? pairs_[slot(i)][slot(j)] : pairs_[slot(j)][slot(i)];
}

ExactDecimal WholeHedges::covarianceOf(Int64 i, Int64 j) const {
  if (i == j) return variances_[slot(i)];
  return typed_.correlations ? pairOf(i, j) * deviations_[slot(i)] * deviations_[slot(j)] : pairOf(i, j);
}

bool WholeHedges::covarianceIsZero(const Hedge& a, const Hedge& b) const {
  const Int64 as[2] = {a.first, a.second}, bs[2] = {b.first, b.second};
  if (typed_.correlations) {
    // An asset of no variance has no covariance; each term of two pairs'
    // covariance is the product of their four deviations (each share is
    // the partner's deviation) times a correlation.
    if (a.second == 0 || b.second == 0) return true;
    ExactDecimal sum;
    for (Int64 x : as) {
      for (Int64 y : bs) sum += x == y ? ExactDecimal(1) : pairOf(x, y);
    }
    return sum.isZero();
  }
  // With covariances and variances typed the shares are roots.
  if (!typed_.deviations) return false;
  // A member's share as a decimal: the partner's deviation, or 1 alone.
  const auto share = [this](const Hedge& h, Int64 member) {
    if (h.second == 0) return ExactDecimal(1);
    return deviations_[slot(member == h.first ? h.second : h.first)];
  };
  ExactDecimal sum;
  for (Int64 x : as) {
    if (x == 0) continue;
    for (Int64 y : bs) {
      if (y != 0) sum += share(a, x) * share(b, y) * covarianceOf(x, y);
    }
  }
  return sum.isZero();
}

bool WholeHedges::uncorrelated(std::size_t a, std::size_t b) const {
  signed char& known = uncorrelated_[a * hedges_.size() + b];
  if (known < 0) known = covarianceIsZero(hedges_[a], hedges_[b]) ? 1 : 0;
  return known == 1;
}

void WholeHedges::addShares(const Hedge& h, long double scale, PreciseWeights& w) {
  w(h.first) += scale * h.firstShare;
  if (h.second != 0) w(h.second) += scale * h.secondShare;
}

WholeHedges::Gap WholeHedges::exactGap(const Hedge& g, const ExactDecimal& target) const {
  const ExactDecimal a = means_[slot(g.first)] - target;
  if (g.second == 0) return {a.sign(), a.value()};
  const ExactDecimal b = means_[slot(g.second)] - target;
  const long double ta = a.value() * g.firstShare, tb = b.value() * g.secondShare;
  if (a.sign() * b.sign() >= 0) return {a.sign() != 0 ? a.sign() : b.sign(), ta + tb};
  // a dev_j + b dev_i = (a^2 var_j - b^2 var_i) / (a dev_j - b dev_i), whose
  // denominator, of two terms of one sign, has a's sign.
  const ExactDecimal squares = a * a * variances_[slot(g.second)] - b * b * variances_[slot(g.first)];
  return {squares.sign() * a.sign(), squares.value() / (ta - tb)};
}

WholeHedges::Gap WholeHedges::gapAt(const Hedge& g, const ExactDecimal& target, long double t) const {
  // In long double where its rounding, some 2^-62 of the terms, leaves its
  // sign and 56 bits: the products of decimals of hundreds of digits would
  // cost a press near a millisecond over eight assets' hedges. Exactly
  // where the terms cancel further.
  const long double scaled = t * g.total;
  const long double gap = g.meanTimesTotal - scaled;
  const long double terms = std::abs(g.meanTimesTotal) + std::abs(scaled);
  if (std::isfinite(gap) && std::abs(gap) >= terms * 0x1p-6L) return {gap > 0 ? 1 : -1, gap};
  return exactGap(g, target);
}

std::vector<WholeHedges::Gap> WholeHedges::gapsAt(const ExactDecimal& target, long double t) const {
  std::vector<Gap> gaps(hedges_.size());
  for (std::size_t h = 0; h < hedges_.size(); ++h) gaps[h] = gapAt(hedges_[h], target, t);
  return gaps;
}

std::optional<WholeHedges::Portfolio> WholeHedges::lesser(const ExactDecimal& target, long double value,
                                                         long double deviation) const {
  if (hedges_.empty()) return std::nullopt;
  const std::vector<Gap> gaps = gapsAt(target, value);
  if (const std::optional<PreciseWeights> w = noVariance(gaps)) return Portfolio{*w, 0};
  return beside(gaps, target, value, deviation);
}

std::optional<PreciseWeights> WholeHedges::noVariance(const std::vector<Gap>& gaps, unsigned among) const {
  const auto within = [this, among](std::size_t h) {
    const Hedge& g = hedges_[h];
    const unsigned members = (1U << (g.first - 1)) | (g.second != 0 ? 1U << (g.second - 1) : 0U);
    return (members & ~among) == 0;
  };
  PreciseWeights weights;
  weights.fill(0.0L);
  for (std::size_t h = 0; h < hedges_.size(); ++h) {
    if (gaps[h].side != 0 || !within(h)) continue;
    addShares(hedges_[h], 1 / hedges_[h].total, weights);
    return weights;
  }
  // A hedge below the target mixed with one above it: the first at
  // gb ta / (gb ta - ga tb) of the wealth (g the gaps, t the totals), so
  // that each weight is a share times the other's gap over that sum, of
  // two positive terms: no term cancels another.
  for (std::size_t a = 0; a < hedges_.size(); ++a) {
    if (gaps[a].side >= 0 || !within(a)) continue;
    for (std::size_t b = 0; b < hedges_.size(); ++b) {
      if (gaps[b].side <= 0 || !within(b) || !uncorrelated(a, b)) continue;
      const long double below = gaps[a].value, above = gaps[b].value;
      const long double whole = above * hedges_[a].total - below * hedges_[b].total;
      addShares(hedges_[a], above / whole, weights);
      addShares(hedges_[b], -below / whole, weights);
      return weights;
    }
  }
  return std::nullopt;
}

bool WholeHedges::apart(Int64 x, std::size_t hedge) const {
  signed char& known = apart_[hedge * kMaxAssets + slot(x)];
  if (known < 0) known = noCovariance(x, hedges_[hedge]) ? 1 : 0;
  return known == 1;
}

bool WholeHedges::noCovariance(Int64 x, const Hedge& h) const {
  if (x == h.first || x == h.second) return false;
  if (typed_.correlations) {
    // As between two hedges: a share of each product of deviations.
    return h.second == 0 || (pairOf(x, h.first) + pairOf(x, h.second)).isZero();
  }
  if (!typed_.deviations) return false;
  if (h.second == 0) return covarianceOf(x, h.first).isZero();
  return (deviations_[slot(h.second)] * covarianceOf(x, h.first) +
          deviations_[slot(h.first)] * covarianceOf(x, h.second))
      .isZero();
}

const WholeHedges::Mix& WholeHedges::mixOf(Int64 x, std::size_t hedge) const {
  std::optional<Mix>& known = mixes_[hedge * kMaxAssets + slot(x)];
  if (!known) known = workMix(x, hedges_[hedge]);
  return *known;
}

WholeHedges::Mix WholeHedges::workMix(Int64 x, const Hedge& h) const {
  const Int64 a = h.first, b = h.second;
  Mix m;
  if (!typed_.correlations && !typed_.deviations) return m;
  const long double deviation = roots_[slot(a)];
  const ExactDecimal spread = means_[slot(a)] - means_[slot(b)];
  m.spread = spread.value();
  // The hedge's gap at x's mean, (mean_a - mean_x) dev_b + (mean_b - mean_x) dev_a.
  const long double gap = gapAt(h, means_[slot(x)], meanValues_[slot(x)]).value;
  if (typed_.correlations) {
    // lean = corr dev_x and own = var_x (1 - corr) (1 + corr), the last two
    // from the typed decimal: no term cancels.
    const double corr = x < a ? typed_.pairs(x, a) : typed_.pairs(a, x);
    m.lean = static_cast<long double>(corr) * roots_[slot(x)];
    m.own = roots_[slot(x)] * roots_[slot(x)] * decimalDifference(1, corr) * decimalSum(1, corr);
  } else {
    const ExactDecimal covariance = covarianceOf(x, a);
    m.lean = covariance.value() / deviation;
    m.own = variances_[slot(x)].value() - m.lean * m.lean;
    if (!(m.own >= variances_[slot(x)].value() * 0x1p-8L)) {
      m.own = (variances_[slot(a)] * variances_[slot(x)] - covariance * covariance).value() / variances_[slot(a)].value();
    }
  }
  m.tilt = gap + m.lean * m.spread;
  if (!(std::abs(m.tilt) >= (std::abs(gap) + std::abs(m.lean * m.spread)) * 0x1p-8L)) {
    // Worked exactly where the two cancel: tilt dev_a is a sum of decimals
    // where deviations are typed (typed variances have roots instead).
    if (!typed_.deviations) return m;
    const ExactDecimal hedgeGap = (means_[slot(a)] - means_[slot(x)]) * deviations_[slot(b)] +
                                  (means_[slot(b)] - means_[slot(x)]) * deviations_[slot(a)];
    m.tilt = (deviations_[slot(a)] * hedgeGap + covarianceOf(x, a) * spread).value() / deviation;
  }
  m.usable = m.own > 0 && std::isfinite(m.lean) && std::isfinite(m.own) && std::isfinite(m.tilt) &&
             std::isfinite(m.spread);
  return m;
}

std::optional<WholeHedges::Portfolio> WholeHedges::pairBeside(Int64 x, std::size_t hedge, const Gap& gap) const {
  const Mix& m = mixOf(x, hedge);
  if (!m.usable) return std::nullopt;
  const Hedge& h = hedges_[hedge];
  // With the budget and the mean met, the exposure is (w_x tilt - gap) /
  // spread, gap the hedge's at the target (times its members' deviations'
  // sum, as the tilt's): the least of its square plus w_x^2 own has
  //   w_x = gap tilt / d, variance = gap^2 own / d, d = tilt^2 + own spread^2,
  // and the members' weights w_a dev_a - w_b dev_b = exposure - w_x lean =
  //   -gap (own spread + tilt lean) / d,
  // each a product or a sum of terms of one sign but that last.
  const long double d = m.tilt * m.tilt + m.own * m.spread * m.spread;
  if (!(d > 0) || !std::isfinite(d)) return std::nullopt;
  const long double share = gap.value * m.tilt / d;
  const long double differenceTerms = std::abs(gap.value) * (std::abs(m.own * m.spread) + std::abs(m.tilt * m.lean)) / d;
  const long double difference = -gap.value * (m.own * m.spread + m.tilt * m.lean) / d;
  const long double da = roots_[slot(h.first)], db = roots_[slot(h.second)];
  // w_a + w_b = 1 - w_x and w_a dev_a - w_b dev_b = exposure - w_x lean.
  const long double first = (1 - share) * db + difference, second = (1 - share) * da - difference;
  const long double rounding = 0x1p-40L;
  if (!(share > 0) || !(first > ((1 + share) * db + differenceTerms) * rounding) ||
      !(second > ((1 + share) * da + differenceTerms) * rounding)) {
    return std::nullopt;
  }
  Portfolio p;
  p.weights.fill(0.0L);
  p.weights(x) = share;
  p.weights(h.first) = first / (da + db);
  p.weights(h.second) = second / (da + db);
  p.deviation = std::abs(gap.value) * std::sqrt(m.own) / std::sqrt(d);
  if (!std::isfinite(p.deviation)) return std::nullopt;
  return p;
}

std::optional<WholeHedges::Portfolio> WholeHedges::soleBeside(Int64 x, std::size_t hedge, const Gap& gap,
                                                             const Gap& offset) const {
  // The hedge's mean less the target, and asset x's: of opposite signs,
  // x holds |hedge's| / (|hedge's| + |x's|) of the wealth.
  if (offset.side * gap.side >= 0) return std::nullopt;
  const Hedge& h = hedges_[hedge];
  const long double fromHedge = std::abs(gap.value / h.total);
  const long double fromAsset = std::abs(offset.value);
  Portfolio p;
  p.weights.fill(0.0L);
  p.weights(x) = fromHedge / (fromHedge + fromAsset);
  addShares(h, fromAsset / (fromHedge + fromAsset) / h.total, p.weights);
  p.deviation = p.weights(x) * roots_[slot(x)];
  return p;
}

std::optional<WholeHedges::Portfolio> WholeHedges::beside(const std::vector<Gap>& gaps, const ExactDecimal& target,
                                                         long double t, long double deviation) const {
  // Each asset's mean less the target: the gap of the asset held alone.
  Gap offsets[kMaxAssets];
  for (Int64 x = 1; x <= n_; ++x) offsets[slot(x)] = gapAt({x, 0, 1, 0, 1, meanValues_[slot(x)]}, target, t);
  std::optional<Portfolio> best;
  long double least = deviation;
  for (std::size_t h = 0; h < hedges_.size(); ++h) {
    for (Int64 x = 1; x <= n_; ++x) {
      if (!(roots_[slot(x)] > 0) || !apart(x, h)) continue;
      // Beside a pair, the least over it and x, which departs from the
      // hedge where x's risk shares the pair's direction.
      const std::optional<Portfolio> p =
          hedges_[h].second != 0 ? pairBeside(x, h, gaps[h]) : soleBeside(x, h, gaps[h], offsets[slot(x)]);
      // Below what is shown beyond rounding: a tie keeps the search's weights.
      if (p && p->deviation < least * (1 - 0x1p-40L)) {
        least = p->deviation;
        best = p;
      }
    }
  }
  return best;
}

bool WholeHedges::holdNoVariance(const AssetWeights& weights, const ExactDecimal& target, long double value) const {
  if (hedges_.empty()) return false;
  return noVariance(gapsAt(target, value), support_search::supportOf(weights, n_)).has_value();
}

std::optional<PreciseWeights> WholeHedges::noVarianceAt(const ExactDecimal& target, long double value) const {
  if (hedges_.empty()) return std::nullopt;
  return noVariance(gapsAt(target, value));
}
