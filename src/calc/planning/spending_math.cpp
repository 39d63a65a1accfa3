#include "calc/planning/spending_math.h"

#include <cmath>
#include <limits>

#include "calc/planning/planning_series.h"

double spendingFactor(double r, double g, double n) {
  if (r == g) return n;
  return std::exp(logGeometricSum(n, logRatio(g, r)));
}

double spendingFactorSlope(double r, double g, double n) { return std::exp(logRampSum(n - 1, logRatio(g, r))); }

double monthsOfSpending(double wealth, double spending, double r, double g) {
  if (r == g) return wealth / spending;
  // ln of the argument through log1p: exact as the rates come together.
  const double shortfall = -((r - g) / (1 + r)) * (wealth / spending);
  if (!(shortfall > -1)) return std::numeric_limits<double>::quiet_NaN();
  return std::log1p(shortfall) / logRatio(g, r);
}
