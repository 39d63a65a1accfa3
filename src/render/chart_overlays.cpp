#include "render/chart_overlays.h"

#include <cmath>
#include <limits>
#include <vector>

#include "render/draw_context.h"
#include "render/end_labels.h"
#include "window/main_window.h"

namespace {

// i + d for d >= 0, or 0 (never a point index) where the sum would overflow.
Int64 shiftedIndex(Int64 i, Int64 d) {
  if (i > std::numeric_limits<Int64>::max() - d) return 0;
  return i + d;
}

// The label of the series ending at point `index` of chart 1, if that point
// exists and has a pixel.
void addEndLabel(std::vector<EndLabel>& labels, const GraphModule& gm, const ChartMapping& m, const char* text,
                 Int64 index) {
  if (!gm.gXToGraph.inRange(index, 1)) return;
  const double y = gm.gYToGraph(index, 1);
  if (const auto p = m.map(gm.gXToGraph(index, 1), y)) labels.push_back({text, *p, y});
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

void drawSeriesLabels(const MainWindow& w, DrawContext& g, const ChartMapping& m) {
  const GraphModule& gm = w.graphModule;
  std::vector<EndLabel> labels;
  addEndLabel(labels, gm, m, "income", gm.gN);
  addEndLabel(labels, gm, m, "spending", shiftedIndex(gm.gLastObs, 300));
  addEndLabel(labels, gm, m, "wealth", shiftedIndex(gm.gN, 600));
  drawEndLabels(g, m.frame, labels);
}

void drawCapitalMarketLine(const MainWindow& w, DrawContext& g, const ChartMapping& m) {
  const GraphModule& gm = w.graphModule;
  const double r = w.gR;
  if (gm.gTobinSD == 0.0 || !std::isfinite(r)) return;
  const double slope = (gm.gTobinMean - r) / gm.gTobinSD;
  if (!std::isfinite(slope)) return;
  const auto left = capitalMarketEnd(m, m.minX, r, slope);
  const auto right = capitalMarketEnd(m, m.maxX, r, slope);
  if (!left || !right) return;
  g.setColor(OverlayLineColor);
  g.drawLine(left->x, left->y, right->x, right->y);
}
