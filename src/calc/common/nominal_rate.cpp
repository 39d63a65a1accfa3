/*
 * Turns a nominal annual rate into its per-period rate and the log of that period's growth factor.
 */
#include "calc/common/nominal_rate.h"

#include <cmath>

#include "calc/common/numeric_rules.h"
#include "core/rational_rounding.h"
#include "core/typed_value.h"

PeriodRate nominalPeriodRate(double percent, double m) {
  const long double periodsPercent = 100.0L * m;
  PeriodRate r;
  r.rate = typedValue(percent) / periodsPercent;
  // At -99.99999% a year, y falls below -1/2, so the log is taken of (percent + 100) / 100 instead
  // of log1p(y).
  r.logGrowth = logFromExcess(r.rate, AtHalf::ByLog1p,
                              [&] { return std::log(typedSum(percent, 100.0 * m) / periodsPercent); });
  return r;
}
