#include "render/chart_overlays.h"

#include "render/draw_context.h"
#include "window/main_window.h"

void drawPriceLine(const MainWindow& w, DrawContext& g, const ChartMapping& m) {
  const auto yp = m.row(w.gPV);
  const auto xr = m.column(m.maxX);
  if (!yp || !xr) return;
  g.setColor(OverlayLineColor);
  g.drawLine(m.frame.x0, *yp, *xr, *yp);
}
