#pragma once
// Arithmetic of a monthly saving plan: a deposit at the start of every month,
// the first today, each (1 + g) times the one before, every deposit earning r
// a month. r and g are monthly rates above -1; N is a number of months (a
// whole number, as a double). Everything is in closed form.

#include <optional>

#include "core/int64.h"

// The accumulation factor F(r, g, N) = sum over n = 1..N of
// (1 + r)^n (1 + g)^(N - n): the wealth at the end of month N per dollar of
// first deposit. Infinity where it exceeds the double range.
double accumulationFactor(double r, double g, double n);

// dF/dr = sum over n = 1..N of n (1 + r)^(n - 1) (1 + g)^(N - n).
double accumulationSlopeInReturn(double r, double g, double n);

// dF/dg = sum over n = 1..N - 1 of (N - n) (1 + r)^n (1 + g)^(N - n - 1).
double accumulationSlopeInGrowth(double r, double g, double n);

// The wealth after m whole months counted with the deposit made at the start
// of month m + 1: saving (F(r, g, m) + (1 + g)^m) = saving F(r, g, m + 1) / (1 + r).
double wealthWithNextDeposit(double saving, double r, double g, double m);

// The longest month search: 9,999,999,999 years, the most the horizon box
// holds.
inline constexpr Int64 kMostMonths = 119999999988;

// The month search for a target wealth: the first m >= 0 at which
// wealthWithNextDeposit falls short of the target by less than half a cent
// (m = 0 when the target is less than half a cent above the saving). Found without walking month by month: the wealth is monotone,
// or rises to one peak and falls, in m.
struct MonthCount {
  enum Outcome { Found, Unreachable, TooLong } outcome = Found;
  Int64 months = 0;
};
MonthCount monthsToReach(double target, double saving, double r, double g);
