#pragma once
// Labels beside the last points of a chart's series. Each stands 5 pixels
// right of its series' last point with its baseline 2 pixels below it, moved
// up or down just enough that no two labels overlap and none touches the X
// axis (or rises above the plot rectangle).

#include <string>
#include <vector>

#include "render/chart_frame.h"

class DrawContext;

struct EndLabel {
  std::string text;
  Pixel end;          // the series' last point
  double value = 0;   // its value: of two labels wanted on one row, the higher stands above
};

// Baselines for labels wanted at `wanted` (ordered from the top down), each
// at least `step` below the one before, none above `highest` or below
// `lowest`, and together as near their wanted rows as that allows (least
// squares). When the labels cannot all fit between the bounds, they keep
// off the lower bound.
std::vector<Int64> spreadApart(const std::vector<Int64>& wanted, Int64 step, Int64 highest, Int64 lowest);

// Draws the labels, in their order, of series ending on chart frame f, in
// the context's current font, size and colour. The series end on one column
// (they share their x values): labels move only up and down.
void drawEndLabels(DrawContext& g, const ChartFrame& f, const std::vector<EndLabel>& labels);
