#pragma once
// The frame of one chart: Y and X axis lines, major and minor ticks, a value
// label at each major tick, the two axis captions and the title.

#include <string>

#include "core/int64.h"

class DrawContext;
struct ChartBox;
struct MainWindow;

// An axis carries ticks only while its count of major intervals is at most its
// length in pixels (each major tick then has a pixel of its own), but always
// up to 8 and never more than this; minor ticks likewise count every minor
// division. A larger count leaves that axis without ticks and labels.
inline constexpr Int64 kMaxAxisTicks = 10000;

// The X label of a tick value: axisValue, except that at 0 decimals the
// labels 1,000 to 1,999 are written without the separator (1000 to 1999).
std::string xTickLabel(double value, Int64 decimals);

// Draws the frame of chart `graph` (1 or 2; any other number draws nothing)
// in `box` (chartBox, or a layout of the paint's own) in the colour g holds.
// Leaves g at the chart's text size and the window's font gFont.
void drawAxis(const MainWindow& w, DrawContext& g, Int64 graph, const ChartBox& box);
