#include "calc/common/typed_growth.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "core/decimal_round.h"
#include "core/typed_value.h"

namespace {

__extension__ typedef __int128 Wide;

// A typed decimal as digits x 10^exponent, with its sign in the digits.
struct Decimal {
  Wide digits = 0;
  int exponent = 0;
};

Decimal decimalOf(double x) {
  if (x == 0) return {};
  const DecimalDigits d = decimalDigits(x);
  Wide m = 0;
  for (const char c : d.digits) m = 10 * m + (c - '0');
  return {d.negative ? -m : m, d.pointPos - static_cast<int>(d.digits.size())};
}

Wide powerOfTen(int k) {
  Wide p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}

// digits x 10^exponent to the nearest long double.
long double nearest(Wide digits, int exponent) {
  if (digits == 0) return 0;
  const bool negative = digits < 0;
  Wide m = negative ? -digits : digits;
  std::string text;
  while (m > 0) {
    text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
    m /= 10;
  }
  text += "e" + std::to_string(exponent);
  long double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return negative ? -v : v;
}

// Digits of a decimal shifted by up to this many places still fit a Wide:
// 10^17 x 10^20 < 2^127.
constexpr int kMostShift = 20;

}  // namespace

long double typedSum(double a, double b) {
  if (a == 0 || b == 0) return typedValue(a) + typedValue(b);
  const Decimal x = decimalOf(a), y = decimalOf(b);
  const int low = std::min(x.exponent, y.exponent);
  const int sx = x.exponent - low, sy = y.exponent - low;
  // So far apart that the smaller is below a thousandth of the larger:
  // nothing cancels, and the long double sum keeps its digits.
  if (sx > kMostShift || sy > kMostShift) return typedValue(a) + typedValue(b);
  return nearest(x.digits * powerOfTen(sx) + y.digits * powerOfTen(sy), low);
}

long double typedGrowthLog(double percent) {
  // Down to a factor of 1/2, log1p of the quotient, which is well
  // conditioned there; below it the factor itself, formed exactly.
  if (percent >= -50) return std::log1p(typedValue(percent) / 100.0L);
  return std::log(typedSum(100, percent) / 100.0L);
}

long double typedGrowthLogRatio(double percentB, double percentA) {
  if (percentB == percentA) return 0;
  const long double a = typedSum(100, percentA);
  // The relative difference (b - a) / (100 + a), its numerator exact.
  const long double d = typedSum(percentB, -percentA) / a;
  if (d >= -0.5L) return std::log1p(d);
  return std::log(typedSum(100, percentB) / a);
}
