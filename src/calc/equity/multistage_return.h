#pragma once
// The required return of the multi-stage model: the per-period discount rate
// at which the dividends are worth the price.

#include "calc/equity/multistage_math.h"

struct ReturnSolve {
  bool found = false;
  double rate = 0;  // per period
  // The root lies between `rate` and a neighbouring double, neither of which
  // prices the share within the tolerance.
  bool between = false;
};

// Above the final rate f the value falls strictly from infinity to 0, so
// exactly one rate r > f prices the share; rates at or below f price it at
// infinity. Newton's method runs from the constant-growth rate
// dividend/price + f and stops at the first iterate whose value lies within
// 1e-4 of the price. Every iterate stays above f: a step that leaves the
// bracket around the root, or a value that is not finite, bisects instead,
// and a bounded number of steps ends the search. Where the value falls by
// more than the tolerance from one double to the next (the rate within a
// trillionth of itself above f, the duration beyond 10^12 periods), the
// root lies between two neighbouring doubles: the search ends on the one
// whose value lies nearer the price, or on the next double above f where the
// root lies below it.
ReturnSolve solveRequiredReturn(const DividendStages& s, double price);

// The time-weighted sum at the root itself where it lies between `rate` and
// a neighbouring double: its distance above the final rate bisected in long
// double, down to the least one; infinity below that (a duration beyond
// every double).
long double weightedAtRoot(const DividendStages& s, double price, double rate);
