#pragma once
// Geometric and arithmetic-geometric (time-weighted) series in closed form,
// for counts of terms up to the largest an input box can hold, at no more
// cost for 99,999,999 terms than for 5.
//
// x is the natural log of the ratio between neighbouring terms and n the
// count of terms (a whole number, n >= 0); the first term is 1:
//   G = sum over t = 0..n-1 of e^(t x)
//   W = sum over t = 0..n-1 of (t + 1) e^(t x)
// Every form is written with expm1 and log1p, so none loses its digits to
// cancellation as the ratio nears 1, and all work in long double: a power
// e^(n x) carries the relative error of n x, which for a long series of a
// small ratio is far above a double's last digit. Callers round to double
// once, at the end. The logarithmic forms let a caller multiply a sum by a
// power without overflowing early: a sum beyond the long double range has
// the log +infinity, never a NaN, and an empty sum (n = 0) has the log
// -infinity.

// ln((1 + b) / (1 + a)) for rates a, b > -1: exactly 0 when they are equal
// and accurate to its last digits as they come together.
long double logRatio(long double b, long double a);

// G. Between 1 and n for x <= 0; above the long double range it is +infinity.
long double geometricSum(long double x, long double n);

// ln G.
long double logGeometricSum(long double x, long double n);

// W / G: the mean term number (counted from 1) with each number weighed by
// its term. Between 1 and n; (n + 1) / 2 at x = 0; 1 for n <= 1.
long double meanTermNumber(long double x, long double n);

// ln W.
long double logWeightedSum(long double x, long double n);

// W. Above the long double range it is +infinity.
long double weightedSum(long double x, long double n);
