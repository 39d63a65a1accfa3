/*
 * Sets up the Retirement Planner's ten-box entry screen and drives its main button through three
 * screens: entry, table and graph. From the entry screen a press checks and projects the boxes,
 * keeps the projection in the calculator state, writes both charts and opens the table. Later
 * presses only switch between table and graph, so both read the charts and projection written by
 * that entry press.
 */
#include "calc/planning/retirement_chart.h"
#include "calc/planning/retirement_results.h"
#include "calc/planning/retirement_screens.h"
#include "flow/compute_step.h"
#include "flow/screen_switch.h"
#include "input/boxes.h"
#include "input/setup.h"
#include "window/main_window.h"

namespace {

void pressOnEntry(MainWindow& w) {
  // When the entries are refused or the projection is too large, computeAndKeep returns false, and
  // nothing below runs: no chart is written and the screen does not change.
  if (!computeAndKeep(w, [&w] { return projectRetirement(retirementEntries(w)); }, &RetirementState::projection)) {
    return;
  }
  const RetirementProjection& projection = w.calculator.get<RetirementState>().projection;
  // Charts are written once, at the window's size at this press; the graph screen only draws them.
  chartRetirement(w.graphModule, projection, w.width(), w.height());
  const HeadingBlock heading{
      .fragments = {"Here, at various ages, are your annual income, annual spending, and wealth:"},
      .left = 20,
      .rightInset = 20,
      .paraLeft = 20};
  switchToResults(w, {.screen = kRetirementTable,
                      .headings = {heading},
                      .caption = "Graph",
                      .tableRows = projection.count});
  w.controls.colorButton[0].visible = true;
}

}  // namespace

void setUpRetirement(MainWindow& w) {
  setUpBoxColumn(w,
                 {"This program projects your lifetime wealth, based on assumptions about your current",
                  "wealth, lifetime income and spending, age, and rate of return on your assets.  If you want the",
                  "results to be in terms of today's dollars, enter the growth rates and rates of return as real",
                  "values: nominal rates minus the rate of inflation. For example, if you expect the rate of increase",
                  "in your after-tax salary and spending to equal the rate of inflation, enter 0 in these boxes.  "
                  "If you",
                  "expect the rate of inflation to be 3% and to earn a 7% rate of return, enter 4 in that box."},
                 20, 10);
  // Wealth (of any sign), income, spending, three growth rates, three ages,
  // return.
  declareBoxes(w, BoxNumbers::Signed, {1, 4, 5, 6, 10});
  // The three ages take whole counts only.
  declareBoxes(w, BoxNumbers::WholeCounts, {7, 8, 9});
}

void retirementPress(MainWindow& w) {
  if (w.gWindow == EntryScreen) {
    pressOnEntry(w);
  } else if (w.gWindow == kRetirementTable) {
    leaveTableScreen(w, kRetirementGraph, "Table");
  } else if (w.gWindow == kRetirementGraph) {
    // The table comes back at the page it showed: the scroll bar kept its
    // place, height, maximum and value while it was hidden.
    switchView(w, kRetirementTable, "Graph");
    // The scroll bar comes back only when the projection has more years than gNumLines, the lines
    // the table shows.
    if (w.gNumLines < w.calculator.get<RetirementState>().projection.count) w.controls.resultsScrollBar.visible = true;
  }
}
