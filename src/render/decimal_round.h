#pragma once
// Rounding a double by its decimal value: the shortest decimal text that
// reads back as the double (2.985 is 2.985, not the 2.98499999... it holds in
// binary), rounded half away from zero. The number formats and toCents share
// it, so an amount rounded to cents always agrees with its text at two
// decimals.

#include <string>


// The shortest decimal text of a double: significant digits d1 d2 ... dn (no
// leading zero, no trailing zero, empty for zero) and the power p with
// |value| = 0.d1d2...dn x 10^p, so the first p digits form the integer part.
struct DecimalDigits {
  bool negative = false;  // the sign bit, also for -0
  std::string digits;
  int pointPos = 0;
};

// For a finite value.
DecimalDigits decimalDigits(double value);

// A value rounded to a fixed number of decimals, halves away from zero.
struct FixedText {
  bool negative = false;  // false when the rounded value is zero
  std::string whole;      // integer digits without leading zeros, "" for zero
  std::string fraction;   // exactly the requested number of digits
};

// For a finite value and decimals >= 0.
FixedText roundFixed(double value, int decimals);

// A value in scientific form with a mantissa of one digit and eight
// decimals, rounded halves away from zero.
struct ScientificText {
  bool negative = false;
  std::string mantissa;  // nine digits: d dddddddd
  int exponent = 0;
};

// For a finite value.
ScientificText roundScientific(double value);

// The amount rounded to cents: its decimal value rounded half away from zero
// to two decimals, as the nearest double (2.985 -> 2.99, 1.005 -> 1.01,
// -0.125 -> -0.13, -0.004 -> 0). NaN and infinities are given back as they
// are; an amount whose count of cents lies beyond the double range (above
// about 1.8e306) gives the infinity of its sign, for the callers to refuse.
double toCents(double amount);
