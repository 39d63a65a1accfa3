#include "calc/planning/accumulating_math.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "calc/common/bracketed_root.h"
#include "calc/common/geometric_series.h"
#include "calc/common/rate_fixer.h"
#include "core/decimal_round.h"
#include "core/numeric.h"

namespace {

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

// ln of the sum over k = 0..m of (1 + r)^k (1 + g)^(m - k), m + 1 terms: the
// largest power, of the larger rate, times a geometric sum of ratio at most
// 1, so that no two large logarithms are subtracted.
long double logMixedPowers(const PlanRates& p, long double m) {
  if (p.x >= 0) return m * p.lr + logGeometricSum(-p.x, m + 1);
  return m * p.lg + logGeometricSum(p.x, m + 1);
}

}  // namespace

PlanRates typedPlanRates(double returnPercent, double growthPercent) {
  return {.lr = annualLogFactor(returnPercent) / 12,
          .lg = annualLogFactor(growthPercent) / 12,
          .x = logRatioOfRates(returnPercent, growthPercent) / 12};
}

PlanRates withMonthlyReturn(const PlanRates& p, long double logGrowth) {
  return {.lr = logGrowth, .lg = p.lg, .x = logGrowth - p.lg};
}

PlanRates withMonthlyGrowth(const PlanRates& p, long double logGrowth) {
  return {.lr = p.lr, .lg = logGrowth, .x = p.lr - logGrowth};
}

// F = (1 + r) (sum over k = 0..N - 1 of (1 + r)^k (1 + g)^(N - 1 - k)).
long double logAccumulationFactor(const PlanRates& p, long double n) { return p.lr + logMixedPowers(p, n - 1); }

// With x = ln((1 + r) / (1 + g)):
//   dF/dr = (1 + g)^(N - 1) sum_{m < N} (m + 1) e^(m x)
//   dF/dg = (1 + r)^(N - 1) sum_{m < N - 1} (m + 1) e^(-m x)
long double accumulationSlopeInReturn(const PlanRates& p, long double n) {
  return std::exp((n - 1) * p.lg + logWeightedSum(p.x, n));
}

long double accumulationSlopeInGrowth(const PlanRates& p, long double n) {
  return std::exp((n - 1) * p.lr + logWeightedSum(-p.x, n - 1));
}

MonthCount monthsToReach(long double target, long double saving, const PlanRates& p) {
  // The target is reached in money: a wealth short of it by less than half
  // a cent reaches it. The wealth after m whole months, counted with the
  // deposit made at the start of month m + 1, is saving (F(r, g, m) +
  // (1 + g)^m): the sum over k = 0..m of (1 + r)^k (1 + g)^(m - k) deposits.
  auto reached = [&](Int64 m) {
    return !(target - saving * std::exp(logMixedPowers(p, static_cast<long double>(m))) >= kHalfCent);
  };
  if (reached(0)) return {MonthCount::Found, 0};

  // The wealth rises for ever when either rate is positive or both are 0,
  // tends to saving / (1 - (1 + min rate)) when the larger rate is 0, and
  // otherwise rises to one peak (at `peak` months, as a real number) and
  // falls toward 0.
  const long double top = std::max(p.lr, p.lg), bottom = std::min(p.lr, p.lg);
  long double peak = kInfinity;
  if (top < 0) {
    // d/dm of (1 + r)^(m + 1) - (1 + g)^(m + 1) vanishes where
    // (m + 1) x = ln(ln(1 + g) / ln(1 + r)).
    peak = (p.x == 0 ? -1 / p.lr : std::log1p(-p.x / p.lr) / p.x) - 1;
  }
  const bool bounded = top == 0 && bottom < 0;
  if (bounded && !(target - saving / -std::expm1(bottom) < kHalfCent)) return {MonthCount::Unreachable, 0};

  // The search's upper end, a month at which the target is reached.
  Int64 last = -1;
  if (peak < static_cast<long double>(kMostMonths)) {
    // The highest month lies next to the peak, on either side.
    const Int64 at = floorToInt64(static_cast<double>(peak));
    for (Int64 m = std::max<Int64>(at - 1, 1); m <= at + 1 && last < 0; ++m) {
      if (reached(m)) last = m;
    }
    if (last < 0) return {MonthCount::Unreachable, 0};
  } else {
    last = kMostMonths + 1;
    if (!reached(last)) {
      // Reached later, or never when even the peak falls short.
      if (std::isfinite(peak)) {
        const Int64 at = floorToInt64(static_cast<double>(std::min(peak, 9.0e18L)));
        if (!reached(at) && !reached(at + 1)) return {MonthCount::Unreachable, 0};
      }
      return {MonthCount::TooLong, 0};
    }
  }
  // Not reached at 0, reached at `last`: the first month reached, by halving.
  const auto halve = [](Int64 lo, Int64 hi) -> std::optional<Int64> {
    if (hi - lo <= 1) return std::nullopt;
    return lo + (hi - lo) / 2;
  };
  const Int64 hi = bisect(Int64{0}, last, halve, [&](Int64 m) { return !reached(m); }).hi;
  if (hi > kMostMonths) return {MonthCount::TooLong, 0};
  return {MonthCount::Found, hi};
}
