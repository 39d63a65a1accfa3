#pragma once
// Arithmetic of a monthly saving plan: a deposit at the start of every month,
// the first today, each (1 + g) times the one before, every deposit earning r
// a month. The rates enter by their logarithms, in long double, so that
// powers over up to 1.2e11 months keep their digits; N is a number of months
// (a whole number). Everything is in closed form.

#include "core/int64.h"

// The monthly rates r and g of a plan: lr = ln(1 + r), lg = ln(1 + g) and
// x = ln((1 + r) / (1 + g)), x formed without the cancellation of lr - lg
// where the rates are typed.
struct PlanRates {
  long double lr = 0;
  long double lg = 0;
  long double x = 0;
};

// The monthly rates of typed annual percentages.
PlanRates typedPlanRates(double returnPercent, double growthPercent);

// The same plan with its return, or its growth, the monthly rate whose
// ln(1 + rate) is `logGrowth` (as a rate search holds it).
PlanRates withMonthlyReturn(const PlanRates& p, long double logGrowth);
PlanRates withMonthlyGrowth(const PlanRates& p, long double logGrowth);

// ln F for the accumulation factor F(r, g, N) = sum over n = 1..N of
// (1 + r)^n (1 + g)^(N - n): the wealth at the end of month N per dollar of
// first deposit.
long double logAccumulationFactor(const PlanRates& p, long double n);

// dF/dr = sum over n = 1..N of n (1 + r)^(n - 1) (1 + g)^(N - n).
long double accumulationSlopeInReturn(const PlanRates& p, long double n);

// dF/dg = sum over n = 1..N - 1 of (N - n) (1 + r)^n (1 + g)^(N - n - 1).
long double accumulationSlopeInGrowth(const PlanRates& p, long double n);

// The longest month search: 9,999,999,999 years, the most the horizon box
// holds.
inline constexpr Int64 kMostMonths = 119999999988;

// The month search for a target wealth: the first m >= 0 at which the wealth
// after m whole months, counted with the deposit made at the start of month
// m + 1, falls short of the target by less than half a cent
// (m = 0 when the target is less than half a cent above the saving). Found
// without walking month by month: the wealth is monotone, or rises to one
// peak and falls, in m.
struct MonthCount {
  enum Outcome { Found, Unreachable, TooLong } outcome = Found;
  Int64 months = 0;
};
MonthCount monthsToReach(long double target, long double saving, const PlanRates& p);
