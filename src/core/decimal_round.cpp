#include "core/decimal_round.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

char digitAt(const std::string& digits, long long index) {
  if (index < 0 || index >= static_cast<long long>(digits.size())) return '0';
  return digits[static_cast<std::size_t>(index)];
}

// Adds one unit in the last place of a string of decimal digits; returns true
// when the carry runs out of the front and adds a digit there (999 -> 1000).
bool incrementDigits(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] == '9') {
      digits[i] = '0';
    } else {
      ++digits[i];
      return false;
    }
  }
  digits.insert(digits.begin(), '1');
  return true;
}

void trimTrailingZeros(std::string& digits) {
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// Every double has a finite decimal expansion of at most 767 significant
// digits.
constexpr int kExactDigits = 767;

// The digits of a positive value in the scientific form d[.ddd]e(+|-)dd that
// to_chars writes (with `precision` digits after the point, where given),
// and the power `pointPos` with value = 0.ddd x 10^pointPos.
template <typename Real, typename... Precision>
std::string scientificDigits(Real magnitude, int& pointPos, Precision... precision) {
  char buf[kExactDigits + 16];
  const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, precision...);
  const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
  const std::size_t e = text.find('e');
  std::string digits(text.substr(0, e));
  if (digits.size() > 1) digits.erase(1, 1);  // the point
  // from_chars reads a minus sign, not a plus.
  int exponent = 0;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
  pointPos = exponent + 1;
  return digits;
}

}  // namespace

DecimalDigits decimalDigits(double value) {
  DecimalDigits d;
  d.negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  if (magnitude == 0.0) return d;
  d.digits = scientificDigits(magnitude, d.pointPos);
  trimTrailingZeros(d.digits);
  return d;
}

namespace {

// A value taken to 15 significant digits, for a double or a long double.
template <typename Real>
DecimalDigits significantDigitsOf(Real value, int exactDigits) {
  DecimalDigits d;
  d.negative = std::signbit(value);
  const Real magnitude = std::fabs(value);
  if (magnitude == 0) return d;

  // Two digits past the 15th, correctly rounded, decide the 15th digit
  // unless they read 50: the exact value then lies within half a unit of
  // the 17th digit of the midpoint, on either side, and only its exact
  // expansion tells which (a true tie goes up).
  std::string all = scientificDigits(magnitude, d.pointPos, kSignificantDigits + 1);
  if (all.compare(kSignificantDigits, 2, "50") == 0) all = scientificDigits(magnitude, d.pointPos, exactDigits - 1);
  const bool up = all[kSignificantDigits] >= '5';
  all.resize(kSignificantDigits);
  if (up && incrementDigits(all)) {
    all.pop_back();  // 999...9|5 -> 1000...0, one place up
    ++d.pointPos;
  }
  trimTrailingZeros(all);
  d.digits = all;
  return d;
}

// Past its 40th digit a long double's expansion decides nothing its own
// rounding (its 20th digit) has not.
constexpr int kWideDecidingDigits = 40;

// Digits taken to 15 significant ones, rounded to `decimals` decimals.
FixedText fixedFrom(const DecimalDigits& d, int decimals) {
  std::string all;  // integer digits, then `decimals` fraction digits
  for (long long i = 0; i < d.pointPos; ++i) all.push_back(digitAt(d.digits, i));
  std::size_t wholeDigits = all.size();
  for (long long j = 0; j < decimals; ++j) all.push_back(digitAt(d.digits, d.pointPos + j));
  const char next = digitAt(d.digits, static_cast<long long>(d.pointPos) + decimals);

  if (next >= '5' && incrementDigits(all)) ++wholeDigits;
  FixedText f;
  f.whole = all.substr(0, wholeDigits);
  f.fraction = all.substr(wholeDigits);
  const std::size_t firstNonZero = f.whole.find_first_not_of('0');
  f.whole.erase(0, firstNonZero == std::string::npos ? f.whole.size() : firstNonZero);
  f.negative = d.negative && !(f.whole.empty() && f.fraction.find_first_not_of('0') == std::string::npos);
  return f;
}

// The nearest double of an amount in cents.
double centsValue(const FixedText& f) {
  const std::string text = (f.negative ? "-" : "") + (f.whole.empty() ? "0" : f.whole) + "." + f.fraction;
  double cents = 0;
  std::from_chars(text.data(), text.data() + text.size(), cents);
  return cents;
}

}  // namespace

DecimalDigits significantDigits(double value) { return significantDigitsOf(value, kExactDigits); }

FixedText roundFixed(double value, int decimals) { return fixedFrom(significantDigits(value), decimals); }

ScientificText roundScientific(double value, int digits) {
  const long long count = std::clamp(digits, 1, 9);
  const DecimalDigits d = significantDigits(value);
  ScientificText s;
  // Zero: every digit 0, at the exponent 0.
  s.negative = d.negative && !d.digits.empty();
  s.exponent = d.digits.empty() ? 0 : d.pointPos - 1;
  for (long long i = 0; i < count; ++i) s.mantissa.push_back(digitAt(d.digits, i));
  if (digitAt(d.digits, count) >= '5' && incrementDigits(s.mantissa)) {
    s.mantissa.pop_back();  // 9.99999999|5 -> 1.00000000 x 10
    ++s.exponent;
  }
  return s;
}

double toCents(double amount) {
  if (!std::isfinite(amount)) return amount;
  // Its count of cents would not be a number.
  if (!std::isfinite(100 * amount)) return std::copysign(std::numeric_limits<double>::infinity(), amount);
  return centsValue(roundFixed(amount, 2));
}

double toCentsFromWide(long double amount) {
  const auto nearest = static_cast<double>(amount);
  if (!std::isfinite(nearest) || !std::isfinite(100 * nearest)) return toCents(nearest);
  return centsValue(fixedFrom(significantDigitsOf(amount, kWideDecidingDigits), 2));
}
