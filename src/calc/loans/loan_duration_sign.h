#pragma once
// The sign of a level loan's duration, decided exactly from the decimals in
// its boxes. The last payment carries whatever balance the others leave:
// where they repay more than the amount it is negative, and far enough
// beyond the amount its weight, the last period, outweighs all the others,
// so that the duration is 0 or below (the payments repay the loan long
// before the last of them).
//
// The duration in periods times amount i^2, i the periodic rate, is
//   n i (amount i - payment) + payment (1 + i) (1 - (1 + i)^-n),
// whose first term and factor payment (1 + i) are exact rationals; only the
// power is not. Its sign is decided by intervals (intervalSign, up to
// kMostExactBits): the difference cancels where i is small or the duration
// near 0, and the interval shows how much. A duration of exactly 0, which
// the power's rounding keeps from showing as the point 0, stays in doubt.
// At a zero rate the duration in periods times the amount is
// n (amount - payment (n - 1) / 2), exactly.

#include <optional>

#include "calc/loans/amortization_schedule.h"

// The sign of the duration of the loan `t` (a rate above -100% a year, at
// least one payment a year, amount and payment above 0): 1, -1, or 0 for a
// duration of exactly 0; nothing where it is left in doubt.
std::optional<int> durationSign(const LoanTerms& t);
