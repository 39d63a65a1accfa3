#pragma once
// The chart module: settings of charts 1 and 2, their point arrays, where
// their axes are drawn, and the number of boxes of a calculator's own grid.
// Created with the program and never resized.

#include <string>

#include "window/array1.h"

// Kinds of chart the calculators set up.
enum ChartKind : Int64 {
  ChartDots = 0,
  ChartLine = 2,
  ChartHighLow = 5,
};

// Offsets at which several series of one chart share a column of the point arrays.
inline constexpr Int64 HighLowStride = 100;

inline constexpr Int64 kMaxPoints = 1000;
inline constexpr Int64 kCharts = 2;

struct GraphModule {
  // Per-chart settings, indexed by chart number 1 or 2.
  Array1<Int64, kCharts> gGraphLeft, gGraphTop, gGraphRight, gGraphBottom;
  Array1<double, kCharts> gMinPlotX, gMaxPlotX, gMinPlotY, gMaxPlotY;
  Array1<Int64, kCharts> gMajorXMarks, gMajorYMarks, gMinorXMarks, gMinorYMarks;
  Array1<Int64, kCharts> gXDecimals, gYDecimals;
  Array1<Int64, kCharts> gChartType;
  Array1<std::string, kCharts> gXAxisLabel, gYAxisLabel, gGraphTitle;
  Array1<Int64, 3> gGraphTextHeight;

  // Point arrays: point index 1..1000, chart 1..2.
  Array2<double, kMaxPoints, kCharts> gXToGraph, gYToGraph;

  // Where the axes cross, and the boxes of a grid of the calculator's own.
  Int64 gXaxis = 0;
  Int64 gYaxis = 0;
  Int64 gNumBoxes = 0;
};

// Everything a calculator sets for one chart. A chart drawn in a rectangle
// its paint step passes may leave its own rectangle at 0.
struct ChartSettings {
  Int64 left = 0, top = 0, right = 0, bottom = 0;  // rectangle, in pixels
  double minX = 0, maxX = 0;                       // value range of the X axis
  double minY = 0, maxY = 0;                       // value range of the Y axis
  Int64 majorXMarks = 0, majorYMarks = 0;          // labelled intervals
  Int64 minorXMarks = 0, minorYMarks = 0;          // unlabelled ticks within each
  Int64 xDecimals = 0, yDecimals = 0;              // decimals of the tick labels
  ChartKind kind = ChartLine;
  std::string xLabel{}, yLabel{}, title{};
};

// Sets chart c (1 or 2) from `s`; any other chart number sets nothing.
void setChart(GraphModule& gm, Int64 c, const ChartSettings& s);
