/*
 * Drives the Annuities calculator from screen to screen. A press on the entry screen values the
 * entries, stores the Annuity in AnnuityState and lays out the results screen. From there a press
 * opens the table of count rows, and from the table a press returns to results. ColorButton 0 is
 * shown only on the results screen, where it leads back to the boxes.
 */
#include "calc/cashflow/annuity_screens.h"

#include "calc/cashflow/annuity_results.h"
#include "calc/common/duration_note.h"
#include "calc/common/period_word.h"
#include "flow/compute_step.h"
#include "flow/data_return.h"
#include "flow/screen_switch.h"
#include "input/boxes.h"
#include "input/setup.h"
#include "render/number_format.h"
#include "render/text_draw.h"
#include "window/main_window.h"

namespace {

void pressOnEntry(MainWindow& w) {
  const auto annuity = computeStep(w, [&w] { return valueAnnuity(annuityEntries(w)); }, w.gMaxY + 10);
  if (!annuity) return;
  // Stored before any switch, because the results painter, the table and the next press all read
  // this copy.
  w.calculator.get<AnnuityState>().annuity = *annuity;
  const HeadingBlock heading{
      .block = 2,
      .after = 1,
      .fragments = {"The present value and future value of an annuity that pays a specified",
                    "amount each period, beginning at the end of the current period:"}};
  // Laid out here, then placed under the duration note.
  const HeadingBlock tableAdvice{.block = 3,
                                 .after = 2,
                                 .fragments = {"If you want to see a table showing the growing value of this",
                                               "annuity over time, click the Table button."},
                                 .firstY = 100,
                                 .paraLeft = 20};
  switchToResults(w, {.screen = kAnnuityResultsScreen, .headings = {heading, tableAdvice}, .caption = "Table"});
  w.controls.colorButton[0].visible = true;
  // The duration note under the duration, one line every 15 pixels, and the
  // Table button's advice 30 pixels under the note.
  const Int64 noteBottom = placeDurationNote(w, annuityFirstResultLine(w) + 210);
  placeTextBlock(w, 3, noteBottom + 30);
}

void pressOnResults(MainWindow& w) {
  const Annuity& a = w.calculator.get<AnnuityState>().annuity;
  // The table's heading, worded from the stored annuity's payment, count, period word and rate.
  const HeadingBlock heading{.block = 5,
                             .after = 3,
                             .fragments = {"The future value of a $" + formatNumber(a.payment, 2) + " annuity with " +
                                               numberText(a.count) + " " + periodWord(a.perYear) + "payments,",
                                           "at a " + formatNumber(a.ratePercent, 2) + "% interest rate:"},
                             .left = 20,
                             .rightInset = 20,
                             .firstY = 24,
                             .paraLeft = 20};
  // The table has one row per payment, and the main button then reads "Results".
  enterTableScreen(w, heading, a.count, "Results");
  w.controls.colorButton[0].visible = false;
}

void pressOnTable(MainWindow& w) {
  // Back to results, with the main button reading "Table" again.
  leaveTableScreen(w, kAnnuityResultsScreen, "Table");
  w.controls.colorButton[0].visible = true;
}

}  // namespace

// Reads block 2's last line, so it gives the right place only after the switch to results has laid
// that block out.
Int64 annuityFirstResultLine(const MainWindow& w) { return w.gY(w.gLast(2)) + 30; }

void setUpAnnuities(MainWindow& w) {
  setUpBoxColumn(w,
                 {"This program calculates the present value and future value of an annuity that pays",
                  "either a constant amount each period or an amount that grows at a constant rate,",
                  "beginning at the end of the current period; for example, beginning one year from today",
                  "either $1,000 a year or $1,000 the first year and 5% more each year thereafter.  (The",
                  " Amortized Loan program can be used to analyze some other features of constant annuities.)"},
                 17, 5);
  // Payment (of any sign), growth, payments a year, their number, rate.
  declareBoxes(w, BoxNumbers::Signed, {1, 2, 5});
  declareBoxes(w, BoxNumbers::WholeCounts, {3, 4});
}

void annuitiesPress(MainWindow& w) {
  if (w.gWindow == EntryScreen) {
    pressOnEntry(w);
  } else if (w.gWindow == kAnnuityResultsScreen) {
    pressOnResults(w);
  } else if (w.gWindow == TableScreen) {
    pressOnTable(w);
  }
}

void annuitiesExtraButton(MainWindow& w, Int64 index) {
  // Any other button, or any other screen, does nothing.
  if (index != 0 || w.gWindow != kAnnuityResultsScreen) return;
  returnToEntry(w, 1, 0);  // no radio buttons to show again
}
