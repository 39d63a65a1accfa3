#include "render/text_draw.h"

#include "render/draw_context.h"
#include "render/numeric.h"
#include "render/text_layout.h"
#include "window/main_window.h"

void textPrinter(DrawContext& g, const std::string& text, Int64 left, Int64 right, Int64 y, Int64 justify) {
  if (text == LayoutKeyword) return;
  Int64 w = g.textWidth(text);
  Int64 x = 0;
  switch (justify) {
    case JustifyLeft:
      x = left;
      break;
    case JustifyCentre:
      x = roundToInt64(static_cast<double>(left + right - w) / 2.0);
      break;
    case JustifyRight:
      x = right - w;
      break;
    default:
      return;
  }
  g.drawString(text, x, y);
}

void printWarning(MainWindow& w, DrawContext& g, Int64 y) {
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

void drawTextBlock(MainWindow& w, DrawContext& g, Int64 k) {
  if (!Array1<Int64, 5>::inRange(k)) return;
  for (Int64 i = w.gFirst(k); i <= w.gLast(k); ++i) {
    if (!Array1<Int64, 50>::inRange(i)) break;
    textPrinter(g, w.gMsg(i), w.gLeft(i), w.gRight(i), w.gY(i), w.gJustify(i));
  }
}

Int64 placeDurationNote(MainWindow& w, Int64 base) {
  Int64 bottom = base;
  for (Int64 i = w.gDurFirst; i <= w.gDurLast; ++i) {
    if (!Array1<Int64, 5>::inRange(i)) break;
    w.gDurLeft(i) = 30;
    w.gDurY(i) = base + 15 * i;
    bottom = w.gDurY(i);
  }
  return bottom;
}

void drawDurationNote(MainWindow& w, DrawContext& g) {
  for (Int64 i = w.gDurFirst; i <= w.gDurLast; ++i) {
    if (!Array1<std::string, 5>::inRange(i)) break;
    textPrinter(g, w.gDurMsg(i), w.gDurLeft(i), w.gDurRight(i), w.gDurY(i), w.gDurJustify(i));
  }
}
