#include "calc/common/geometric_series.h"

#include <cmath>
#include <limits>

#include "calc/common/numeric_rules.h"

namespace {

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

// (e^y - 1)/y, 1 at y = 0.
long double phi1(long double y) { return y == 0 ? 1.0L : std::expm1(y) / y; }

// (e^y - 1 - y)/y^2 for |y| <= 1, by its Taylor series: the sum of
// y^j/(j + 2)!. Twenty-four terms leave less than 1e-27.
long double phi2(long double y) {
  long double term = 0.5L;
  long double sum = 0.5L;
  for (int j = 1; j <= 24; ++j) {
    term *= y / (j + 2);
    sum += term;
  }
  return sum;
}

}  // namespace

long double logRatio(long double b, long double a) {
  // From the relative difference d while the ratio 1 + d is 1/2 or more: the
  // few roundings in d then move its log by no more than they move d itself.
  // Below 1/2 they would grow by 1/(1 + d) (and a ratio under 1e-16 would
  // come out as 0); the quotient there is off by two roundings at most.
  const long double d = (b - a) / (1 + a);
  return logFromExcess(d, AtHalf::ByLog1p, [&] { return std::log((1 + b) / (1 + a)); });
}

long double geometricSum(long double x, long double n) {
  if (x == 0) return n;
  return std::expm1(n * x) / std::expm1(x);
}

long double logGeometricSum(long double x, long double n) {
  // Beyond its first term every term of an infinite ratio is infinite.
  if (x == kInfinity) return n > 1 ? kInfinity : std::log(n);
  if (x <= 0) return std::log(geometricSum(x, n));
  // Factor out the largest term, e^((n - 1) x); the rest is a sum of ratio
  // e^-x, between 1 and n.
  return (n - 1) * x + std::log(geometricSum(-x, n));
}

long double meanTermNumber(long double x, long double n) {
  if (n <= 1) return 1;  // the first term alone (or none: an empty sum weighs nothing)
  const long double y = n * x;
  // Near a ratio of 1 (|y| <= 1) from phi1 and phi2, which keep their
  // precision where the closed forms below cancel; further out from expm1
  // of y or -y, which neither overflows nor cancels.
  if (std::abs(y) <= 1) {
    const long double px = phi1(x);
    const long double py = phi1(y);
    return (phi2(x) - n * phi2(y) + n * px * py) / (px * py);
  }
  if (y > 1) return -n / std::expm1(-y) - 1 / std::expm1(x);
  return n * std::exp(y) / std::expm1(y) - 1 / std::expm1(x);
}

long double logWeightedSum(long double x, long double n) { return logGeometricSum(x, n) + std::log(meanTermNumber(x, n)); }

long double weightedSum(long double x, long double n) {
  if (x <= 0) return geometricSum(x, n) * meanTermNumber(x, n);
  return std::exp(logWeightedSum(x, n));
}
