/*
 * Paints an entry screen in a fixed order: text block 1, then the prompts, the boxes, and the
 * warning line when gCheck is set. paintBoxColumnEntry fills EntryPrompts for a plain column and
 * passes it to paintEntryScreen.
 */
#include "input/entry_screen.h"

#include "input/boxes.h"
#include "render/draw_context.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

void drawPrompts(const MainWindow& w, DrawContext& g, const EntryPrompts& p) {
  const Int64 right = p.toMargin ? w.width() - w.rightMargin() : w.width();
  g.setColor(kBlack);
  Int64 y = p.firstBaseline;
  for (const std::string& text : p.texts) {
    textPrinter(g, text, p.left, right, y, JustifyLeft);
    // Each baseline lies spacing below the one before, so firstBaseline 100 and spacing 30 give
    // 100, 130, 160.
    y += p.spacing;
  }
}

void paintEntryScreen(const MainWindow& w, DrawContext& g, const EntryPrompts& prompts, Int64 warningBaseline) {
  drawTextBlock(w, g, 1);
  drawPrompts(w, g, prompts);
  showBoxes(w, g);
  if (w.gCheck >= 0) printWarning(w, g, warningBaseline);
  g.setColor(kBlack);
}

void paintBoxColumnEntry(const MainWindow& w, DrawContext& g, const std::vector<std::string>& prompts) {
  paintEntryScreen(w, g, {.texts = prompts, .left = 20, .firstBaseline = w.gY(w.gLast(1)) + 35}, w.gMaxY + 30);
}
