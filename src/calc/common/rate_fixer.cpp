#include "calc/common/rate_fixer.h"

#include <cmath>

#include "core/typed_value.h"

long double periodLogFactor(double rate, double m) { return std::log1p(typedValue(rate) / 100.0L) / m; }

double rateFixer(double rate, double m) { return static_cast<double>(std::expm1(periodLogFactor(rate, m))); }
