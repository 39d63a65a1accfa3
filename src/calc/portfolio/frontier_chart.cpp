#include "calc/portfolio/frontier_chart.h"

#include <cmath>
#include <optional>

#include "render/axis_scaling.h"
#include "render/chart_frame.h"
#include "render/draw_context.h"

namespace {

constexpr Int64 kFrontierChart = 1;
constexpr Int64 kAssetChart = 2;

void scaleCharts(GraphModule& gm, const MeanVarFrontier& f) {
  const bool safe = f.safeAsset;
  gm.gMinPlotX(kFrontierChart) = 0;
  gm.gMaxPlotX(kFrontierChart) = f.maxDeviation;
  double low = f.minMean;
  if (safe && f.safeReturn < low) low = f.safeReturn;
  if (low > 0) low = 0;
  double high = f.maxMean;
  if (safe && f.safeReturn > high) high = f.safeReturn;
  gm.gMinPlotY(kFrontierChart) = low;
  gm.gMaxPlotY(kFrontierChart) = high;

  setMajorMarks(gm, 0, f.maxDeviation, f.maxDeviation <= 5.0 ? 1.0 : 5.0, 1, kFrontierChart);
  setMajorMarks(gm, low, high, high - low <= 5.0 ? 1.0 : 5.0, 0, kFrontierChart);
  // All means (and the safe return) one whole number at or below 0: one unit
  // upward, one interval, so the chart has a scale.
  if (!(gm.gMaxPlotY(kFrontierChart) > gm.gMinPlotY(kFrontierChart))) {
    gm.gMaxPlotY(kFrontierChart) = gm.gMinPlotY(kFrontierChart) + 1;
    gm.gMajorYMarks(kFrontierChart) = 1;
  }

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

// One end of the capital-market line: the point at x, slid along the line to
// the Y bound it passes.
std::optional<Pixel> capitalMarketEnd(const ChartMapping& m, double x, double r, double slope) {
  double y = x * slope + r;
  if (y > m.maxY) {
    y = m.maxY;
    x = (y - r) / slope;
  } else if (y < m.minY) {
    y = m.minY;
    x = (y - r) / slope;
  }
  return m.map(x, y);  // a flat line beyond the range gives x NaN: no pixel
}

}  // namespace

void chartFrontier(GraphModule& gm, const MeanVarFrontier& f) {
  const Int64 n = assetCount(f.assets);
  scaleCharts(gm, f);
  describeChart(gm, kFrontierChart, ChartLine);
  describeChart(gm, kAssetChart, ChartDots);
  for (Int64 i = 1; i <= f.points; ++i) {
    gm.gXToGraph(i, kFrontierChart) = f.frontier(i).deviation;
    gm.gYToGraph(i, kFrontierChart) = f.frontier(i).mean;
  }
  for (Int64 i = 1; i <= n; ++i) {
    gm.gXToGraph(i, kAssetChart) = f.deviations(i);
    gm.gYToGraph(i, kAssetChart) = f.means(i);
  }
  gm.gXaxis = 40;
  gm.gYaxis = 20;
}

void drawCapitalMarketLine(const MeanVarFrontier& f, DrawContext& g, const ChartMapping& m) {
  const double r = f.safeReturn;
  const double mean = f.tangency.mean;
  const double deviation = f.tangency.deviation;
  if (deviation == 0.0 || !std::isfinite(r)) return;
  const double slope = (mean - r) / deviation;
  if (!std::isfinite(slope)) return;
  const auto left = capitalMarketEnd(m, m.minX, r, slope);
  const auto right = capitalMarketEnd(m, m.maxX, r, slope);
  if (!left || !right) return;
  g.setColor(OverlayLineColor);
  g.drawLine(left->x, left->y, right->x, right->y);
}
