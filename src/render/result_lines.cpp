/*
 * Draws label-and-value result lines through textPrinter: drawResultRows sets black and walks the
 * rows from x 30, and drawResultRow places each label and value on one baseline.
 */
#include "render/result_lines.h"

#include "render/draw_context.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

void drawResultRow(const MainWindow& w, DrawContext& g, const ResultRow& row, Int64 left, Int64 y) {
  if (row.highlighted) g.setColor(ResultHighlightColor);
  textPrinter(g, row.label, left, w.width(), y, JustifyLeft);
  textPrinter(g, row.value, left, w.width() - w.rightMargin(), y, JustifyRight);
  if (row.highlighted) g.setColor(kBlack);
}

void drawResultRows(const MainWindow& w, DrawContext& g, const std::vector<ResultRow>& rows, Int64 firstY,
                    Int64 spacing) {
  g.setColor(kBlack);
  Int64 y = firstY;
  for (const ResultRow& row : rows) {
    drawResultRow(w, g, row, 30, y);
    // Each row's baseline lies `spacing` below the last: firstY 100 at 25 gives 100, 125, 150.
    y += spacing;
  }
}
