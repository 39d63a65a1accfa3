#include "calc/common/exact_decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/decimal_round.h"

namespace {

__extension__ typedef __int128 Wide;

// The most digits a Wide holds: 10^38 - 1 < 2^127.
constexpr int kWideDigits = 38;
// The powers of ten that are exact in a long double (5^27 < 2^64).
constexpr int kExactPowers = 27;

Wide powerOfTen(int k) {
  Wide p = 1;
  for (int j = 0; j < k; ++j) p *= 10;
  return p;
}

Wide magnitude(Wide m) { return m < 0 ? -m : m; }

long double timesPowerOfTen(long double m, int exponent) {
  if (exponent == 0) return m;
  if (exponent > 0 && exponent <= kExactPowers) return m * static_cast<long double>(powerOfTen(exponent));
  if (exponent < 0 && -exponent <= kExactPowers) return m / static_cast<long double>(powerOfTen(-exponent));
  return m * std::pow(10.0L, static_cast<long double>(exponent));
}

}  // namespace

ExactDecimal::ExactDecimal(Wide mantissa, int exponent) : mantissa_(mantissa), exponent_(exponent) {
  if (mantissa_ == 0) {
    exponent_ = 0;
    return;
  }
  while (mantissa_ % 10 == 0) {
    mantissa_ /= 10;
    ++exponent_;
  }
}

ExactDecimal ExactDecimal::typed(double x) {
  const DecimalDigits d = decimalDigits(x);
  Wide m = 0;
  for (const char c : d.digits) m = 10 * m + (c - '0');
  return ExactDecimal(d.negative ? -m : m, d.pointPos - static_cast<int>(d.digits.size()));
}

ExactDecimal ExactDecimal::whole(Int64 n) { return ExactDecimal(n, 0); }

ExactDecimal ExactDecimal::times(const ExactDecimal& other) const {
  return ExactDecimal(mantissa_ * other.mantissa_, exponent_ + other.exponent_);
}

ExactDecimal ExactDecimal::scaled(int power) const { return ExactDecimal(mantissa_, exponent_ + power); }

int ExactDecimal::digits() const {
  int n = 0;
  for (Wide m = magnitude(mantissa_); m != 0; m /= 10) ++n;
  return n;
}

ExactDecimal::Wide ExactDecimal::alignedTo(int exponent) const {
  return mantissa_ * powerOfTen(exponent_ - exponent);
}

long double ExactDecimal::value() const {
  return timesPowerOfTen(static_cast<long double>(mantissa_), exponent_);
}

ExactDecimal ExactDecimal::roundedWhole() const {
  if (exponent_ >= 0) return *this;
  const int k = -exponent_;
  // Below 0.1 in magnitude: 0.
  if (k > digits()) return ExactDecimal();
  const Wide unit = powerOfTen(k);
  Wide q = magnitude(mantissa_) / unit;
  const Wide rest = magnitude(mantissa_) % unit;
  if (rest >= unit - rest) ++q;  // half or more: away from zero
  return ExactDecimal(mantissa_ < 0 ? -q : q, 0);
}

Int64 ExactDecimal::floorWhole() const {
  if (exponent_ >= 0) return static_cast<Int64>(alignedTo(0));
  const int k = -exponent_;
  if (k > digits()) return mantissa_ < 0 ? -1 : 0;
  const Wide unit = powerOfTen(k);
  Wide q = mantissa_ / unit;  // toward zero
  if (mantissa_ < 0 && q * unit != mantissa_) --q;
  return static_cast<Int64>(q);
}

int compare(const ExactDecimal& a, const ExactDecimal& b) {
  if (a.sign() != b.sign()) return a.sign() < b.sign() ? -1 : 1;
  if (a.sign() == 0) return 0;
  // The same sign: compare the magnitudes, by the place of the first digit,
  // then digit by digit.
  const int leadA = a.digits() + a.exponent_, leadB = b.digits() + b.exponent_;
  int order = 0;
  if (leadA != leadB) {
    order = leadA < leadB ? -1 : 1;
  } else {
    const int low = std::min(a.exponent_, b.exponent_);
    const ExactDecimal::Wide ma = magnitude(a.alignedTo(low)), mb = magnitude(b.alignedTo(low));
    order = ma < mb ? -1 : (ma > mb ? 1 : 0);
  }
  return a.sign() > 0 ? order : -order;
}

long double difference(const ExactDecimal& a, const ExactDecimal& b) {
  const int leadA = a.digits() + a.exponent_, leadB = b.digits() + b.exponent_;
  // Opposite signs, or sizes two places apart or more, do not cancel.
  if (a.sign() * b.sign() <= 0 || std::abs(leadA - leadB) > 2) return a.value() - b.value();
  // Both within 36 digits and their first digits at most two places apart:
  // aligned, each has at most 38 digits.
  const int low = std::min(a.exponent_, b.exponent_);
  return ExactDecimal(a.alignedTo(low) - b.alignedTo(low), low).value();
}
