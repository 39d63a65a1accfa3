#pragma once
// Sums of monthly saving and spending plans in closed form. The plans run
// over up to twelve times a ten-digit number of years, so nothing here adds
// term by term: every sum is a geometric or arithmetic-geometric series
// written with expm1 and log1p, and returned as its natural logarithm so
// that a caller multiplies it by a power (a prefactor) without overflowing
// early or forming infinity times zero.
//
// M is a count of terms (a whole number, as a double) and y the log of the
// ratio between neighbouring terms. Both sums are positive for M >= 1, so
// their logs are finite or +infinity; for M = 0 they are -infinity.

// ln( sum over m = 0..M-1 of e^(m y) ).
double logGeometricSum(double m, double y);

// ln( sum over m = 0..M-1 of (m + 1) e^(m y) ), the derivative of the
// geometric sum of M + 1 terms with respect to its ratio.
double logRampSum(double m, double y);

// ln((1 + b) / (1 + a)) for monthly rates a, b > -1, accurate also when the
// two rates nearly agree (0 exactly when they are equal).
double logRatio(double b, double a);

// The annual percentage of a monthly rate x: 100 ((1 + x)^12 - 1).
double annualPercent(double monthly);
