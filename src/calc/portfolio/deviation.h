#pragma once
// The standard deviation of a portfolio from its variance sum.

// Variance sums within this fraction of the size of their terms are rounding
// noise around zero (long double sums of up to 64 terms).
inline constexpr long double kVarianceNoise = 1e-17L;

// The square root of `sum`, whose terms have absolute values adding up to
// `absSum`, as a double. A sum within kVarianceNoise * absSum of zero, or
// below zero (the covariance matrix passed the semi-definite test, so only
// rounding can make it negative), is 0.
double deviationOf(long double sum, long double absSum);
