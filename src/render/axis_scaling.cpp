#include "render/axis_scaling.h"

#include <algorithm>
#include <cmath>

#include "core/numeric.h"

namespace {

constexpr Int64 kMaxMajorIntervals = 8;

}  // namespace

MajorMarks majorMarksFor(double minValue, double maxValue, double startStep) {
  if (!std::isfinite(minValue) || !std::isfinite(maxValue)) return {0, maxValue};
  // +0.0: a minimum between -1 and 0 truncates to -0, its top the whole 0.
  const double base = std::trunc(minValue) + 0.0;
  if (!(maxValue > base)) return {0, base};
  // A step below 1 (or NaN) would never reach the maximum: take 1.
  double step = std::max(1.0, std::trunc(startStep));
  // base + n step in halves, where n step alone may pass the largest double.
  // Below 2^52 every term is a whole number or a half, held exactly.
  const auto topAt = [&](double n) { return (base / 2 + n * (step / 2)) * 2; };
  const auto reached = [&](double n) { return !(maxValue > topAt(n)); };
  for (; std::isfinite(step); step *= 2) {
    // In halves: the span from -9e+307 to 9e+307 is beyond the largest double.
    // Its roundings leave the estimate within one of the count, which the
    // loops below settle: it is passed over only where the count is above 8.
    const double estimate = std::ceil((maxValue / 2 - base / 2) / step * 2);
    if (!(estimate <= kMaxMajorIntervals + 1)) continue;
    double n = std::max(1.0, estimate);
    while (n > 1 && reached(n - 1)) --n;
    while (n <= kMaxMajorIntervals && !reached(n)) ++n;
    const double top = topAt(n);
    if (n <= kMaxMajorIntervals && std::isfinite(top)) return {truncToInt64(n), top};
  }
  return {0, maxValue};
}

MajorMarks majorMarksWithScale(double minValue, double maxValue, double startStep) {
  const MajorMarks marks = majorMarksFor(minValue, maxValue, startStep);
  if (marks.top > minValue || !std::isfinite(minValue)) return marks;
  return {.count = 1, .top = std::trunc(minValue) + 1};
}
