#include "render/number_format.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// The shortest decimal text of |value| that reads back as value: significant
// digits d1 d2 ... dn (no leading zero, empty for zero) and the power p with
// |value| = 0.d1d2...dn x 10^p, so the first p digits form the integer part.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int pointPos = 0;
};

DecimalDigits decimalDigits(double value) {
  DecimalDigits d;
  d.negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  if (magnitude == 0.0) return d;

  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
  const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
  // text has the shape d[.ddd]e(+|-)dd
  std::size_t i = 0;
  for (; i < text.size() && text[i] != 'e'; ++i) {
    if (text[i] != '.') d.digits.push_back(text[i]);
  }
  int exponent = 0;
  bool expNegative = false;
  for (++i; i < text.size(); ++i) {
    if (text[i] == '-') {
      expNegative = true;
    } else if (text[i] >= '0' && text[i] <= '9') {
      exponent = exponent * 10 + (text[i] - '0');
    }
  }
  if (expNegative) exponent = -exponent;
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  d.pointPos = exponent + 1;
  return d;
}

char digitAt(const std::string& digits, long long index) {
  if (index < 0 || index >= static_cast<long long>(digits.size())) return '0';
  return digits[static_cast<std::size_t>(index)];
}

// Adds one unit in the last place of a string of decimal digits; returns true
// when the carry runs out of the front (999 -> 000).
bool incrementDigits(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] == '9') {
      digits[i] = '0';
    } else {
      ++digits[i];
      return false;
    }
  }
  return true;
}

bool allZero(const std::string& digits) { return digits.find_first_not_of('0') == std::string::npos; }

// A value rounded to a fixed number of decimals, halves away from zero.
struct FixedText {
  bool negative = false;  // false when the rounded value is zero
  std::string whole;      // integer digits without leading zeros, "" for zero
  std::string fraction;   // exactly the requested number of digits
};

FixedText roundFixed(double value, int decimals) {
  const DecimalDigits d = decimalDigits(value);
  std::string all;  // integer digits, then `decimals` fraction digits
  for (long long i = 0; i < d.pointPos; ++i) all.push_back(digitAt(d.digits, i));
  const std::size_t wholeLen = all.size();
  for (long long j = 0; j < decimals; ++j) all.push_back(digitAt(d.digits, d.pointPos + j));
  const char next = digitAt(d.digits, static_cast<long long>(d.pointPos) + decimals);

  std::size_t wholeDigits = wholeLen;
  if (next >= '5' && incrementDigits(all)) {
    all.insert(all.begin(), '1');
    ++wholeDigits;
  }
  FixedText f;
  f.whole = all.substr(0, wholeDigits);
  f.fraction = all.substr(wholeDigits);
  const std::size_t firstNonZero = f.whole.find_first_not_of('0');
  f.whole.erase(0, firstNonZero == std::string::npos ? f.whole.size() : firstNonZero);
  f.negative = d.negative && !(f.whole.empty() && allZero(f.fraction));
  return f;
}

// A value in scientific form with a mantissa of one digit and eight
// decimals, rounded halves away from zero.
struct ScientificText {
  bool negative = false;
  std::string mantissa;  // nine digits: d dddddddd
  int exponent = 0;
};

ScientificText roundScientific(double value) {
  const DecimalDigits d = decimalDigits(value);
  ScientificText s;
  s.negative = d.negative && !d.digits.empty();
  if (d.digits.empty()) {
    s.mantissa = std::string(9, '0');
    return s;
  }
  s.exponent = d.pointPos - 1;
  for (long long i = 0; i < 9; ++i) s.mantissa.push_back(digitAt(d.digits, i));
  if (digitAt(d.digits, 9) >= '5' && incrementDigits(s.mantissa)) {
    s.mantissa = "1" + std::string(8, '0');  // 9.99999999|5 -> 1.00000000 x 10
    ++s.exponent;
  }
  return s;
}

std::string exponentText(int exponent) {
  const bool negative = exponent < 0;
  std::string digits = std::to_string(negative ? -exponent : exponent);
  if (digits.size() < 2) digits.insert(digits.begin(), '0');
  return std::string("e") + (negative ? "-" : "+") + digits;
}

// The scientific form with the mantissa's trailing zeros left out;
// `keepPoint` writes the point also where no decimal digit follows (3.e+13).
std::string trimmedScientific(double value, bool keepPoint) {
  const ScientificText s = roundScientific(value);
  std::string decimalsText = s.mantissa.substr(1);
  while (!decimalsText.empty() && decimalsText.back() == '0') decimalsText.pop_back();
  const std::string point = keepPoint || !decimalsText.empty() ? "." : "";
  return std::string(s.negative ? "-" : "") + s.mantissa[0] + point + decimalsText + exponentText(s.exponent);
}

std::string groupThousands(const std::string& whole) {
  std::string out;
  const std::size_t n = whole.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(whole[i]);
  }
  return out;
}

// The "-###,###,##0.00" family of masks: grouped integer part, "0" for a zero
// integer part when there are decimals, nothing at all when there are none.
std::string groupedMask(double value, int decimals) {
  const FixedText f = roundFixed(value, decimals);
  std::string text = f.negative ? "-" : "";
  if (decimals == 0) return text + groupThousands(f.whole);
  text += f.whole.empty() ? "0" : groupThousands(f.whole);
  return text + "." + f.fraction;
}

constexpr double kScientificAbove = 1.0e12;

// A tick label with more whole digits than this is written in exponent form:
// 1,000,000,000,000 at the chart text size is wider than the room left of a
// chart's Y axis.
constexpr std::size_t kAxisWholeDigits = 12;

}  // namespace

std::string formatNumber(double value, Int64 decimals) {
  if (!std::isfinite(value)) return "-";
  if (std::fabs(value) > kScientificAbove) {
    const ScientificText s = roundScientific(value);
    return std::string(s.negative ? "-" : "") + s.mantissa[0] + "." + s.mantissa.substr(1) +
           exponentText(s.exponent);
  }
  if (decimals < 0 || decimals > 4) return "";
  return groupedMask(value, static_cast<int>(decimals));
}

std::string formatBox(double value, Int64 program) {
  if (!std::isfinite(value)) return "";
  if (std::fabs(value) > kScientificAbove) {
    return trimmedScientific(value, true);
  }
  const FixedText f = roundFixed(value, program == 21 ? 4 : 2);
  std::string fraction = f.fraction;
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  std::string text = std::string(f.negative ? "-" : "") + f.whole;
  if (!fraction.empty()) text += "." + fraction;
  return text;
}

std::string axisValue(double value, Int64 decimals) {
  if (!std::isfinite(value) || decimals < 0 || decimals > 8) return "";
  if (roundFixed(value, static_cast<int>(decimals)).whole.size() > kAxisWholeDigits) {
    return trimmedScientific(value, false);
  }
  return groupedMask(value, static_cast<int>(decimals));
}

std::string formatPlainWhole(double value) {
  if (!std::isfinite(value)) return "";
  const FixedText f = roundFixed(value, 0);
  return std::string(f.negative ? "-" : "") + f.whole;
}

std::string dollarText(double amount) {
  const std::string s = formatNumber(amount, 2);
  if (!std::isfinite(amount)) return s;
  if (!s.empty() && s[0] == '-') return "-$" + s.substr(1);
  return "$" + s;
}

std::string numberText(double value) {
  if (!std::isfinite(value)) return "0";
  // Whole numbers within the exact range of a double print all their digits.
  if (value == std::trunc(value) && std::abs(value) < 1e15) {
    return numberText(static_cast<Int64>(value));
  }
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
}

std::string numberText(Int64 value) { return std::to_string(value); }
