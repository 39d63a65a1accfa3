/*
 * Positions and draws single text lines: textStart works out the start x from a justification code
 * and the context's textWidth, textPrinter draws there, and the block helpers read or move the
 * message-table entries gFirst(k)..gLast(k).
 */
#include "render/text_draw.h"

#include "render/draw_context.h"
#include "core/numeric.h"
#include "render/text_layout.h"
#include "window/main_window.h"

std::optional<Int64> textStart(DrawContext& g, const std::string& text, Int64 left, Int64 right, Int64 justify) {
  switch (justify) {
    case JustifyLeft:
      return left;
    case JustifyCentre:
      // Centred: left 0, right 100 and text width 30 give (0 + 100 - 30) / 2 = 35.
      return roundToInt64(static_cast<double>(left + right - g.textWidth(text)) / 2.0);
    case JustifyRight:
      return right - g.textWidth(text);
    default:
      return std::nullopt;
  }
}

void textPrinter(DrawContext& g, const std::string& text, Int64 left, Int64 right, Int64 y, Int64 justify) {
  // The layout keeps the keyword as the text of an empty line, so that line shows blank.
  if (text == LayoutKeyword) return;
  if (const std::optional<Int64> x = textStart(g, text, left, right, justify)) g.drawString(text, *x, y);
}

void printWarning(const MainWindow& w, DrawContext& g, Int64 y) {
  g.setColor(ResultHighlightColor);
  g.setFont(w.gFont);
  // A warning too wide for the window at 14 is drawn smaller (down to 9), so
  // that it begins and ends within the window.
  Int64 size = 14;
  g.setTextSize(size);
  while (size > 9 && g.textWidth(w.gWarning) > w.width()) g.setTextSize(--size);
  textPrinter(g, w.gWarning, 0, w.width(), y, JustifyCentre);
  g.setColor(kBlack);
  g.setTextSize(12);
}

void drawTextBlock(const MainWindow& w, DrawContext& g, Int64 k) {
  if (!Array1<Int64, 5>::inRange(k)) return;
  drawStoredLines(g, w.gMsg, w.gLeft, w.gRight, w.gJustify, w.gY, w.gFirst(k), w.gLast(k));
}

Int64 placeTextBlock(MainWindow& w, Int64 k, Int64 firstBaseline, Int64 lineHeight) {
  // Starting one step above makes the first increment land on firstBaseline; entries past 50 end
  // the loop.
  Int64 y = firstBaseline - lineHeight;
  if (!Array1<Int64, 5>::inRange(k)) return y;
  for (Int64 i = w.gFirst(k); i <= w.gLast(k); ++i) {
    if (!Array1<Int64, 50>::inRange(i)) break;
    y += lineHeight;
    w.gY(i) = y;
  }
  return y;
}
