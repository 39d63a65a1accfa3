#include "render/result_lines.h"

#include "render/draw_context.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

void drawResultLines(MainWindow& w, DrawContext& g, const std::vector<ResultLine>& lines, Int64 firstY,
                     Int64 spacing) {
  const Int64 right = w.width();
  const Int64 valueRight = right - w.graphModule.gRightMargin;
  Int64 y = firstY;
  for (const ResultLine& line : lines) {
    g.setColor(line.highlighted ? ResultHighlightColor : kBlack);
    textPrinter(g, line.label, 30, right, y, JustifyLeft);
    textPrinter(g, line.value, 30, valueRight, y, JustifyRight);
    y += spacing;
  }
  g.setColor(kBlack);
}
