#include "input/number_parse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Exponents are clamped here while being read; any value this large already
// puts every number that fits in a text field far outside the double range.
constexpr long long kExponentClamp = 1000000000LL;

// The minus sign U+2212 in UTF-8, as text pasted from typeset documents has it.
constexpr std::string_view kMinusSign = "\xE2\x88\x92";

// Whether the "e" or "E" at i of s begins an exponent: it follows a digit or
// a point and is followed by an optional sign and at least one digit.
bool startsExponent(const std::string& s, std::size_t i) {
  if (i == 0 || !(isDigit(s[i - 1]) || s[i - 1] == '.')) return false;
  std::size_t j = i + 1;
  if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
  return j < s.size() && isDigit(s[j]);
}

}  // namespace

std::string plainMinus(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s.compare(i, kMinusSign.size(), kMinusSign) == 0) {
      out.push_back('-');
      i += kMinusSign.size() - 1;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

std::string textCheck(const std::string& s) {
  const std::string plain = plainMinus(s);
  const std::size_t n = plain.size();
  std::string out;
  for (std::size_t i = 0; i < n; ++i) {
    const char c = plain[i];
    if (isDigit(c) || c == '.' || c == '+' || c == '-') {
      out.push_back(c);
    } else if ((c == 'e' || c == 'E') && startsExponent(plain, i)) {
      out.push_back('e');
    }
  }
  return out;
}

bool holdsExponent(const std::string& s) { return textCheck(s).find('e') != std::string::npos; }

std::optional<double> leadingNumber(const std::string& typed) {
  const std::string s = plainMinus(typed);
  const std::size_t n = s.size();
  std::size_t i = 0;
  while (i < n && (s[i] == ' ' || s[i] == '\t')) ++i;

  bool negative = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  const std::size_t wholeStart = i;
  while (i < n && isDigit(s[i])) ++i;
  const std::string whole = s.substr(wholeStart, i - wholeStart);
  std::string fraction;
  if (i < n && s[i] == '.') {
    const std::size_t fractionStart = ++i;
    while (i < n && isDigit(s[i])) ++i;
    fraction = s.substr(fractionStart, i - fractionStart);
  }
  if (whole.empty() && fraction.empty()) return 0.0;

  long long exponent = 0;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    bool expNegative = false;
    if (j < n && (s[j] == '+' || s[j] == '-')) {
      expNegative = s[j] == '-';
      ++j;
    }
    if (j < n && isDigit(s[j])) {
      for (; j < n && isDigit(s[j]); ++j) {
        if (exponent < kExponentClamp) exponent = exponent * 10 + (s[j] - '0');
      }
      if (exponent > kExponentClamp) exponent = kExponentClamp;
      if (expNegative) exponent = -exponent;
    }
  }

  // Hand the matched number to from_chars in one plain shape: d.de[-]x.
  const std::string text = (whole.empty() ? "0" : whole) + "." + (fraction.empty() ? "0" : fraction) + "e" +
                           std::to_string(exponent);
  double magnitude = 0.0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  (void)ptr;
  if (ec == std::errc::result_out_of_range) {
    // Decimal order of the leading significant digit decides between too
    // large and too small.
    const std::size_t lead = whole.find_first_not_of('0');
    long long order = 0;
    if (lead != std::string::npos) {
      order = static_cast<long long>(whole.size() - lead) - 1 + exponent;
    } else {
      const std::size_t leadFraction = fraction.find_first_not_of('0');
      if (leadFraction == std::string::npos) return 0.0;
      order = -static_cast<long long>(leadFraction) - 1 + exponent;
    }
    if (order < 0) return 0.0;
    return std::nullopt;  // beyond the double range
  } else if (ec != std::errc()) {
    return 0.0;
  }
  if (magnitude == 0.0) return 0.0;
  return negative ? -magnitude : magnitude;
}

bool startsNegative(const std::string& s) {
  const std::string plain = plainMinus(s);
  const std::size_t first = plain.find_first_not_of(" \t");
  return first != std::string::npos && plain[first] == '-';
}

double textValue(const std::string& s) {
  if (const std::optional<double> v = leadingNumber(s)) return *v;
  // Beyond the double range: the largest finite double with the number's sign.
  return startsNegative(s) ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
}
