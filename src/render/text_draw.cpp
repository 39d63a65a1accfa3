#include "render/text_draw.h"

#include "render/draw_context.h"
#include "core/numeric.h"
#include "render/text_layout.h"
#include "window/host.h"
#include "window/main_window.h"

namespace {

const char* const kDurationNote[] = {
    "(An asset's duration is a present-value weighted average of how soon the cash flow",
    "is received.  The longer the asset's duration, the more sensitive is its price to",
    "interest-rate fluctuations.  In particular, the percentage change in an asset's price",
    "resulting from a one-percentage-point change in the asset's required return",
    "is approximately equal (with opposite sign) to the asset's duration.)",
};

// The note's column as it is laid out: from 20 pixels in on the left to 30 in
// on the right, a line every 15 pixels. placeDurationNote moves its lines to
// where a screen shows them.
constexpr Int64 kNoteLeft = 20;
constexpr Int64 kNoteRightInset = 30;
constexpr Int64 kNoteFirstBaseline = 100;
constexpr Int64 kNoteLineHeight = 15;

}  // namespace

std::optional<Int64> textStart(DrawContext& g, const std::string& text, Int64 left, Int64 right, Int64 justify) {
  switch (justify) {
    case JustifyLeft:
      return left;
    case JustifyCentre:
      return roundToInt64(static_cast<double>(left + right - g.textWidth(text)) / 2.0);
    case JustifyRight:
      return right - g.textWidth(text);
    default:
      return std::nullopt;
  }
}

void textPrinter(DrawContext& g, const std::string& text, Int64 left, Int64 right, Int64 y, Int64 justify) {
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
  for (Int64 i = w.gFirst(k); i <= w.gLast(k); ++i) {
    if (!Array1<Int64, 50>::inRange(i)) break;
    textPrinter(g, w.gMsg(i), w.gLeft(i), w.gRight(i), w.gY(i), w.gJustify(i));
  }
}

void layoutDurationNote(MainWindow& w) {
  std::vector<TextFragment> fragments;
  for (const char* text : kDurationNote) {
    fragments.push_back({text, kNoteLeft, w.width() - kNoteRightInset, JustifyLeft});
  }
  const std::vector<LaidOutLine> lines = layoutFragments(w.host->measureContext(), fragments, kNoteFirstBaseline,
                                                         kNoteLineHeight, kNoteLeft, 50);
  w.gDurFirst = 1;
  const Int64 n = storeLines(lines, w.gDurMsg, w.gDurLeft, w.gDurRight, w.gDurJustify, w.gDurY, 1);
  w.gDurLast = w.gDurFirst + n - 1;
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

void drawDurationNote(const MainWindow& w, DrawContext& g) {
  for (Int64 i = w.gDurFirst; i <= w.gDurLast; ++i) {
    if (!Array1<std::string, 5>::inRange(i)) break;
    textPrinter(g, w.gDurMsg(i), w.gDurLeft(i), w.gDurRight(i), w.gDurY(i), w.gDurJustify(i));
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
