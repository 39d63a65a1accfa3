#include "calc/common/nominal_rate.h"

#include <cmath>

#include "core/rational_rounding.h"
#include "core/typed_value.h"

PeriodRate nominalPeriodRate(double percent, double m) {
  const long double periodsPercent = 100.0L * m;
  PeriodRate r;
  r.rate = typedValue(percent) / periodsPercent;
  r.logGrowth = r.rate >= -0.5L ? std::log1p(r.rate)
                                : std::log(typedSum(percent, 100.0 * m) / periodsPercent);
  return r;
}
