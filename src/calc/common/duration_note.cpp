#include "calc/common/duration_note.h"

#include <vector>

#include "render/text_draw.h"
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
// Where a screen shows it: from x 30, a line every 15 pixels.
constexpr Int64 kShownLeft = 30;

}  // namespace

void layoutDurationNote(MainWindow& w) {
  std::vector<TextFragment> fragments;
  for (const char* text : kDurationNote) {
    fragments.push_back({text, kNoteLeft, w.width() - kNoteRightInset, JustifyLeft});
  }
  layoutIntoStore(w.host->measureContext(), fragments, kNoteFirstBaseline, kNoteLineHeight, kNoteLeft, w.gDurMsg,
                  w.gDurLeft, w.gDurRight, w.gDurJustify, w.gDurY, w.gDurFirst, w.gDurLast);
}

Int64 placeDurationNote(MainWindow& w, Int64 base) {
  Int64 bottom = base;
  for (Int64 i = w.gDurFirst; i <= w.gDurLast; ++i) {
    if (!Array1<Int64, 5>::inRange(i)) break;
    w.gDurLeft(i) = kShownLeft;
    w.gDurY(i) = base + kNoteLineHeight * i;
    bottom = w.gDurY(i);
  }
  return bottom;
}

void drawDurationNote(const MainWindow& w, DrawContext& g) {
  drawStoredLines(g, w.gDurMsg, w.gDurLeft, w.gDurRight, w.gDurJustify, w.gDurY, w.gDurFirst, w.gDurLast);
}
