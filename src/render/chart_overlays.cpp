#include "render/chart_overlays.h"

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

}  // namespace

void drawSeriesLabels(const MainWindow& w, DrawContext& g, const ChartMapping& m) {
  const GraphModule& gm = w.graphModule;
  std::vector<EndLabel> labels;
  addEndLabel(labels, gm, m, "income", gm.gN);
  addEndLabel(labels, gm, m, "spending", shiftedIndex(gm.gLastObs, 300));
  addEndLabel(labels, gm, m, "wealth", shiftedIndex(gm.gN, 600));
  drawEndLabels(g, m.frame, labels);
}

void drawPriceLine(const MainWindow& w, DrawContext& g, const ChartMapping& m) {
  const auto yp = m.row(w.gPV);
  const auto xr = m.column(m.maxX);
  if (!yp || !xr) return;
  g.setColor(OverlayLineColor);
  g.drawLine(m.frame.x0, *yp, *xr, *yp);
}
