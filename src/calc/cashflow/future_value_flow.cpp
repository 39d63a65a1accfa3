/*
 * Sets up the Present/Future Value screen, runs its main button and picks its help key. Set-up
 * fits the column count to the window width and stores it in FutureValueState. It then writes the
 * description and places 2n + 2 boxes: n dates, n amounts, the rate and the valuation date.
 * openGrid then opens them. Press reads that stored count, so set-up must come first. Press keeps
 * an accepted result in state.shown or clears it on refusal, and the help key is chosen from
 * state.shown.
 */
#include "calc/cashflow/future_value_screens.h"

#include <optional>
#include <string>

#include "calc/cashflow/cash_flow_grid.h"
#include "calc/cashflow/future_value_results.h"
#include "flow/compute_step.h"
#include "input/boxes.h"
#include "input/setup.h"
#include "render/number_format.h"
#include "render/text_layout.h"
#include "window/host.h"
#include "window/main_window.h"
#include "window/snapshot.h"

namespace {

// Pixel width of each table column, so n columns span 45 n pixels from kGridLeft.
constexpr Int64 kColumnWidth = 45;
// Each box accepts at most 5 characters.
constexpr Int64 kFieldLength = 5;

}  // namespace

void setUpFutureValue(MainWindow& w) {
  w.gHeight = w.controls.editBox.height + 3;
  w.gWidth = kColumnWidth;
  // A window too narrow for a column still gets one.
  const Int64 n = countThatFits(w.width() - kGridLeft - 20, w.gWidth, kMaxDatedFlows);
  FutureValueState& state = w.calculator.get<FutureValueState>();
  state.columns = n;
  // A fresh set-up shows no earlier result.
  state.shown.reset();

  w.gMsg(1) = "This program calculates the present (or future) value of a cash flow consisting";
  w.gMsg(2) = "of up to " + numberText(n) + " payments or receipts made at different times.  (Use the Annuities";
  w.gMsg(3) = "or Loan program for a constant cash flow, the Bond program for a constant cash flow";
  w.gMsg(4) = "plus a final lump-sum payment, or the Stock program for a growing cash flow).";
  w.gMsg(5) =
      std::string(1, kParagraph) + "Enter the timing and size of the cash flow in the table; for example, if you";
  w.gMsg(6) = "want the future value of $1 (or $1 million) invested today for 50 years at a 10% interest rate,";
  w.gMsg(7) = "enter 0 and1 in the table and enter 10 and 50 in the bottom two boxes (the answer is $117.39).";
  description(w, 7);

  // Box numbering example with n = 10: boxes 1..10 hold the dates, 11..20 the amounts, 21 the rate
  // and 22 the valuation date.
  w.graphModule.gNumBoxes = 2 * n + 2;
  // The table's top is 30 pixels below the last description line. Paint uses the same offset for
  // its prompts, so the prompts line up with the boxes.
  w.gMinY = w.gY(w.gLast(1)) + 30;
  for (Int64 i = 1; i <= n; ++i) {
    w.gBoxLeft(i) = (i - 1) * w.gWidth + kGridLeft;
    w.gBoxTop(i) = w.gMinY;
    w.gBoxLeft(n + i) = w.gBoxLeft(i);
    w.gBoxTop(n + i) = w.gMinY + 50;
  }
  // The rate and date boxes sit under the last table column, 95 and 125 pixels below the table's
  // top.
  w.gBoxLeft(2 * n + 1) = w.gBoxLeft(n);
  w.gBoxTop(2 * n + 1) = w.gMinY + 95;
  w.gBoxLeft(2 * n + 2) = w.gBoxLeft(n);
  w.gBoxTop(2 * n + 2) = w.gMinY + 125;
  // Everything drawn after the table (results, warning, refresh band) is placed relative to this
  // bottom edge.
  w.gMaxY = w.gBoxTop(2 * n + 2) + w.gHeight;

  // Comes after the loop because openGrid requires the boxes' places to be set already.
  openGrid(w, n, kFieldLength);
}

void futureValuePress(MainWindow& w) {
  FutureValueState& state = w.calculator.get<FutureValueState>();
  const Int64 n = state.columns;
  const auto value = computeStep(w, [&w, n] { return valueCashFlow(futureValueEntries(w, n)); }, w.gMaxY + 20);
  if (!value) {
    // The earlier result lines go too, not only the warning band: the band
    // from above the present value's line to below the second line's descent.
    state.shown.reset();
    // Clears the band from gMaxY + 15, 45 pixels tall. The result lines (baselines at +30 and +50)
    // and the warning (+40) are drawn inside it.
    w.host->refreshRect(0, w.gMaxY + 15, w.width(), 45);
    return;
  }
  state.shown = *value;
  doAgain(w);
  w.gPrint = 1;
}

Int64 futureValueHelpScreen(const MainWindow& w) {
  const std::optional<CashFlowValue>& shown = w.calculator.get<FutureValueState>().shown;
  if (!shown) return kNoValuesShown;
  // A date of exactly 0 (-0 too) values the flow today; any other is a date
  // to value it at.
  return shown->valuationYears == 0 ? kValuesShownToday : kValuesShownAtDate;
}
