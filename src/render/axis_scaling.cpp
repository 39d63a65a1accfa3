#include "render/axis_scaling.h"

#include <algorithm>
#include <cmath>

#include "render/numeric.h"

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

}  // namespace

MajorMarks majorMarksFor(double minValue, double maxValue, double startStep) {
  const bool scalable = std::isfinite(minValue) && std::isfinite(maxValue) && std::abs(minValue) <= kAxisScaleLimit &&
                        std::abs(maxValue) <= kAxisScaleLimit && !(startStep > kAxisScaleLimit);
  if (!scalable) return {0, maxValue};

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

void setMajorMarks(GraphModule& gm, double minValue, double maxValue, double startStep, Int64 axis, Int64 graph) {
  if (!gm.gMajorYMarks.inRange(graph) || (axis != 0 && axis != 1)) return;
  const MajorMarks marks = majorMarksFor(minValue, maxValue, startStep);
  if (axis == 0) {
    gm.gMajorYMarks(graph) = marks.count;
    gm.gMaxPlotY(graph) = marks.top;
  } else {
    gm.gMajorXMarks(graph) = marks.count;
    gm.gMaxPlotX(graph) = marks.top;
  }
}
