/*
 * Sets up and drives the Federal Income Taxes entry screen, which has one income box and four
 * filing-status radio buttons. The main button first places the refusal band under the status
 * labels. Then twoScreenPress computes the tax from the box and the choice and keeps the result
 * for the results screen.
 */
#include "calc/planning/taxes_screens.h"

#include "calc/planning/planning_shared_screens.h"
#include "calc/planning/taxes_results.h"
#include "input/setup.h"
#include "window/main_window.h"

void setUpTaxes(MainWindow& w) {
  setUpBoxColumn(w,
                 {"This program calculates your federal income taxes, average tax rate, and marginal",
                  "tax rate using the 2021 tax schedule."},
                 30, 1);
  for (Int64 i = 0; i < kFilingStatuses; ++i) {
    // Two columns 240 pixels apart and two rows 30 apart: statuses 0 and 1 on the first row, 2 and
    // 3 on the second, with status 0 selected.
    placeChoiceButton(w, i, 40 + 240 * (i % 2), w.gMinY + 60 + 30 * (i / 2), i == 0);
  }
  // Matches the button placed selected.
  w.gChoice = 0;
  // Sets gMaxY now, so that a press before any paint already finds the band.
  placeTaxesWarningLine(w);
}

void taxesPress(MainWindow& w) {
  // The band of a refusal lies under the labels, whatever another screen
  // left in gMaxY.
  if (w.gWindow == EntryScreen) placeTaxesWarningLine(w);
  // Computes from box 1 and gChoice, and computeAndKeep is given TaxState::result as the place to
  // keep it.
  auto compute = [](MainWindow& m) {
    return computeAndKeep(m, [&m] { return computeTax(taxEntries(m)); }, &TaxState::result);
  };
  twoScreenPress(w, {.compute = compute, .heading = assumptionsHeading(), .radioButtons = kFilingStatuses});
}

void taxesRadio(MainWindow& w, Int64 index) {
  // An index outside 0..3 leaves the choice as it was.
  if (index >= 0 && index < kFilingStatuses) w.gChoice = index;
}
