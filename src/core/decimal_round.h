#pragma once
// Rounding a double by its decimal value, as spreadsheets do: the value is
// first taken to 15 significant digits (2.985, held in binary as
// 2.98499999999999988..., is 2.98500000000000), and that decimal is rounded
// half away from zero. The number formats and toCents share it, so an amount
// rounded to cents always agrees with its text at two decimals, and a
// formula whose exact value is a half cent rounds up however its last binary
// digits fall.

#include <string>

// Decimal digits of a double: significant digits d1 d2 ... dn (no leading
// zero, no trailing zero, empty for zero) and the power p with
// |value| = 0.d1d2...dn x 10^p, so the first p digits form the integer part.
struct DecimalDigits {
  bool negative = false;  // the sign bit, also for -0
  std::string digits;
  int pointPos = 0;
};

// The shortest decimal text that reads back as the double (2.985 gives
// 2985), for a finite value.
DecimalDigits decimalDigits(double value);

// The most significant digits a double is taken to before it is rounded.
inline constexpr int kSignificantDigits = 15;

// The value taken to 15 significant digits: its exact binary value rounded
// half away from zero at the 15th digit, in the shape of DecimalDigits
// (trailing zeros dropped, so at most 15 digits). 10.6049999999999986 gives
// 10605 with the point after 2 digits; 10.6049999999 keeps its 12 digits.
// For a finite value.
DecimalDigits significantDigits(double value);

// A value taken to 15 significant digits, then rounded to a fixed number of
// decimals, halves away from zero.
struct FixedText {
  bool negative = false;  // false when the rounded value is zero
  std::string whole;      // integer digits without leading zeros, "" for zero
  std::string fraction;   // exactly the requested number of digits
};

// For a finite value and decimals >= 0.
FixedText roundFixed(double value, int decimals);

// A value taken to 15 significant digits, then written in scientific form
// with a mantissa of one digit and eight decimals (or `digits` - 1), rounded
// halves away from zero.
struct ScientificText {
  bool negative = false;
  std::string mantissa;  // nine digits: d dddddddd (or `digits`)
  int exponent = 0;
};

// For a finite value; `digits` 1 to 9.
ScientificText roundScientific(double value, int digits = 9);

// The amount rounded to cents: taken to 15 significant digits, then rounded
// half away from zero to two decimals, as the nearest double (2.985 -> 2.99,
// 1.005 -> 1.01, -0.125 -> -0.13, -0.004 -> 0, 10.6049999999 -> 10.6). From
// 10^13 on no cent survives the 15 digits (1e15 + 0.5 -> 1e15). NaN and infinities are given back as they
// are; an amount whose count of cents lies beyond the double range (above
// about 1.8e306) gives the infinity of its sign, for the callers to refuse.
double toCents(double amount);

// The same for an amount worked out in long double: its 15 digits are taken
// from its own value, not from the nearest double's, which may lie across
// the midpoint of the 15th digit (3.907179865320224914e+33 is
// 3.90717986532022e+33 in cents; its nearest double,
// 3.907179865320225166e+33, 3.90717986532023e+33).
double toCentsFromWide(long double amount);

// Half a cent. A count decided in money (the months a wealth pays for, the
// months a saving takes to reach a target) forgives a shortfall below it:
// a sum of computed amounts that misses its mark by less than half a cent
// does not miss it by a cent.
inline constexpr double kHalfCent = 0.005;
