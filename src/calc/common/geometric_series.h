#pragma once
// Geometric and arithmetic-geometric (time-weighted) series in closed form,
// for counts of terms up to the largest an input box can hold, at no more
// cost for 99,999,999 terms than for 5.
//
// x is the natural log of the ratio between neighbouring terms and n the
// count of terms (a whole number, as a double, n >= 0); the first term is 1:
//   G = sum over t = 0..n-1 of e^(t x)
//   W = sum over t = 0..n-1 of (t + 1) e^(t x)
// Every form is written with expm1 and log1p, so none loses its digits to
// cancellation as the ratio nears 1. The logarithmic forms let a caller
// multiply a sum by a power without overflowing early: a sum beyond the
// double range has the log +infinity, never a NaN, and an empty sum (n = 0)
// has the log -infinity.

// ln((1 + b) / (1 + a)) for rates a, b > -1: exactly 0 when they are equal
// and accurate to its last digits as they come together.
double logRatio(double b, double a);

// G. Between 1 and n for x <= 0; above the double range it is +infinity.
double geometricSum(double x, double n);

// ln G.
double logGeometricSum(double x, double n);

// W / G: the mean term number (counted from 1) with each number weighed by
// its term. Between 1 and n; (n + 1) / 2 at x = 0; 1 for n <= 1.
double meanTermNumber(double x, double n);

// ln W.
double logWeightedSum(double x, double n);

// W. Above the double range it is +infinity.
double weightedSum(double x, double n);
