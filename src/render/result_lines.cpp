#include "render/result_lines.h"

#include "render/draw_context.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

void drawResultLines(MainWindow& w, DrawContext& g, const std::vector<ResultLine>& lines, Int64 firstBaseline,
                     Int64 left, Int64 spacing) {
  const Int64 right = w.width();
  const Int64 valueRight = right - w.graphModule.gRightMargin;
  Int64 y = firstBaseline;
  for (const ResultLine& line : lines) {
    if (line.highlighted) g.setColor(ResultHighlightColor);
    textPrinter(g, line.label, left, right, y, JustifyLeft);
    textPrinter(g, line.value, left, valueRight, y, JustifyRight);
    g.setColor(kBlack);
    y += spacing;
  }
}
