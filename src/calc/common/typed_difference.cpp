#include "calc/common/typed_difference.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/decimal_round.h"
#include "core/typed_value.h"

namespace {

// A positive decimal as the whole number `digits` times 10^`exponent`.
struct ScaledDecimal {
  std::uint64_t digits = 0;
  int exponent = 0;
};

// The typed decimal of a positive finite double: at most 17 digits.
ScaledDecimal scaled(const DecimalDigits& d) {
  ScaledDecimal s;
  for (const char c : d.digits) s.digits = s.digits * 10 + static_cast<std::uint64_t>(c - '0');
  s.exponent = d.pointPos - static_cast<int>(d.digits.size());
  return s;
}

// 10^k for 0 <= k <= 19 (all below 2^64).
std::uint64_t powerOfTen(int k) {
  std::uint64_t p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}

}  // namespace

long double typedDifference(double a, double b) {
  const long double plain = typedValue(a) - typedValue(b);
  if (!std::isfinite(a) || !std::isfinite(b) || a == 0 || b == 0 || std::signbit(a) != std::signbit(b)) {
    return plain;  // a sum of magnitudes, or one value alone: nothing cancels
  }
  const DecimalDigits da = decimalDigits(a);
  const DecimalDigits db = decimalDigits(b);
  // Leading digits more than one place apart: |a| and |b| differ by more
  // than a factor of ten, and the difference keeps the digits of each.
  if (std::abs(da.pointPos - db.pointPos) > 1) return plain;
  ScaledDecimal x = scaled(da);
  ScaledDecimal y = scaled(db);
  // Aligned to the lower exponent, each has at most 17 + 1 digits, which an
  // unsigned 64-bit whole number holds.
  const int exponent = std::min(x.exponent, y.exponent);
  x.digits *= powerOfTen(x.exponent - exponent);
  y.digits *= powerOfTen(y.exponent - exponent);
  const bool xLarger = x.digits >= y.digits;
  const std::uint64_t whole = xLarger ? x.digits - y.digits : y.digits - x.digits;
  // The whole number converts exactly; the power of ten rounds once.
  long double magnitude = static_cast<long double>(whole);
  if (exponent >= 0) {
    magnitude *= std::pow(10.0L, static_cast<long double>(exponent));
  } else {
    magnitude /= std::pow(10.0L, static_cast<long double>(-exponent));
  }
  // Both have the sign of a: a - b = sign(a) (|a| - |b|).
  const bool positive = xLarger != da.negative;
  return positive ? magnitude : -magnitude;
}
