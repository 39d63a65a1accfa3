#include "core/double_double.h"

#include <array>
#include <cmath>

#include "core/numeric.h"

namespace {

// ln 2 as three doubles, each the nearest to what the ones before leave.
constexpr double kLnTwoHigh = 0x1.62e42fefa39efp-1;
constexpr double kLnTwoMiddle = 0x1.abc9e3b39803fp-56;
constexpr double kLnTwoLow = 0x1.7b57a079a1934p-111;

// e^s - 1 for |s| up to 0.36: the series of s / 2^10 to its ninth power
// (the tenth is below 2^-110 of the sum), then ten doublings u -> u (2 + u),
// which keep the relative error of a result near 0.
DoubleDouble expm1Small(const DoubleDouble& s) {
  constexpr int kHalvings = 10;
  const DoubleDouble x = timesPowerOfTwo(s, -kHalvings);
  // x (1 + x/2 (1 + x/3 (... (1 + x/9)))), from the inside out.
  static const std::array<DoubleDouble, 10> inverse = [] {
    std::array<DoubleDouble, 10> r{};
    for (std::size_t n = 1; n < r.size(); ++n) r[n] = DoubleDouble(1.0) / DoubleDouble(static_cast<double>(n));
    return r;
  }();
  DoubleDouble u = DoubleDouble(1.0);
  for (std::size_t n = 9; n >= 2; --n) u = DoubleDouble(1.0) + x * u * inverse[n];
  u = x * u;
  for (int i = 0; i < kHalvings; ++i) u = u * (DoubleDouble(2.0) + u);
  return u;
}

}  // namespace

DoubleDouble ddExp(const DoubleDouble& z) {
  // z = k ln 2 + s, |s| about ln 2 / 2 at most; k ln 2 formed exactly to
  // the third part of ln 2.
  const double k = std::nearbyint(z.hi / kLnTwoHigh);
  const DoubleDouble s = z - dd_detail::twoProduct(k, kLnTwoHigh) - dd_detail::twoProduct(k, kLnTwoMiddle) -
                         DoubleDouble(k * kLnTwoLow);
  return timesPowerOfTwo(DoubleDouble(1.0) + expm1Small(s), static_cast<int>(truncToInt64(k)));
}

DoubleDouble ddExpm1(const DoubleDouble& z) {
  if (std::abs(z.hi) <= 0.35) return expm1Small(z);
  return ddExp(z) - DoubleDouble(1.0);
}

DoubleDouble ddLog1p(double x) {
  // Newton's step for e^y = 1 + x from the double's own logarithm doubles
  // its bits: y + (x - u) / (1 + u) with u = e^y - 1, x - u formed without
  // 1 + x so that a small x keeps its relative precision.
  const DoubleDouble y(std::log1p(x));
  const DoubleDouble u = ddExpm1(y);
  return y + (DoubleDouble(x) - u) / (DoubleDouble(1.0) + u);
}
