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
  void addComputed(double amount) { addFigure(centsFigure(amount)); }

  // Widens the range to a computed amount already rounded (centsFigure).
  void addFigure(double figure) {
    lo = std::min(lo, figure);
    hi = std::max(hi, figure);
  }
};

// A computed amount as its chart plots it, on an axis whose ends come from
// the amounts' cents: one a hair beyond an end (100.00000000000002 on a top
// of 100, -4e-13 on a bottom of 0) lies on that end, since a chart draws
// only the points within its range and the segments to them. No number
// stays no number.
inline double withinAxis(double amount, double bottom, double top) { return std::clamp(amount, bottom, top); }
