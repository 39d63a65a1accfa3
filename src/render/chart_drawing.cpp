#include "render/chart_drawing.h"

#include <algorithm>
#include <optional>

#include "render/axis_drawing.h"
#include "render/chart_frame.h"
#include "render/draw_context.h"
#include "window/main_window.h"

namespace {

// The bar from the high (point i + 200) to the low (i + 100) in the close's
// column, and the close tick one pixel to the right. Only the close was
// range-tested; a high or low beyond the range is drawn where it maps.
void drawHighLow(const GraphModule& gm, DrawContext& g, const ChartMapping& m, Int64 c, Int64 i, Pixel close) {
  const Int64 lowIndex = i + HighLowStride;
  const Int64 highIndex = i + 2 * HighLowStride;
  if (!gm.gYToGraph.inRange(highIndex, c)) return;
  const auto highRow = m.row(gm.gYToGraph(highIndex, c));
  const auto lowRow = m.row(gm.gYToGraph(lowIndex, c));
  if (highRow && lowRow) g.drawLine(close.x, *highRow, close.x, *lowRow);
  g.drawLine(close.x, close.y, close.x + 1, close.y);
}

void plotPoints(const GraphModule& gm, DrawContext& g, const ChartMapping& m, Int64 c, Int64 first, Int64 last) {
  const Int64 kind = gm.gChartType(c);
  const Int64 from = std::max<Int64>(first, 1);
  const Int64 to = std::min<Int64>(last, kMaxPoints);
  // Pixel of the point before, in range or not; none for the first point of
  // the call and after a NaN or huge value, so no segment ever reaches those.
  std::optional<Pixel> previous;
  for (Int64 i = from; i <= to; ++i) {
    const double x = gm.gXToGraph(i, c);
    const double y = gm.gYToGraph(i, c);
    const auto p = m.map(x, y);
    if (p && m.contains(x, y)) {
      switch (kind) {
        case ChartDots:
          g.fillOval(p->x - 2, p->y - 2, 4, 4);
          break;
        case ChartLine:
          if (previous) g.drawLine(p->x, p->y, previous->x, previous->y);
          break;
        case ChartHighLow:
          drawHighLow(gm, g, m, c, i, *p);
          break;
        default:
          break;
      }
    }
    previous = p;
  }
}

}  // namespace

void drawGraph(const MainWindow& w, DrawContext& g, Int64 c, Int64 first, Int64 last, const ChartOverlay& overlay) {
  if (!w.graphModule.gGraphLeft.inRange(c)) return;
  drawGraph(w, g, c, first, last, chartBox(w.graphModule, c), overlay);
}

void drawGraph(const MainWindow& w, DrawContext& g, Int64 c, Int64 first, Int64 last, const ChartBox& box,
               const ChartOverlay& overlay) {
  const GraphModule& gm = w.graphModule;
  if (!gm.gGraphLeft.inRange(c)) return;
  g.setColor(ResultHighlightColor);
  const auto mapping = chartMapping(gm, c, box);
  if (mapping) plotPoints(gm, g, *mapping, c, first, last);
  g.setColor(kBlack);
  drawAxis(w, g, c, box);
  if (mapping && overlay) overlay(w, g, *mapping, c, last);
}
