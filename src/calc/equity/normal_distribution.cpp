#include "calc/equity/normal_distribution.h"

#include <cmath>
#include <cstdint>

namespace {

// The standard normal density at 0, 1 / sqrt(2 pi).
constexpr double kDensityAtZero = 0.3989422804014327;
// Above this the asymptotic formula replaces the series.
constexpr double kSeriesLimit = 6.8;
// The series settles within 36 passes up to kSeriesLimit; a bound well above
// that keeps the loop finite whatever happens.
constexpr int kMaxPasses = 200;

}  // namespace

double normalUpperTail(double x) {
  if (std::isnan(x)) return x;
  x = std::abs(x);
  if (x == 0) return 0.5;
  if (x > kSeriesLimit) {
    const double s = std::pow(x, 2);
    return std::exp(-s / 2) * kDensityAtZero * (1 - 1 / ((s + 3) - 1 / (0.22 * s + 0.704))) / x;
  }
  // The probability between 0 and x as a series in q = x^2 / 4: only the
  // a-terms enter the sum, b feeds the next a.
  const double q = 0.25 * std::pow(x, 2);
  std::int64_t n = 2;
  double a = 1.0;
  double b = q;
  double sum = 1.0;
  double previous = 0.0;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    a = (b - a) * q / static_cast<double>(n);
    ++n;
    sum += a / static_cast<double>(n);
    if (sum == previous) break;
    b = (a - b) * q / static_cast<double>(n);
    ++n;
    previous = sum;
  }
  return 0.5 - ((kDensityAtZero * x) * std::exp(-q / 2)) * sum;
}

double cumulativeNormal(double d) {
  const double q = normalUpperTail(std::abs(d));
  return d > 0 ? 1 - q : q;
}
