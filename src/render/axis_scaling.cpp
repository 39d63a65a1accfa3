#include "render/axis_scaling.h"

#include <algorithm>
#include <cmath>

#include "core/numeric.h"

namespace {

constexpr Int64 kMaxMajorIntervals = 8;

// The smallest n >= 0 for which base + n * step is at or above maxValue,
// compared as real numbers. Within the scaling limit every whole number here
// is exact in a double, so the estimate is off by at most one either way.
Int64 intervalsToReach(Int64 base, double maxValue, Int64 step) {
  const auto reached = [&](Int64 n) { return !(maxValue > static_cast<double>(base + n * step)); };
  if (reached(0)) return 0;
  Int64 n = truncToInt64(std::ceil((maxValue - static_cast<double>(base)) / static_cast<double>(step)));
  n = std::max<Int64>(n, 1);
  while (!reached(n)) ++n;
  while (n > 1 && reached(n - 1)) --n;
  return n;
}

// The same count for ranges beyond the whole-number limit, in doubles: the
// step and the top are then as near the whole numbers as doubles come.
MajorMarks wideMarksFor(double minValue, double maxValue, double startStep) {
  const double base = std::trunc(minValue);
  if (!(maxValue > base)) return {0, base};
  double step = std::max(1.0, std::trunc(startStep));
  // base + n step in halves, where n step alone may pass the largest double.
  const auto topAt = [&](double n) { return (base / 2 + n * (step / 2)) * 2; };
  const auto reached = [&](double n) { return !(maxValue > topAt(n)); };
  for (; std::isfinite(step); step *= 2) {
    // In halves: the span from -9e+307 to 9e+307 is beyond the largest double.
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

}  // namespace

MajorMarks majorMarksFor(double minValue, double maxValue, double startStep) {
  if (!std::isfinite(minValue) || !std::isfinite(maxValue)) return {0, maxValue};
  const bool whole = std::abs(minValue) <= kAxisScaleLimit && std::abs(maxValue) <= kAxisScaleLimit &&
                     !(startStep > kAxisScaleLimit);
  if (!whole) return wideMarksFor(minValue, maxValue, startStep);

  const Int64 base = truncToInt64(minValue);
  // A step below 1 (or NaN) would never reach the maximum: take 1.
  Int64 step = std::max<Int64>(1, truncToInt64(startStep));
  // The range is at most 2e15, so the step covers it in one interval after
  // about 51 doublings at most, long before base + n * step could overflow.
  for (;;) {
    const Int64 count = intervalsToReach(base, maxValue, step);
    if (count <= kMaxMajorIntervals) return {count, static_cast<double>(base + count * step)};
    step *= 2;
  }
}
