#pragma once
// Axis scaling: the top of a chart axis and its count of major intervals, so
// that the axis runs from the caller's minimum to at or above its maximum in
// at most 8 equal whole-number steps.

#include "core/int64.h"

// Result of the scaling of one value range.
struct MajorMarks {
  Int64 count = 0;  // number of major intervals
  double top = 0;   // value at the top (right) end of the axis
};

// Counting starts at minValue truncated to a whole number and uses the step
// startStep truncated to a whole number (at least 1), doubled until at most 8
// intervals reach maxValue. Works in constant time per step size tried, in
// doubles: exact below 2^52, as near the whole numbers as they come beyond.
// A NaN or infinite minimum or maximum gives no major intervals and keeps
// the caller's maximum as the top, and so does a range or step that doubles
// cannot hold.
MajorMarks majorMarksFor(double minValue, double maxValue, double startStep);

// The same, with an empty range (the maximum not above the truncated
// minimum: every value one whole number) widened one unit upward into one
// interval, so that the axis has a scale.
MajorMarks majorMarksWithScale(double minValue, double maxValue, double startStep);
