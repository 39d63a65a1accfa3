#include "calc/planning/taxes_screens.h"

#include "calc/planning/planning_shared_screens.h"
#include "calc/planning/taxes_results.h"
#include "input/setup.h"
#include "window/main_window.h"

namespace {

// Text size of the window; the page has its own.
constexpr Int64 kScreenTextSize = 12;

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
  placeTaxesWarningLine(w, kScreenTextSize);
}

void taxesPress(MainWindow& w) {
  // The band of a refusal lies under the labels as the window shows them,
  // also after a printed page moved gMaxY to the page's text size.
  if (w.gWindow == EntryScreen) placeTaxesWarningLine(w, kScreenTextSize);
  planningPress(w, {.results = taxResults, .heading = assumptionsHeading(), .radioButtons = kFilingStatuses});
}

void taxesRadio(MainWindow& w, Int64 index) {
  if (index >= 0 && index < kFilingStatuses) w.gChoice = index;
}
