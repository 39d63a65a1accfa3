#pragma once
// The standard deviation of a portfolio from its variance sum.

// Variance sums within this fraction of the size of their terms are rounding
// noise around zero.
inline constexpr double kVarianceNoise = 1e-12;

// The square root of `sum`, whose terms have absolute values adding up to
// `absSum`. A sum within kVarianceNoise * absSum of zero, or below zero (the
// covariance matrix passed the semi-definite test, so only rounding can make
// it negative), is 0.
double deviationOf(double sum, double absSum);
