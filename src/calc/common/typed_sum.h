#pragma once
// Sums of typed decimals, exact before they are rounded once: free of the
// cancellation that adding their nearest binary values suffers.

#include <initializer_list>

// `times` times the decimal typed for `value`: the shortest decimal that
// reads back as the double, as typedValue takes it.
struct TypedMultiple {
  double value = 0;
  long long times = 1;
};

// The sum of the terms, worked out exactly in decimal and rounded once to
// the nearest long double, however closely the terms cancel: 4 x 1904.45 -
// 7617.8 is 0, and 99,999,999 x 0.37 + 0.01 - 36,999,999.64 is 0 too,
// where the long double values of the terms are each off by up to 1e-19 of
// themselves. A term whose value is not finite makes the sum what adding
// the long double values gives.
long double typedSum(std::initializer_list<TypedMultiple> terms);

// a - b for the decimals typed for a and b: 9999.999 - 9999.998 is 0.001,
// and r - (-100) is 100 + r to the last digit for r = -99.99999.
long double typedDifference(double a, double b);
