#include "calc/planning/planning_shared_screens.h"
#include "calc/planning/taxes_results.h"
#include "calc/planning/taxes_screens.h"
#include "input/entry_screen.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/result_lines.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

namespace {

const Control& statusButton(const MainWindow& w, Int64 i) { return w.controls.choiceButton[static_cast<std::size_t>(i)]; }

// The baseline of the label beside filing-status button i.
Int64 labelBaseline(const MainWindow& w, Int64 i, Int64 textSize) { return textSize + statusButton(w, i).top; }

void paintEntry(MainWindow& w, DrawContext& g) {
  const Int64 size = g.textSize();
  for (Int64 i = 0; i < kFilingStatuses; ++i) {
    const Int64 left = statusButton(w, i).left;
    textPrinter(g, filingStatusText(i), left + 20, left + 110, labelBaseline(w, i, size), JustifyLeft);
  }
  placeTaxesWarningLine(w, size);
  paintEntryScreen(w, g,
                   {.texts = {"Taxable income (if $45,000, enter 45000):", "Filing status:"},
                    .left = w.gXpixel,
                    .firstBaseline = w.gY(w.gLast(1)) + 35},
                   w.gMaxY + 30);
}

void paintResults(MainWindow& w, DrawContext& g) {
  drawTextBlock(w, g, 2);
  drawResultRows(w, g,
                  {{"Filing status:", filingStatusText(w.gChoice)},
                   {"Taxable income:", dollars(w.gX)},
                   {"Taxes:", dollars(w.gFV), true},
                   {"Average tax rate:", formatNumber(100 * w.gFV / w.gX, 2) + "%", true},
                   {"Marginal tax rate:", formatNumber(100 * w.gPV, 2) + "%", true}},
                  w.gY(w.gLast(2)) + 50, 30);
}

}  // namespace

// The bottom of the box area as the warning line reads it: 10 pixels below
// the lower row of labels.
void placeTaxesWarningLine(MainWindow& w, Int64 textSize) { w.gMaxY = labelBaseline(w, 3, textSize) + 10; }

void paintTaxes(MainWindow& w, DrawContext& g) {
  if (w.gWindow == EntryScreen) {
    paintEntry(w, g);
  } else if (w.gWindow == kPlanningResultsScreen) {
    paintResults(w, g);
  }
}
