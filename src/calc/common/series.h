#pragma once
// Sums of geometric and arithmetic-geometric series over counts up to the
// largest an input box can hold, in a few dozen operations and without the
// cancellation of the textbook closed forms near a ratio of 1.

#include "core/int64.h"

struct SeriesSums {
  double geometric = 0;  // sum of r^t,     t = 1..n
  double weighted = 0;   // sum of t * r^t, t = 1..n
};

// The sums for r = e^logRatio (r > 0) and n >= 0 terms (none for n <= 0).
// Blocks of terms are joined by binary doubling, each block's factor taken
// as exp(k * logRatio) directly, so every step adds terms of one sign and
// the result agrees with the term-by-term sums to rounding. Where a sum
// exceeds the double range it is infinity.
SeriesSums seriesSums(Int64 n, double logRatio);
