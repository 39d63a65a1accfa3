#pragma once
// The upper tail of the standard normal distribution, for the option
// calculator's Black-Scholes valuation.

// Q(x) = P(Z > x) for a standard normal Z and x >= 0: 0.5 at 0, a power
// series up to 6.8, an asymptotic formula above (0 from about 38.5 on).
// Callers pass |d| and take complements themselves. NaN gives NaN; a negative
// argument is read as its magnitude.
double normalUpperTail(double x);

// The cumulative distribution N(d) = P(Z <= d) built on normalUpperTail:
// 1 - Q(d) for d > 0, Q(-d) otherwise (0.5 at 0).
double cumulativeNormal(double d);
