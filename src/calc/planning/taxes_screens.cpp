#include "calc/planning/taxes_screens.h"

#include "calc/planning/planning_screens.h"
#include "calc/planning/taxes_results.h"
#include "input/entry_screen.h"
#include "input/setup.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/result_lines.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kStatuses = 4;
// Text size of the window; the page has its own.
constexpr Int64 kScreenTextSize = 12;

const Control& statusButton(const MainWindow& w, Int64 i) { return w.controls.choiceButton[static_cast<std::size_t>(i)]; }

// The baseline of the label beside filing-status button i.
Int64 labelBaseline(const MainWindow& w, Int64 i, Int64 textSize) { return textSize + statusButton(w, i).top; }

// The bottom of the box area as the warning line reads it: 10 pixels below
// the lower row of labels.
void placeWarningLine(MainWindow& w, Int64 textSize) { w.gMaxY = labelBaseline(w, 3, textSize) + 10; }

void paintEntry(MainWindow& w, DrawContext& g) {
  const Int64 size = g.textSize();
  for (Int64 i = 0; i < kStatuses; ++i) {
    const Int64 left = statusButton(w, i).left;
    textPrinter(g, filingStatusText(i), left + 20, left + 110, labelBaseline(w, i, size), JustifyLeft);
  }
  placeWarningLine(w, size);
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

void setUpTaxes(MainWindow& w) {
  setUpBoxColumn(w,
                 {"This program calculates your federal income taxes, average tax rate, and marginal",
                  "tax rate using the 2021 tax schedule."},
                 30, 1);
  w.gXpixel = 20;
  placeChoiceButton(w, 0, 40, w.gMinY + 60, true);
  placeChoiceButton(w, 1, 40 + 240, w.gMinY + 60, false);
  placeChoiceButton(w, 2, 40, w.gMinY + 90, false);
  placeChoiceButton(w, 3, 40 + 240, w.gMinY + 90, false);
  w.gChoice = 0;
  // The first paint puts it there too; a press before any paint finds it.
  placeWarningLine(w, kScreenTextSize);
}

void taxesPress(MainWindow& w) {
  // The band of a refusal lies under the labels as the window shows them,
  // also after a printed page moved gMaxY to the page's text size.
  if (w.gWindow == EntryScreen) placeWarningLine(w, kScreenTextSize);
  planningPress(w, {.results = taxResults, .heading = assumptionsHeading(), .radioButtons = kStatuses});
}

void taxesRadio(MainWindow& w, Int64 index) {
  if (index >= 0 && index < kStatuses) w.gChoice = index;
}

void paintTaxes(MainWindow& w, DrawContext& g) {
  if (w.gWindow == EntryScreen) {
    paintEntry(w, g);
  } else if (w.gWindow == kPlanningResultsScreen) {
    paintResults(w, g);
  }
}
