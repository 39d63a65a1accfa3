#pragma once
// The sign of rho^n - target for positive rationals, exactly, with n up to
// the horizons the boxes take (10^8): where a power would run to billions of
// bits, its logarithm in intervals of growing precision decides instead.

#include <gmpxx.h>

// 1, 0 or -1 as rho^n is above, equal to or below `target` (rho, target > 0).
int powerSign(const mpq_class& rho, unsigned long n, const mpq_class& target);
