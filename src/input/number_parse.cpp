#include "input/number_parse.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The minus sign U+2212 in UTF-8, as text pasted from typeset documents has it.
constexpr std::string_view kMinusSign = "\xE2\x88\x92";

// An exponent this large already puts the number outside every box's range;
// longer exponents are held at it while they are read.
constexpr long long kExponentClamp = 1000000000LL;

// Whether the "e" or "E" at i of s begins an exponent: it follows a digit or
// a point and is followed by an optional sign and at least one digit.
bool startsExponent(std::string_view s, std::size_t i) {
  if (i == 0 || !(isDigit(s[i - 1]) || s[i - 1] == '.')) return false;
  std::size_t j = i + 1;
  if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
  return j < s.size() && isDigit(s[j]);
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// A number as decimal digits: |value| = 0.d1d2...dn x 10^point, with no
// leading or trailing zero digit (none at all for zero).
struct Decimal {
  bool negative = false;
  std::string digits;
  long long point = 0;
};

// Reads s from `i` on as digits whose commas stand between groups of exactly
// three ("1,000,000"), or as plain digits; appends the digits. False where a
// comma stands anywhere else.
bool readWhole(std::string_view s, std::size_t& i, std::string& digits) {
  const std::size_t start = i;
  while (i < s.size() && isDigit(s[i])) ++i;
  digits.append(s.substr(start, i - start));
  if (i >= s.size() || s[i] != ',') return true;
  if (i - start < 1 || i - start > 3) return false;
  while (i < s.size() && s[i] == ',') {
    const std::size_t group = i + 1;
    std::size_t end = group;
    while (end < s.size() && isDigit(s[end])) ++end;
    if (end - group != 3) return false;
    digits.append(s.substr(group, 3));
    i = end;
  }
  return true;
}

// The one number of s (already trimmed), decorated as readBoxText allows, or nothing.
std::optional<Decimal> readDecorated(std::string_view s) {
  if (!s.empty() && s.back() == '%') s = trimmed(s.substr(0, s.size() - 1));
  Decimal d;
  bool signed_ = false, dollar = false;
  std::size_t i = 0;
  // A sign and a dollar sign, in either order, before the number.
  for (; i < s.size(); ++i) {
    if ((s[i] == '+' || s[i] == '-') && !signed_) {
      signed_ = true;
      d.negative = s[i] == '-';
    } else if (s[i] == '$' && !dollar) {
      dollar = true;
      while (i + 1 < s.size() && isBlank(s[i + 1])) ++i;  // blanks may follow it
    } else {
      break;
    }
  }
  std::string digits;
  if (!readWhole(s, i, digits)) return std::nullopt;
  const long long wholeDigits = static_cast<long long>(digits.size());
  if (i < s.size() && s[i] == '.') {
    const std::size_t start = ++i;
    while (i < s.size() && isDigit(s[i])) ++i;
    digits.append(s.substr(start, i - start));
  }
  if (digits.empty()) return std::nullopt;
  long long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    if (!startsExponent(s, i)) return std::nullopt;
    const bool negativeExponent = s[++i] == '-';
    if (s[i] == '+' || s[i] == '-') ++i;
    for (; i < s.size() && isDigit(s[i]); ++i) {
      if (exponent < kExponentClamp) exponent = exponent * 10 + (s[i] - '0');
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (i != s.size()) return std::nullopt;

  d.point = wholeDigits + exponent;
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return Decimal{};  // zero, whatever its sign
  d.point -= static_cast<long long>(first);
  d.digits = digits.substr(first, digits.find_last_not_of('0') - first + 1);
  return d;
}

// How many characters of digits and point the size of d takes in plain
// form: "12.5" 4, "0.0001" as ".0001" 5, "1200" 4.
long long plainLength(const Decimal& d) {
  const long long n = static_cast<long long>(d.digits.size());
  if (d.point >= n) return d.point;
  if (d.point > 0) return n + 1;
  return 1 - d.point + n;
}

// `count` nines grouped by thousands: 99,999,999.
std::string nines(Int64 count) {
  std::string out;
  for (Int64 k = count; k > 0; --k) out += k % 3 == 0 && k < count ? ",9" : "9";
  return out;
}

// The range of a box whose field takes `limit` characters (1 or more): its
// largest size, and its negative end where it takes negatives and has room
// for a digit after the minus sign; a box of whole counts has no smallest
// size to name; else its smallest size above 0.
std::string rangeWarning(Int64 limit, BoxNumbers numbers) {
  if (numbers == BoxNumbers::WholeCounts) return "This box takes whole numbers up to " + nines(limit) + ".";
  if (numbers == BoxNumbers::Signed && limit >= 2) {
    return "This box takes numbers from -" + nines(limit - 1) + " to " + nines(limit) + ".";
  }
  const std::string smallest = limit > 1 ? "0." + std::string(static_cast<std::size_t>(limit - 2), '0') + "1" : "1";
  return "This box takes numbers from " + smallest + " to " + nines(limit) + ".";
}

// The example of one number a box of whole counts takes: twelve, a year's
// months, where the field holds two characters, else one digit.
std::string wholeExample(Int64 limit) { return limit >= 2 ? "12" : "4"; }

// The warning for a text that is no number: where its one comma, read as a
// point, would make it one, the comma is named.
std::string notANumberWarning(std::string_view s, Int64 limit, BoxNumbers numbers) {
  const std::size_t comma = s.find(',');
  if (comma != std::string_view::npos && s.find(',', comma + 1) == std::string_view::npos &&
      s.find('.') == std::string_view::npos) {
    std::string withPoint(s);
    withPoint[comma] = '.';
    if (readDecorated(withPoint)) {
      return "Write " + withPoint + ", not " + std::string(s) + ": a comma only separates thousands.";
    }
  }
  if (numbers == BoxNumbers::WholeCounts) return "This box takes one whole number, such as " + wholeExample(limit) + ".";
  return "This box takes one number, such as 20.75.";
}

// s with every minus sign U+2212 (as pasted from typeset text) written as
// the "-" the reading takes.
std::string plainMinus(std::string s) {
  for (std::size_t at = s.find(kMinusSign); at != std::string::npos; at = s.find(kMinusSign, at + 1)) {
    s.replace(at, kMinusSign.size(), "-");
  }
  return s;
}

}  // namespace

std::string textCheck(const std::string& s) {
  const std::string plain = plainMinus(s);
  std::string out;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const char c = plain[i];
    if (isDigit(c) || c == '.' || c == '+' || c == '-') {
      out.push_back(c);
    } else if ((c == 'e' || c == 'E') && startsExponent(plain, i)) {
      out.push_back('e');
    }
  }
  return out;
}

std::string boxLengthWarning(Int64 limit) {
  return "This box takes at most " + std::to_string(limit) + (limit == 1 ? " digit." : " digits.");
}

TextReading readBoxText(const std::string& text, Int64 limit, BoxNumbers numbers) {
  const std::string plain = plainMinus(text);
  const std::string_view s = trimmed(plain);
  if (s.empty()) return {0.0, ""};
  const std::optional<Decimal> d = readDecorated(s);
  if (!d) return {std::nullopt, notANumberWarning(s, limit, numbers)};
  if (d->digits.empty()) return {0.0, ""};
  const Int64 shownLimit = std::max<Int64>(limit, 1);
  // The characters left for digits and point: a minus sign takes one, as it
  // does in the field while it is typed.
  const Int64 room = d->negative ? limit - 1 : limit;
  if (room < 1 || d->point > room) return {std::nullopt, rangeWarning(shownLimit, numbers)};
  if (d->point < 2 - room) {
    // Too small to write: a box that takes negatives names no small end.
    if (numbers == BoxNumbers::Signed) return {std::nullopt, boxLengthWarning(limit)};
    return {std::nullopt, rangeWarning(shownLimit, numbers)};
  }
  if (plainLength(*d) > room) return {std::nullopt, boxLengthWarning(limit)};
  // 0.d1d2...dn e point, a plain shape for from_chars; within the range
  // above it is always a finite, normal double.
  const std::string shape = "0." + d->digits + "e" + std::to_string(d->point);
  double magnitude = 0;
  std::from_chars(shape.data(), shape.data() + shape.size(), magnitude);
  return {d->negative ? -magnitude : magnitude, ""};
}
