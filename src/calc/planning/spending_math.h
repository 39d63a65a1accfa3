#pragma once
// Arithmetic of a spending plan: a monthly spending paid at the start of
// every month, the first today, each (1 + g) times the one before, out of
// wealth earning r a month. r and g are monthly rates above -1; N is a number
// of months (a whole number, as a double). Everything is in closed form.

// The spending factor A = 1 + q + ... + q^(N - 1), q = (1 + g) / (1 + r):
// the wealth needed today per dollar of first spending. N exactly when the
// rates are equal; infinity where it exceeds the double range.
double spendingFactor(double r, double g, double n);

// 1 + 2 q + 3 q^2 + ... + (N - 1) q^(N - 2) = dA/dq.
double spendingFactorSlope(double r, double g, double n);

// The number of whole monthly spendings that wealth pays, before truncation:
// ln(1 - ((r - g) / (1 + r)) wealth / spending) / ln(q), or wealth /
// spending when the rates are equal. NaN when the earnings pay the spending
// for ever (the logarithm's argument is 0 or less).
double monthsOfSpending(double wealth, double spending, double r, double g);

// The number of monthly spendings that wealth pays, decided in money: the
// largest N whose N spendings cost today, spending x A, less than half a
// cent more than the wealth. Found next to the estimate of monthsOfSpending,
// in steps that double away from it. The estimate itself (NaN or a count)
// where it is not below `limit` months, and a count of at least `limit`
// where the spendings are covered that far.
double monthsCovered(double wealth, double spending, double r, double g, double limit);
