#pragma once
// An exact rational as the nearest floating-point number.

#include <gmpxx.h>

// The long double nearest q (MPFR's correct rounding): infinite with q's sign
// beyond the long double range, 0 below it.
long double nearestLongDouble(const mpq_class& q);
