/*
 * Lays out and runs the Implicit Return entry screen. setUpImplicitReturn sizes a grid of m
 * columns, each with four date boxes over four amount boxes, adds one price box below, and stores
 * m in ImplicitReturnState. implicitReturnPress reads that m to collect 4m entries, searches for
 * the rates, charts the present-value profile, and switches to results. On the results screen, the
 * same press starts over, so setup must have run before any press.
 */
#include "calc/cashflow/irr_screens.h"

#include <string>

#include "calc/cashflow/cash_flow_grid.h"
#include "calc/cashflow/irr_profile.h"
#include "calc/cashflow/irr_results.h"
#include "flow/compute_step.h"
#include "flow/screen_switch.h"
#include "input/boxes.h"
#include "input/setup.h"
#include "render/number_format.h"
#include "window/main_window.h"
#include "window/snapshot.h"

namespace {

constexpr Int64 kColumnWidth = 90;
constexpr Int64 kFieldLength = 10;
constexpr Int64 kRowPairs = 4;

}  // namespace

void setUpImplicitReturn(MainWindow& w) {
  w.gHeight = w.controls.editBox.height + 3;
  w.gWidth = kColumnWidth;
  // A window too narrow for a column still gets one.
  const Int64 m = countThatFits(w.width() - kGridLeft - 30, w.gWidth, kMaxReturnRows);
  // Kept in the state so that the press reads back the same number of entries the grid was laid
  // out for.
  w.calculator.get<ImplicitReturnState>().columns = m;
  w.graphModule.gNumBoxes = 8 * m + 1;

  w.gMsg(1) = "This program calculates the implicit (or internal) rate of return such that the present value";
  w.gMsg(2) = "of a cash flow consisting of up to " + numberText(kRowPairs * m) +
              " payments or receipts is equal to the current price.  ";
  w.gMsg(3) = "(Use the Annuities or Loan program for a constant cash flow, the Bond program for a constant";
  w.gMsg(4) = "cash flow plus a final lump-sum payment, or the Stock program for a growing cash flow).";
  description(w, 4);

  w.gMinY = w.gY(w.gLast(1)) + 17;
  for (Int64 c = 1; c <= m; ++c) {
    const Int64 x = (c - 1) * w.gWidth + kGridLeft;
    for (Int64 r = 0; r < kRowPairs; ++r) {
      // Dates take numbers 1..4m and amounts 4m+1..8m, row pair by row pair; with m = 2, column 1
      // holds dates 1, 3, 5, 7 and amounts 9, 11, 13, 15.
      const Int64 date = r * m + c;
      const Int64 amount = (kRowPairs + r) * m + c;
      w.gBoxLeft(date) = x;
      w.gBoxTop(date) = w.gMinY + 50 * r;
      w.gBoxLeft(amount) = x;
      w.gBoxTop(amount) = w.gBoxTop(date) + w.gHeight;
    }
  }
  // Box 8m+1, placed under box 8m, which is the last amount of the last column.
  const Int64 price = w.graphModule.gNumBoxes;
  w.gBoxLeft(price) = w.gBoxLeft(price - 1);
  w.gBoxTop(price) = w.gBoxTop(price - 1) + w.gHeight + 30;
  // The bottom of the price box; the press places its computing message 20 below it.
  w.gMaxY = w.gBoxTop(price) + w.gHeight;

  openGrid(w, m, kFieldLength);
}

void implicitReturnPress(MainWindow& w) {
  if (w.gWindow == EntryScreen) {
    ImplicitReturnState& state = w.calculator.get<ImplicitReturnState>();
    const Int64 flows = kRowPairs * state.columns;
    const auto found =
        computeStep(w, [&w, flows] { return findImplicitReturn(implicitReturnEntries(w, flows)); }, w.gMaxY + 20);
    // With no result, the screen stays as it is.
    if (!found) return;
    state.found = *found;
    state.profilePoints =
        chartPresentValueProfile(w.graphModule, *found, profileChartBox(w.width(), w.height(), false));
    switchToResults(w, {.screen = kIrrResultsScreen, .caption = "Data"});
  } else if (w.gWindow == kIrrResultsScreen) {
    doAgain(w);
  }
}
