#pragma once
// Reading typed numbers: a box's text is one number, with the decoration a
// user may add, or it is refused with a warning that says what the box
// takes. Nothing here depends on the process locale.

#include <optional>
#include <string>

#include "core/int64.h"
#include "window/box_numbers.h"

// The characters of s that make up a number as the field counts them
// against its length ('0'-'9', '.', '+', '-' and an exponent's "e"), in
// their order: "$-3" -> "-3", "1,000,000" -> "1000000". A minus sign U+2212
// counts as "-". An "e" or "E" that follows a digit or a point and is
// followed by an optional sign and a digit is an exponent and stays, as
// "e" ("2e5", "2.5E-3" -> "2.5e-3"); any other letter is dropped.
std::string textCheck(const std::string& s);

// A text read as a number: the number, or why the text is none.
struct TextReading {
  std::optional<double> value;
  std::string warning;  // when there is no value
};

// The typed text of a box whose field takes `limit` characters, read by one
// rule. The decoration goes first: blanks at either end, a "$" before the
// number (before or after its sign), a "%" after it, a leading "+", and
// commas that stand between groups of exactly three digits ("1,000",
// "12,500", "1,000,000.50"). What is left must be one number: an optional
// minus (or U+2212), digits with at most one point, an optional exponent (e
// or E, an optional sign, digits). A text of blanks alone reads as 0.
// Anything else is refused: "6,5" with "Write 6.5, not 6,5: a comma only
// separates thousands.", "20 3/4", "1.2.3", "6o000", "nan" with "This box
// takes one number, such as 20.75." (in a box of whole counts "This box
// takes one whole number, such as 12."). A number is taken only where the
// box's own characters could write it in plain digits, its minus sign
// taking one of them as it does while it is typed: 0, or at least
// 10^-(limit - 1) and at most 10^limit - 1 in size, and no more than
// `limit` characters of digits and point; a negative number at least
// 10^-(limit - 2) and at most 10^(limit - 1) - 1 in size, in no more than
// limit - 1 of them. A number too large is refused with the range of the
// box ("This box takes numbers from 0.0000001 to 99,999,999." for 8; a box
// that takes negatives: "This box takes numbers from -9,999,999 to
// 99,999,999."; a box of whole counts: "This box takes whole numbers up to
// 99,999,999."), a number with too many digits with "This box takes at most
// 8 digits."; a number too small, with the range, or where the box takes
// negatives with the digits (its range names no small end). So "2e5" and
// "1.5E-3" are taken in an 8-character box, "1e8", "-1e7", "1e300",
// "1e-300" and "1e400" are not, and no infinity or NaN is ever read.
TextReading readBoxText(const std::string& text, Int64 limit, BoxNumbers numbers = BoxNumbers::NoNegatives);

// The warning of a number longer than the box: "This box takes at most 8 digits."
std::string boxLengthWarning(Int64 limit);
