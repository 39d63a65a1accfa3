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
  g.setTextSize(14);
  g.setFont(w.gFont);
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

Int64 placeTextBlock(MainWindow& w, Int64 k, Int64 firstBaseline, Int64 lineHeight) {
  Int64 y = firstBaseline - lineHeight;
  if (!Array1<Int64, 5>::inRange(k)) return y;
  for (Int64 i = w.gFirst(k); i <= w.gLast(k); ++i) {
    if (!Array1<Int64, 50>::inRange(i)) break;
    y += lineHeight;
    w.gY(i) = y;
  }
  return y;
}

Int64 placeDurationNote(MainWindow& w, Int64 firstBaseline) {
  using NoteLines = Array1<Int64, 5>;
  Int64 y = firstBaseline - 15;
  for (Int64 i = w.gDurFirst; i <= w.gDurLast && NoteLines::inRange(i); ++i) {
    y += 15;
    w.gDurLeft(i) = 30;
    w.gDurY(i) = y;
  }
  return y;
}

void drawDurationNote(MainWindow& w, DrawContext& g) {
  using NoteLines = Array1<Int64, 5>;
  for (Int64 i = w.gDurFirst; i <= w.gDurLast && NoteLines::inRange(i); ++i) {
    textPrinter(g, w.gDurMsg(i), w.gDurLeft(i), w.gDurRight(i), w.gDurY(i), w.gDurJustify(i));
  }
}
