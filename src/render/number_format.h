#pragma once
// Number-to-text formats: results and table cells (formatNumber), the values
// shown in the input boxes (formatBox), chart tick labels (axisValue) and the
// plain whole-number label of the X axis (formatPlainWhole).
//
// All of them take the value to 15 significant digits and round that
// decimal halves away from zero, as toCents does, so 0.125 becomes 0.13 at
// two decimals, 2.5 becomes 3 at none, and 10.604999999999999 (a formula's
// 10.605 a little low in binary) becomes 10.61. A value that rounds to zero never carries a minus sign.
// None of them depends on the process locale.

#include <string>

#include "core/numeric.h"

// Result format: `decimals` 0 to 4, thousands separators, trailing zeros kept.
// With 0 decimals a value that rounds to 0 gives "" (the whole part has no
// digit of its own to show), so formatNumber(0, 0) is "" and a caller that
// must show "0" writes it; with 1 to 4 decimals it gives "0.0" to "0.0000".
// Magnitudes above 10^12 are written as -d.ddddddddde+XX whatever `decimals`
// says. Other decimal counts give "". NaN or infinity gives "-".
std::string formatNumber(double value, Int64 decimals);

// Input-box format: no separators, up to `decimals` decimals (0 to 8; the
// calculator's boxDecimals), no trailing zeros, no trailing point, no digit
// for a zero integer part (0.5 -> ".5", 0 -> ""). Magnitudes above 10^12:
// -d.[up to 8 digits]e+XX with the point always kept (3e13 -> "3.e+13"),
// whatever `decimals` says. NaN or infinity, and other decimal counts, give "".
std::string formatBox(double value, Int64 decimals);

// Tick label: `decimals` 0 to 8, all integer digits grouped by thousands,
// trailing zeros kept; 0 decimals and a value rounding to 0 give "". A value
// that rounds to 10^12 or more in magnitude is written in exponent form with
// the mantissa to at most 8 decimals and no trailing zeros (2e+12, -1.5e+13).
// Other decimal counts, NaN and infinity give "". Where the room is short,
// the exponent form may keep fewer digits: `digits` 1 to 9 (at most
// `digits` - 1 decimals).
std::string axisValue(double value, Int64 decimals, int digits = 9);

// The value rounded to a whole number without separators (1999.6 -> "2000");
// a value rounding to 0, NaN and infinity give "".
std::string formatPlainWhole(double value);

// A number of years: two decimals where it has a fractional part ("2.50",
// "3.00" for 3.001), none where it is whole ("17").
std::string yearsText(double years);

// An amount with two decimals and its dollar sign in front of the digits:
// 986.75 -> "$986.75", -12.5 -> "-$12.50"; "-" where the amount is not finite.
std::string dollarText(double amount);

// The plain number text: whole numbers without decimals ("20", "-3"), others
// with up to 15 significant digits and no trailing zeros ("8.25", "1e+32");
// "0" for a value that is not finite.
std::string numberText(double value);
std::string numberText(Int64 value);
