/*
 * Copies a finished frontier calculation into the window's globals: the table rows in gResults,
 * the settings and points of chart 1 and chart 2, and the safe-asset portfolio's mean and
 * deviation. storeFrontierResults runs copyTableRows, then scaleCharts, then describeChart for
 * each chart. In each frontierTable row, column n + 1 is the mean and column n + 2 the deviation;
 * row points + 2 holds the safe-asset portfolio.
 */
#include "calc/portfolio/frontier_table.h"

#include "render/axis_scaling.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kFrontierChart = 1;
constexpr Int64 kAssetChart = 2;

void copyTableRows(MainWindow& w, const MeanVarTables& t, Int64 n) {
  // Past kMaxTableRows points, every fifth row is copied starting from the first: 51 points give
  // rows 1, 6, ..., 51, which is 11 rows.
  const Int64 step = t.points > kMaxTableRows ? 5 : 1;
  w.gType = 0;
  for (Int64 i = 1; i <= t.points; i += step) {
    ++w.gType;
    for (Int64 c = 1; c <= n + 2; ++c) w.gResults(w.gType, c) = t.frontierTable(i, c);
  }
  // The row after the last copied one is zeroed, so one row of zeros lies before the safe-asset
  // row at gType + 2.
  for (Int64 c = 1; c <= n + 2; ++c) w.gResults(w.gType + 1, c) = 0.0;
  if (w.gChoice == kSafeAssetYes) {
    for (Int64 c = 1; c <= n + 2; ++c) w.gResults(w.gType + 2, c) = t.frontierTable(t.points + 2, c);
  }
}

void scaleCharts(MainWindow& w, const MeanVarTables& t) {
  GraphModule& gm = w.graphModule;
  const bool safe = w.gChoice == kSafeAssetYes;
  gm.gMinPlotX(kFrontierChart) = 0;
  gm.gMaxPlotX(kFrontierChart) = t.maxSD;
  double low = t.minMean;
  if (safe && w.gR < low) low = w.gR;
  // The Y range always reaches 0 or below, and also takes in the safe return when there is one.
  if (low > 0) low = 0;
  double high = t.maxMean;
  if (safe && w.gR > high) high = w.gR;
  gm.gMinPlotY(kFrontierChart) = low;
  gm.gMaxPlotY(kFrontierChart) = high;

  setMajorMarks(gm, 0, t.maxSD, t.maxSD <= 5.0 ? 1.0 : 5.0, 1, kFrontierChart);
  setMajorMarks(gm, low, high, high - low <= 5.0 ? 1.0 : 5.0, 0, kFrontierChart);
  // All means (and the safe return) one whole number at or below 0: one unit
  // upward, one interval, so the chart has a scale.
  if (!(gm.gMaxPlotY(kFrontierChart) > gm.gMinPlotY(kFrontierChart))) {
    gm.gMaxPlotY(kFrontierChart) = gm.gMinPlotY(kFrontierChart) + 1;
    gm.gMajorYMarks(kFrontierChart) = 1;
  }

  // Chart 2 copies chart 1's final scales, so this must follow the degenerate-range check above.
  gm.gMinPlotX(kAssetChart) = gm.gMinPlotX(kFrontierChart);
  gm.gMaxPlotX(kAssetChart) = gm.gMaxPlotX(kFrontierChart);
  gm.gMinPlotY(kAssetChart) = gm.gMinPlotY(kFrontierChart);
  gm.gMaxPlotY(kAssetChart) = gm.gMaxPlotY(kFrontierChart);
  gm.gMajorXMarks(kAssetChart) = gm.gMajorXMarks(kFrontierChart);
  gm.gMajorYMarks(kAssetChart) = gm.gMajorYMarks(kFrontierChart);
}

void describeChart(GraphModule& gm, Int64 c, ChartKind kind) {
  gm.gMinorXMarks(c) = 0;
  gm.gMinorYMarks(c) = 0;
  gm.gXDecimals(c) = 0;
  gm.gYDecimals(c) = 0;
  gm.gChartType(c) = kind;
  gm.gXAxisLabel(c) = "Standard Deviation";
  gm.gYAxisLabel(c) = "Mean";
  gm.gGraphTitle(c) = "Markowitz Frontier";
}

}  // namespace

void storeFrontierResults(MainWindow& w, const MeanVarTables& t) {
  GraphModule& gm = w.graphModule;
  const Int64 n = assetCount(gm.gN);
  w.gNum = t.points;
  copyTableRows(w, t, n);
  scaleCharts(w, t);
  describeChart(gm, kFrontierChart, ChartLine);
  describeChart(gm, kAssetChart, ChartDots);
  for (Int64 i = 1; i <= t.points; ++i) {
    // X is the deviation (column n + 2) and Y the mean (column n + 1).
    gm.gXToGraph(i, kFrontierChart) = t.frontierTable(i, n + 2);
    gm.gYToGraph(i, kFrontierChart) = t.frontierTable(i, n + 1);
  }
  for (Int64 i = 1; i <= n; ++i) {
    gm.gXToGraph(i, kAssetChart) = w.gSD(i);
    gm.gYToGraph(i, kAssetChart) = w.gMean(i);
  }
  gm.gXaxis = 40;
  gm.gYaxis = 20;
  // Row points + 2 is read here even when gChoice has no safe asset.
  gm.gTobinMean = t.frontierTable(t.points + 2, n + 1);
  gm.gTobinSD = t.frontierTable(t.points + 2, n + 2);
}
