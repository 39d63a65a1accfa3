#pragma once
// The yield-to-maturity search: the periodic rate y > -1 at which a bond's
// price equals a given positive price.
//
// Newton's steps over y from the usual start value come first; where they
// reach the price within 1e-6 of it, with every iterate above -100% and away
// from 0, their last iterate is the yield. Otherwise:
// The price is searched as a function of x = ln(1 + y) over a bracket from
// (1 + y)^n = e^-700 (but 1 + y no smaller than e^-36, where y would round
// to -1) up to 1 + y = e^700.
// Newton steps from the usual start value are taken while they stay inside
// the bracket and keep shrinking it; otherwise the bracket is halved (the
// shared bracketed search). The price is monotone or has a single peak in x,
// found by golden sections, so at most two yields exist; with two, the one
// nearer the start value is reported.

#include "calc/bonds/bond_math.h"

enum class YieldOutcome {
  Found,       // `y` holds the periodic yield
  NoYield,     // no yield above -100% gives the price
  TooLarge,    // the yield lies above the searched range
  NearMinus100,  // the yield lies below it, too close to -100% to compute
  NotSettled,  // the step bound ran out, or the price could not be evaluated
};

struct YieldSearch {
  YieldOutcome outcome = YieldOutcome::NotSettled;
  double y = 0;
  int steps = 0;
  // ln(1 + y) as the search found it: where the search ran over x, x itself,
  // which near -100% keeps digits that 1 + y as a double does not (1 + y of
  // 7e-15 lies within 64 steps of a double's).
  long double logGrowth = 0;
};

inline constexpr int kMaxYieldSteps = 500;

// Stops when |price(y) - price| <= 1e-6 * price, or when the bracket can no
// longer be split. `price` must be positive.
YieldSearch solveBondYield(const BondTerms& b, double price, int maxSteps = kMaxYieldSteps);
