#pragma once
// The Retirement Planner's chart: income, spending and wealth by age, as
// three lines in one chart, and their labels.
//
// The three series share the chart's point arrays at strides of
// kRetirementSeriesStride: year k (1 to the projection's count) has its age
// as x of points k, k + stride and k + 2 stride, and its income, spending and
// wealth as their y, each on the dollar axis (withinAxis). Chart 1 is drawn
// in the window and chart 2, the same chart in the printed page's rectangle,
// on paper, so that the paint chooses one and writes nothing.

#include "calc/planning/retirement_results.h"
#include "core/int64.h"

class DrawContext;
struct ChartMapping;
struct GraphModule;

inline constexpr Int64 kRetirementSeriesStride = kRetirementYears;
inline constexpr Int64 kRetirementWindowChart = 1;
inline constexpr Int64 kRetirementPageChart = 2;

// Writes the points and settings of charts 1 and 2 for the projection (of at
// least one year), and gXaxis and gYaxis, in a window `width` by `height`.
void chartRetirement(GraphModule& gm, const RetirementProjection& p, Int64 width, Int64 height);

// The last point index of series s (0 income, 1 spending, 2 wealth).
Int64 retirementSeriesEnd(const RetirementProjection& p, Int64 s);

// "income", "spending" and "wealth" beside the last point of each series,
// kept apart from each other and off the X axis.
void drawRetirementLabels(const RetirementProjection& p, DrawContext& g, const ChartMapping& m);
