#include "calc/common/rate_fixer.h"

#include <cmath>

#include "calc/common/numeric_rules.h"
#include "core/rational_rounding.h"
#include "core/typed_rational.h"
#include "core/typed_value.h"

long double annualLogFactor(double rate) {
  const long double u = typedValue(rate) / 100.0L;
  // log1p keeps the relative precision of u while the factor is 1/2 or
  // more; below that the few roundings in u would grow by 1/(1 + u), so the
  // factor is formed from the decimals: (100 + rate) / 100.
  return logFromExcess(u, AtHalf::ByLog1p, [rate] { return std::log(typedSum(100, rate) / 100.0L); });
}

long double logRatioOfRates(double a, double b) {
  if (a == b) return 0;
  // (1 + a/100) / (1 + b/100) = 1 + d with d = (a - b) / (100 + b), both
  // sums exact.
  const mpq_class typedB = typedRational(b);
  const long double d = nearestLongDouble(typedRational(a) - typedB) / nearestLongDouble(100 + typedB);
  return logFromExcess(d, AtHalf::ByLog1p, [a, b] { return annualLogFactor(a) - annualLogFactor(b); });
}

long double periodLogFactor(double rate, double m) { return annualLogFactor(rate) / m; }

double rateFixer(double rate, double m) { return static_cast<double>(std::expm1(periodLogFactor(rate, m))); }
