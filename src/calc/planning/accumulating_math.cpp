#include "calc/planning/accumulating_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/common/geometric_series.h"
#include "core/decimal_round.h"
#include "core/numeric.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

// With x = ln((1 + r) / (1 + g)):
//   F     = (1 + r) (1 + g)^(N - 1) sum_{m < N} e^(m x)
//   dF/dr = (1 + g)^(N - 1) sum_{m < N} (m + 1) e^(m x)
//   dF/dg = (1 + r)^(N - 1) sum_{m < N - 1} (m + 1) e^(-m x)
double accumulationFactor(double r, double g, double n) {
  if (r == g) return n * std::exp(n * std::log1p(r));
  const double x = static_cast<double>(logRatio(r, g));
  return static_cast<double>(std::exp(std::log1p(r) + (n - 1) * std::log1p(g) + logGeometricSum(x, n)));
}

double accumulationSlopeInReturn(double r, double g, double n) {
  const double x = static_cast<double>(logRatio(r, g));
  return static_cast<double>(std::exp((n - 1) * std::log1p(g) + logWeightedSum(x, n)));
}

double accumulationSlopeInGrowth(double r, double g, double n) {
  const double x = static_cast<double>(logRatio(r, g));
  return static_cast<double>(std::exp((n - 1) * std::log1p(r) + logWeightedSum(-x, n - 1)));
}

double wealthWithNextDeposit(double saving, double r, double g, double m) {
  // Without growth or return: m + 1 deposits, to one rounding.
  if (r == 0 && g == 0) return saving * (m + 1);
  // With one of the rates 0, the sum over k = 0..m of (1 + d)^k of the other
  // one, d: formed directly, without the difference of two logarithms that
  // grow with m, so that a wealth creeping up to its limit over billions of
  // months keeps its cents.
  if (r == 0 || g == 0) {
    const double d = r == 0 ? g : r;
    return saving * (std::expm1((m + 1) * std::log1p(d)) / d);
  }
  const double x = static_cast<double>(logRatio(r, g));
  return saving * static_cast<double>(std::exp(m * std::log1p(g) + logGeometricSum(x, m + 1)));
}

MonthCount monthsToReach(double target, double saving, double r, double g) {
  // The target is reached in money: a wealth short of it by less than half
  // a cent reaches it.
  auto reached = [&](Int64 m) {
    return !(target - wealthWithNextDeposit(saving, r, g, static_cast<double>(m)) >= kHalfCent);
  };
  if (reached(0)) return {MonthCount::Found, 0};

  // The wealth rises for ever when either rate is positive or both are 0,
  // tends to saving / (1 - (1 + min rate)) when the larger rate is 0, and
  // otherwise rises to one peak (at `peak` months, as a real number) and
  // falls toward 0.
  const double top = std::max(r, g);
  double peak = kInfinity;
  if (top < 0) {
    const double lr = std::log1p(r);
    const double x = static_cast<double>(logRatio(r, g));
    // d/dm of (1 + r)^(m + 1) - (1 + g)^(m + 1) vanishes where
    // (m + 1) x = ln(ln(1 + g) / ln(1 + r)).
    peak = (x == 0 ? -1 / lr : std::log1p(-x / lr) / x) - 1;
  }
  const bool bounded = top == 0 && std::min(r, g) < 0;
  if (bounded && !(target - saving / -std::min(r, g) < kHalfCent)) return {MonthCount::Unreachable, 0};

  // The search's upper end, a month at which the target is reached.
  Int64 last = -1;
  if (peak < static_cast<double>(kMostMonths)) {
    // The highest month lies next to the peak, on either side.
    const Int64 p = floorToInt64(peak);
    for (Int64 m = std::max<Int64>(p - 1, 1); m <= p + 1 && last < 0; ++m) {
      if (reached(m)) last = m;
    }
    if (last < 0) return {MonthCount::Unreachable, 0};
  } else {
    last = kMostMonths + 1;
    if (!reached(last)) {
      // Reached later, or never when even the peak falls short.
      if (std::isfinite(peak)) {
        const Int64 p = floorToInt64(std::min(peak, 9.0e18));
        if (!reached(p) && !reached(p + 1)) return {MonthCount::Unreachable, 0};
      }
      return {MonthCount::TooLong, 0};
    }
  }
  Int64 lo = 0, hi = last;  // not reached at lo, reached at hi
  while (hi - lo > 1) {
    const Int64 mid = lo + (hi - lo) / 2;
    if (reached(mid)) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  if (hi > kMostMonths) return {MonthCount::TooLong, 0};
  return {MonthCount::Found, hi};
}
