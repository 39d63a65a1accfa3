#include "calc/cashflow/irr_crossings.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

namespace {

// The terms that fall as the rate rises (`falling`), or those that rise.
std::vector<TypedDate> part(const std::vector<TypedDate>& terms, bool falling) {
  std::vector<TypedDate> p;
  for (const TypedDate& d : terms) {
    if ((sgn(d.sum) * sgn(d.yearsTyped) >= 0) == falling) p.push_back(d);
  }
  return p;
}

}  // namespace

StretchBounds::StretchBounds(const std::vector<TypedDate>& terms)
    : falling_(part(terms, true), 0), rising_(part(terms, false), 0) {}

StretchBounds::Ends StretchBounds::at(double falling, double rising) const {
  return {falling_.at(falling), rising_.at(rising)};
}

// Each sum brought to the larger scale by e^k, k its scale less that (k <=
// 0): in units of 2^-52 of the product, exp's 2, k's rounding |k| / 2 and
// the product's 1 / 2, within (3 + |k|); where e^k falls below the normal
// doubles, exp's error is absolute, 2^-1073 at most, times the sum and its
// bound.
bool StretchBounds::keepsSide(const Ends& a, const Ends& b, int side) {
  const DoubleExcess& x = side > 0 ? b.falling : a.falling;
  const DoubleExcess& y = side > 0 ? a.rising : b.rising;
  const double top = std::max(x.logScale, y.logScale);
  double v = 0, bound = 0;
  for (const DoubleExcess* d : {&x, &y}) {
    const double k = d->logScale - top, f = std::exp(k), e = d->excess * f;
    v += e;
    bound += d->bound * f + (3 + std::abs(k)) * 0x1p-52 * std::abs(e);
    if (f < 0x1p-1022) bound += 0x1p-1073 * (std::abs(d->excess) + d->bound);
  }
  // The sum's rounding, and the bound's own few roundings.
  return side * v > (bound + 0x1p-53 * std::abs(v)) * (1 + 0x1p-50);
}

namespace {

using Terms = std::vector<TypedDate>;

// f_(k+1) from f_k: its first term gone, each other's coefficient times
// (t_k - t_j).
Terms derived(const Terms& level) {
  Terms next(level.begin() + 1, level.end());
  for (TypedDate& d : next) d.sum *= level.front().yearsTyped - d.yearsTyped;
  return next;
}

int signChanges(const Terms& level) {
  int changes = 0;
  for (std::size_t j = 1; j < level.size(); ++j) changes += sgn(level[j].sum) != sgn(level[j - 1].sum) ? 1 : 0;
  return changes;
}

// A rate strictly between a and b, 0 where it is one (a crossing of every
// level at 0% is found there exactly), else the mid-point; none between
// neighbouring doubles.
std::optional<double> between(double a, double b) {
  const double m = a < 0 && 0 < b ? 0.0 : a + (b - a) / 2;
  if (!(a < m && m < b)) return std::nullopt;
  return m;
}

// Where f_(k+1) (`slope`) changes side between p and q (from sp to its
// opposite) and f_k (`value`, `level`; on sides fp and fq there) turns
// between them: a rate between them beyond which f_k crosses 0 at most once
// on either side, where one is needed.
std::optional<double> turnOf(RateEvaluator& value, const StretchBounds& level, RateEvaluator& slope, double p, double q, int sp,
                             int fp, int fq) {
  // e^(t_k s) f_k falls while f_(k+1) is below 0: it turns toward sp's side.
  const int toward = sp;
  if (fp == toward || fq == toward) return std::nullopt;
  double a = p, b = q;
  for (;;) {
    // The bounds over [a, b] that keep f_k away from the side it turns to.
    const StretchBounds::Ends over = toward < 0 ? level.at(b, a) : level.at(a, b);
    if (StretchBounds::keepsSide(over, over, -toward)) return std::nullopt;
    const std::optional<double> m = between(a, b);
    if (!m) return std::nullopt;
    if (value.at(*m, false).sign != -toward) return m;
    const int sm = slope.at(*m, false).sign;
    if (sm == 0) return std::nullopt;  // it turns at m, on the far side of 0
    (sm == sp ? a : b) = *m;
  }
}

}  // namespace

std::vector<double> crossingParts(RateEvaluator& value, const std::vector<TypedDate>& f0, double low, double high) {
  std::vector<Terms> terms{f0};
  while (signChanges(terms.back()) > 1) terms.push_back(derived(terms.back()));
  if (terms.size() == 1) return {};
  // Each level's evaluator (f_0's is the search's own), and its sides at
  // the rates of the level above, from the top down. The top level crosses
  // 0 once at most between the ends.
  std::vector<std::unique_ptr<RateEvaluator>> levels;
  for (std::size_t k = 1; k < terms.size(); ++k) levels.push_back(std::make_unique<RateEvaluator>(terms[k]));
  const auto evaluator = [&](std::size_t k) -> RateEvaluator& { return k == 0 ? value : *levels[k - 1]; };
  std::vector<double> rates{low, high};
  std::vector<int> sides{evaluator(terms.size() - 1).at(low, false).sign,
                         evaluator(terms.size() - 1).at(high, false).sign};
  for (std::size_t k = terms.size() - 1; k-- > 0;) {
    RateEvaluator& f = evaluator(k);
    std::optional<StretchBounds> level;  // made where f_k turns
    std::vector<double> parted{low};
    std::vector<int> own{f.at(low, false).sign};
    for (std::size_t i = 0; i + 1 < rates.size(); ++i) {
      const int fp = own.back(), fq = f.at(rates[i + 1], false).sign;
      // Where f_(k+1) keeps its side from one rate to the next, f_k is
      // monotone between them.
      if (sides[i] * sides[i + 1] < 0) {
        if (!level) level.emplace(terms[k]);
        if (const std::optional<double> m =
                turnOf(f, *level, evaluator(k + 1), rates[i], rates[i + 1], sides[i], fp, fq)) {
          parted.push_back(*m);
          own.push_back(f.at(*m, false).sign);
        }
      }
      parted.push_back(rates[i + 1]);
      own.push_back(fq);
    }
    rates = std::move(parted);
    sides = std::move(own);
  }
  return {rates.begin() + 1, rates.end() - 1};
}
