#include "calc/common/rate_fixer.h"

#include <cmath>

double rateFixer(double rate, double m) { return std::pow(1 + 0.01 * rate, 1 / m) - 1; }
