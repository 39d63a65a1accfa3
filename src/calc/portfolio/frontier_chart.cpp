#include "calc/portfolio/frontier_chart.h"

#include <cmath>
#include <optional>
#include <utility>

#include "render/axis_scaling.h"
#include "render/chart_frame.h"
#include "render/draw_context.h"

namespace {

constexpr Int64 kFrontierChart = 1;
constexpr Int64 kAssetChart = 2;

// Both charts share their scales: from 0 across the deviations, and from 0 or
// below across the means and the safe return; only their kinds differ.
void setUpCharts(GraphModule& gm, const MeanVarFrontier& f) {
  const bool safe = f.safeAsset;
  double low = f.minMean;
  if (safe && f.safeReturn < low) low = f.safeReturn;
  if (low > 0) low = 0;
  double high = f.maxMean;
  if (safe && f.safeReturn > high) high = f.safeReturn;

  const MajorMarks deviations = majorMarksFor(0, f.maxDeviation, f.maxDeviation <= 5.0 ? 1.0 : 5.0);
  MajorMarks means = majorMarksFor(low, high, high - low <= 5.0 ? 1.0 : 5.0);
  // All means (and the safe return) one whole number at or below 0: one unit
  // upward, one interval, so the chart has a scale.
  if (!(means.top > low)) means = {.count = 1, .top = low + 1};

  for (const auto& [c, kind] : {std::pair{kFrontierChart, ChartLine}, std::pair{kAssetChart, ChartDots}}) {
    setChart(gm, c,
             {.minX = 0,
              .maxX = deviations.top,
              .minY = low,
              .maxY = means.top,
              .majorXMarks = deviations.count,
              .majorYMarks = means.count,
              .kind = kind,
              .xLabel = "Standard Deviation",
              .yLabel = "Mean",
              .title = "Markowitz Frontier"});
  }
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
  setUpCharts(gm, f);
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
