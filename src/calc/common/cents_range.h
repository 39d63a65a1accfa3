#pragma once
// The lowest and the highest of a chart's amounts as the program shows them.
// A computed amount is taken rounded to cents, so one whose exact value is a
// whole number of dollars is that number however the last binary digits of
// its computation fall (30,000,000 computed a hair above it): an axis that
// takes the floor or the ceiling of an extreme, or the length of its text,
// follows the figures and not their rounding noise. A typed amount is exact
// as it stands and is taken as it is.

#include <algorithm>
#include <cmath>

#include "core/decimal_round.h"

// The computed amount rounded to cents; one whose count of cents lies beyond
// the doubles (above about 1.8e306) keeps no cent to round and is taken as it
// is.
inline double centsFigure(double amount) {
  const double cents = toCents(amount);
  return std::isinf(cents) && std::isfinite(amount) ? amount : cents;
}

struct CentsRange {
  double lo = 0, hi = 0;

  // From a typed amount, or any figure held exactly.
  explicit CentsRange(double exact) : lo(exact), hi(exact) {}

  // Widens the range to a computed amount, rounded to cents.
  void addComputed(double amount) {
    const double figure = centsFigure(amount);
    lo = std::min(lo, figure);
    hi = std::max(hi, figure);
  }
};
