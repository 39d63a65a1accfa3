#pragma once
// The sign of rho^n - target for positive rationals, exactly, with n up to
// the horizons the boxes take (10^8): where a power would run to billions of
// bits, its logarithm in intervals of growing precision decides instead.

#include <optional>

#include <gmpxx.h>

// 1, 0 or -1 as rho^n is above, equal to or below `target` (rho, target > 0);
// nothing where a logarithm it decides by is not a number (rho or target
// below 0).
std::optional<int> powerSign(const mpq_class& rho, unsigned long n, const mpq_class& target);
