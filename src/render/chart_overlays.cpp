#include "render/chart_overlays.h"

#include <cmath>

#include "render/draw_context.h"
#include "window/main_window.h"

namespace {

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

void drawPriceLine(const MainWindow& w, DrawContext& g, const ChartMapping& m) {
  const auto yp = m.row(w.gPV);
  const auto xr = m.column(m.maxX);
  if (!yp || !xr) return;
  g.setColor(OverlayLineColor);
  g.drawLine(m.frame.x0, *yp, *xr, *yp);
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
