#pragma once
// The standard normal distribution of the option calculator's Black-Scholes
// valuation, in long double.
//
// The upper tail Q(x) = P(Z > x) of a non-negative x is defined in two
// pieces: up to 6.8 it is the sum of a power series in x^2 / 4, which is the
// exact tail; above 6.8 it is the asymptotic formula
//   c e^(-x^2/2) (1 - 1 / ((x^2 + 3) - 1 / (0.22 x^2 + 0.704))) / x
// with c = 1 / sqrt(2 pi), within 1e-5 of the tail just above 6.8 and closer
// further out. Every function here gives the exact value of that definition
// to the last digits of a long double, including where the formula itself
// would lose them: the central probability 1/2 - Q(x) near 0, and the
// probability between two close points. NaN gives NaN.

// The cumulative distribution N(d) = P(Z <= d): 1 - Q(d) for d > 0, Q(-d)
// otherwise (0.5 at 0).
long double cumulativeNormal(long double d);

// N(d1) - N(d1 - width) for width >= 0: from the two points while their
// difference keeps the width's digits, else from the width itself (where d1
// is far larger than the width, 1e-31 beside 1e-109, d1 - width is d1 and
// the points' difference keeps nothing of it).
long double cumulativeBelow(long double d1, long double width);
