#pragma once
// Arithmetic of a spending plan: a monthly spending paid at the start of
// every month, the first today, each (1 + g) times the one before, out of
// wealth earning r a month. The plan depends on the rates only through
// x = ln(q), q = (1 + g) / (1 + r), in long double, so that powers of q over
// up to 1.2e11 months keep their digits; N is a number of months (a whole
// number). Everything is in closed form.

// The spending factor A = 1 + q + ... + q^(N - 1): the wealth needed today
// per dollar of first spending. N exactly when x = 0; infinity beyond the
// long double range.
long double spendingFactor(long double x, long double n);

// 1 + 2 q + 3 q^2 + ... + (N - 1) q^(N - 2) = dA/dq.
long double spendingFactorSlope(long double x, long double n);

// The number of monthly spendings that wealth pays, decided in money: the
// largest N whose N spendings cost today, spending x A, less than half a
// cent more than the wealth. Found next to an estimate in closed form, in
// steps that double away from it. The estimate itself (NaN or a count)
// where it is not below `limit` months, and a count of at least `limit`
// where the spendings are covered that far.
double monthsCovered(long double wealth, long double spending, long double x, double limit);
