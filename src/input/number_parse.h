#pragma once
// Reading typed numbers: the character filter applied to box texts and the
// leading-number parse. Neither depends on the process locale.

#include <optional>
#include <string>

// s with every minus sign U+2212 (as pasted from typeset text) written as
// the "-" the parse reads.
std::string plainMinus(const std::string& s);

// The characters of s that can belong to a number ('0'-'9', '.', '+', '-'),
// in their order; everything else is dropped ("$-3" -> "-3", "1,5" -> "15").
// A minus sign U+2212 counts as "-". An "e" or "E" that follows a digit or
// a point and is followed by an optional sign and a digit is an exponent and
// stays, as "e" ("2e5", "1.5E1", "2.5e-3", "1.2339409e+19"); any other
// letter is dropped ("6o000" -> "6000", "e5" -> "5").
std::string textCheck(const std::string& s);

// Whether s holds an exponent that textCheck keeps.
bool holdsExponent(const std::string& s);

// The number at the start of s, 0 when there is none: leading blanks and tabs,
// an optional sign, digits with an optional point, an optional exponent
// (e or E, optional sign, at least one digit; an incomplete exponent is
// ignored). Reading stops at the first character that does not continue the
// number ("1.2.3" -> 1.2, "5-3" -> 5, "7%" -> 7). A minus sign U+2212
// counts as "-". Always finite: beyond the double range the result is the
// largest finite double with the number's sign, and a number too small to
// represent gives 0.
double textValue(const std::string& s);

// The same leading number, or std::nullopt where it lies beyond the double
// range (a number too small to represent still reads as 0).
std::optional<double> leadingNumber(const std::string& s);

// Whether s starts, after blanks and tabs, with a minus sign ("-" or U+2212):
// the sign of a leading number beyond the double range.
bool startsNegative(const std::string& s);
