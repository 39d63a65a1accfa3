#pragma once
// The numeric rules the rate searches share, each named once with its
// reason. A calculator's own stop rule (its tolerance on a value) stays
// with the calculator: it is part of its model. The bits of the first
// interval of an exact sign decision, kFirstExactBits, are the intervals'
// own (core/mpfi_var.h).

#include "core/mpfi_var.h"

// The highest rate a search brackets, a period or a year: far above any
// that prices a share or a flow the boxes can describe, and far below the
// double range, so that 2 r + 1 and r times a count stay finite.
inline constexpr double kHighestSearchedRate = 1e300;

// Halvings that close any bracket of doubles on two neighbours: the 2,098
// binary orders of magnitude the doubles span, and a few more.
inline constexpr int kDoubleBisections = 2200;

// Halvings of ln(1 + r) or of the log of a long double gap down to its last
// digit: at most 15 binary orders of the exponent and 64 of the digits.
inline constexpr int kLogBisections = 100;
