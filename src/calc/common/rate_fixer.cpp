#include "calc/common/rate_fixer.h"

#include "calc/common/nominal_rate.h"
#include "calc/common/numeric_rules.h"
#include "core/rational_rounding.h"
#include "core/typed_rational.h"

// A nominal rate compounded once a year is its own effective rate.
long double annualLogFactor(double rate) { return nominalPeriodRate(rate, 1).logGrowth; }

long double logRatioOfRates(double a, double b) {
  if (a == b) return 0;
  // (1 + a/100) / (1 + b/100) = 1 + d with d = (a - b) / (100 + b), both
  // sums exact.
  const mpq_class typedB = typedRational(b);
  const long double d = nearestLongDouble(typedRational(a) - typedB) / nearestLongDouble(100 + typedB);
  return logFromExcess(d, AtHalf::ByLog1p, [a, b] { return annualLogFactor(a) - annualLogFactor(b); });
}
