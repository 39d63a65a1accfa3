/*
 * Drives the amortized-loan calculator through the entry, results and table screens with one main
 * button. A press on entry solves the loan, writes the solved attribute into its box and shows the
 * results. A press on results walks the schedule and either opens the table or, when it cannot be
 * listed, warns under the hints. A press on the table goes back to results. Each arrival on
 * results re-places the duration note and the hints with placeLoanNotes, since their positions
 * follow the note's bottom.
 */
#include <string>

#include "calc/loans/amortization_schedule.h"
#include "calc/common/duration_note.h"
#include "calc/loans/amortized_results.h"
#include "calc/loans/amortized_screens.h"
#include "flow/compute_step.h"
#include "flow/screen_switch.h"
#include "input/boxes.h"
#include "input/buttons.h"
#include "input/setup.h"
#include "render/number_format.h"
#include "render/text_draw.h"
#include "window/main_window.h"

namespace {

HeadingBlock resultsBlock(Int64 block, std::vector<std::string> fragments) {
  // Each heading block follows the one before it. Block 2, the first, gets firstY 32 and the
  // others 20.
  return {.block = block, .after = block - 1, .fragments = std::move(fragments), .firstY = block == 2 ? 32 : 20};
}

// The results screen's lower half follows the duration line: the duration
// note, then (on screen only) the early-repayment hint (block 3) and the
// Table hint (block 4), each 40 pixels below what precedes it. Placed by the
// handlers that show the screen.
void placeLoanNotes(MainWindow& w) {
  // The note is placed 155 below block 2's last line. Its returned bottom anchors the hints, so
  // they move with however far the note reaches.
  const Int64 noteBottom = placeDurationNote(w, w.gY(w.gLast(2)) + 155);
  // When printing, the layout stops after the note, and the button hints are left out.
  if (w.gPrinting == 1) return;
  const Int64 y3 = placeTextBlock(w, 3, noteBottom + 40);
  placeTextBlock(w, 4, y3 + 40);
}

void pressOnEntry(MainWindow& w) {
  // The warning band lies under the boxes.
  const auto loan = computeStep(w, [&w] { return solveLoan(loanEntries(w)); }, w.gY(w.gLast(1)) + 180);
  // On a refusal nothing below runs, so the stored loan and the screen stay as they were.
  if (!loan) return;
  AmortizedState& state = w.calculator.get<AmortizedState>();
  state.loan = *loan;
  // The flag is set only by a results press whose schedule cannot be listed, so a newly solved
  // loan starts without it.
  state.tableWarning = false;
  // Boxes count from 1 and the choice buttons from 0. The + 1 puts the solved value in the box of
  // the chosen attribute.
  writeSolvedBox(w, loan->solved + 1, loan->solvedValue());
  // Blocks 3 and 4 are moved under the results by placeLoanNotes.
  switchToResults(
      w, {.screen = kLoanResultsScreen,
          .headings = {resultsBlock(2, {"A conventional amortized loan (or other constant cash flow) has",
                                        "several numerical attributes.  For the loan that you analyzed,"}),
                       resultsBlock(3, {"If you want to see how increased monthly payments will repay the loan "
                                        "early, click the Data",
                                        "button to return to the previous window.  Then click the radio button for "
                                        "the total number",
                                        "of payments and enter a larger amount in the box for the size of the "
                                        "monthly payment."}),
                       resultsBlock(4, {"If you want to see a table showing the periodic interest payments,",
                                        "principal payments, and unpaid balance, click the Table button."})},
          .caption = "Table"});
  // This must follow switchToResults, because the note's position is read from block 2 as just
  // laid out.
  placeLoanNotes(w);
  // The five attribute choice buttons belong to entry only.
  setChoiceButtonsVisible(w, 0, 4, false);
  w.controls.colorButton[0].visible = true;
}

// Why a schedule is not listed ("" when it is).
std::string unlistedReason(ScheduleListing listing) {
  switch (listing) {
    case ScheduleListing::TooLong:
      return "This loan has more than " + formatNumber(static_cast<double>(kMaxListedPayments), 0) +
             " payments: too many to list in a table.";
    case ScheduleListing::TooLarge:
      return "The amounts of this loan are too large to list in a table.";
    case ScheduleListing::NoRate:
      return "The rate or the payments per year of this loan cannot be used in a table.";
    default:
      return "";
  }
}

void pressOnResults(MainWindow& w) {
  AmortizedState& state = w.calculator.get<AmortizedState>();
  // The table's paint lists the schedule walked here, once for every table.
  const AmortizationWalk& walk = state.walk.emplace(state.loan.terms);
  if (const std::string reason = unlistedReason(walk.listing()); !reason.empty()) {
    // The results stay; the warning is drawn under the hints.
    state.tableWarning = true;
    w.gWarning = reason;
    placeLoanNotes(w);
    refreshWarningBand(w, tableWarningBaseline(w) - 15);  // the band around the warning
    return;
  }
  const LoanTerms& loan = state.loan.terms;
  const HeadingBlock table{.block = 5,
                           .after = 4,
                           .fragments = {"A " + dollarText(loan.amount) + " loan at a " + formatNumber(loan.rate, 2) +
                                             "% annual percentage rate,",
                                         "repaid in " + numberText(loan.payments) + " " + state.loan.periodWord +
                                             "installments:"},
                           .left = 10,
                           .rightInset = 10,
                           .firstY = 24};
  // The table gets loan.payments + 1 rows, one per payment plus the totals row, matching
  // SchedulePage's n + 1. The caption becomes Results.
  enterTableScreen(w, table, loan.payments + 1, "Results");
}

void pressOnTable(MainWindow& w) {
  // Back on results the caption is Table again, and the notes are placed for the results layout.
  leaveTableScreen(w, kLoanResultsScreen, "Table");
  placeLoanNotes(w);
}

}  // namespace

void setUpAmortized(MainWindow& w) {
  setUpBoxColumn(w,
                 {"This program calculates the periodic payments and other attributes",
                  "of conventional amortized loans (and other constant cash flows).  These",
                  "loans have five attributes.  Please select the attribute you want",
                  "calculated, and enter numerical values for the other four attributes:"},
                 30, 5);
  // Box 5 is the payment. It starts hidden because the payment is the attribute chosen at first.
  w.gBoxVisible(5) = 0;
  // Five choice buttons, one per attribute, are placed 30 apart from gMinY, with the payment's
  // selected.
  for (Int64 i = 0; i <= 4; ++i) placeChoiceButton(w, i, 30, w.gMinY + 30 * i, i == kSolvePayment);
  w.gChoice = kSolvePayment;
  // Amount, rate, payments a year, their number, payment.
  declareBoxes(w, BoxNumbers::Signed, {2});
  declareBoxes(w, BoxNumbers::WholeCounts, {3, 4});
}

void amortizedPress(MainWindow& w) {
  // What the one main button does depends on the screen shown. A press on any other screen does
  // nothing.
  if (w.gWindow == EntryScreen) {
    pressOnEntry(w);
  } else if (w.gWindow == kLoanResultsScreen) {
    pressOnResults(w);
  } else if (w.gWindow == TableScreen) {
    pressOnTable(w);
  }
}

// This is 35 below the last line of block 4, the Table hint, whose place placeLoanNotes sets.
Int64 tableWarningBaseline(const MainWindow& w) { return w.gY(w.gLast(4)) + 35; }
