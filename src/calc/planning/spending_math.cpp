#include "calc/planning/spending_math.h"

#include <cmath>
#include <limits>

#include "calc/common/bracketed_root.h"
#include "calc/common/geometric_series.h"
#include "core/decimal_round.h"

long double spendingFactor(long double x, long double n) {
  if (x == 0) return n;
  return std::exp(logGeometricSum(x, n));
}

long double spendingFactorSlope(long double x, long double n) { return std::exp(logWeightedSum(x, n - 1)); }

namespace {

// The number of whole monthly spendings that wealth pays, before truncation:
// ln(1 - ((r - g) / (1 + r)) wealth / spending) / ln(q), or wealth /
// spending when the rates are equal. NaN when the earnings pay the spending
// for ever (the logarithm's argument is 0 or less).
long double monthsOfSpending(long double wealth, long double spending, long double x) {
  if (x == 0) return wealth / spending;
  // (r - g) / (1 + r) = 1 - q = -expm1(x); the logarithm through log1p,
  // exact as the rates come together.
  const long double shortfall = std::expm1(x) * (wealth / spending);
  if (!(shortfall > -1)) return std::numeric_limits<long double>::quiet_NaN();
  return std::log1p(shortfall) / x;
}

}  // namespace

double monthsCovered(long double wealth, long double spending, long double x, double limit) {
  const double estimate = static_cast<double>(monthsOfSpending(wealth, spending, x));
  if (!(estimate < limit)) return estimate;
  // The cost rises with every spending. A wealth that falls short of the
  // whole endless stream by less than half a cent is covered month after
  // month: the count ends at `limit`.
  return lastWholeHolding(
      [&](double n) { return n <= 0 || spending * spendingFactor(x, n) - wealth < kHalfCent; }, estimate, 0, limit);
}
