#include "calc/planning/spending_math.h"

#include <cmath>
#include <limits>

#include "calc/common/bracketed_root.h"
#include "calc/common/geometric_series.h"
#include "core/decimal_round.h"

double spendingFactor(double r, double g, double n) {
  if (r == g) return n;
  return static_cast<double>(std::exp(logGeometricSum(logRatio(g, r), n)));
}

double spendingFactorSlope(double r, double g, double n) { return static_cast<double>(std::exp(logWeightedSum(logRatio(g, r), n - 1))); }

double monthsOfSpending(double wealth, double spending, double r, double g) {
  if (r == g) return wealth / spending;
  // ln of the argument through log1p: exact as the rates come together.
  const double shortfall = -((r - g) / (1 + r)) * (wealth / spending);
  if (!(shortfall > -1)) return std::numeric_limits<double>::quiet_NaN();
  return std::log1p(shortfall) / static_cast<double>(logRatio(g, r));
}

double monthsCovered(double wealth, double spending, double r, double g, double limit) {
  const double estimate = monthsOfSpending(wealth, spending, r, g);
  if (!(estimate < limit)) return estimate;
  // The cost rises with every spending. A wealth that falls short of the
  // whole endless stream by less than half a cent is covered month after
  // month: the count ends at `limit`.
  return lastWholeHolding(
      [&](double n) { return n <= 0 || spending * spendingFactor(r, g, n) - wealth < kHalfCent; }, estimate, 0,
      limit);
}
