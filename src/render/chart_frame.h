#pragma once
// Pixel geometry shared by the axis and chart drawing: the plot rectangle of a
// chart with its axes inset, and the guarded mapping of values to pixels.

#include <optional>

#include "window/chart_state.h"

// Rectangle coordinates and insets are held within this magnitude so that no
// sum of them can overflow; real windows and pages are far smaller.
inline constexpr Int64 kChartCoordLimit = 1000000;

struct ChartFrame {
  Int64 left = 0, top = 0, right = 0, bottom = 0;  // plot rectangle
  Int64 xInset = 0, yInset = 0;                    // gXaxis, gYaxis
  Int64 x0 = 0;          // X origin: the column of the Y axis
  Int64 y0 = 0;          // Y origin: the row of the X axis
  Int64 plotWidth = 0;   // length of the X axis
  Int64 plotHeight = 0;  // length of the Y axis
};

// The rectangle a chart is drawn in; its axes are inset from it by gXaxis and
// gYaxis.
struct ChartBox {
  Int64 left = 0, top = 0, right = 0, bottom = 0;
};

// Chart k's own rectangle (gGraphLeft, gGraphTop, gGraphRight, gGraphBottom);
// k must be 1 or 2.
ChartBox chartBox(const GraphModule& gm, Int64 k);

// Geometry of a chart drawn in `box`.
ChartFrame chartFrame(const GraphModule& gm, const ChartBox& box);

struct Pixel {
  Int64 x = 0, y = 0;
};

// The value-to-pixel mapping of one chart with valid scales.
struct ChartMapping {
  ChartFrame frame;
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  double xScale = 0, yScale = 0;

  // Whether (x, y) lies within both ranges, ends included; NaN does not.
  bool contains(double x, double y) const;

  std::optional<Int64> column(double x) const;
  std::optional<Int64> row(double y) const;
  std::optional<Pixel> map(double x, double y) const;
};

// The mapping of chart k in `box`, or nothing when either of its ranges
// cannot be scaled.
std::optional<ChartMapping> chartMapping(const GraphModule& gm, Int64 k, const ChartBox& box);
