/*
 * Wires Loan Shopper into the main window. setUpLoanShop lays out the intro text and the six entry
 * boxes. loanShopPress runs the two-screen press, whose compute step reads the boxes, builds the
 * horizon table with shopLoan and keeps it in LoanShopState for the results screen.
 */
#include "calc/loans/loan_shop_results.h"
#include "calc/loans/loan_shop_screens.h"
#include "flow/compute_step.h"
#include "flow/screen_switch.h"
#include "input/boxes.h"
#include "input/setup.h"
#include "window/main_window.h"

void setUpLoanShop(MainWindow& w) {
  setUpBoxColumn(w,
                 {"This program calculates the implicit loan rate (on a mortgage, for example) based on information",
                  "about the loan rate, fees, and prepayment penalties, using different possible assumptions about",
                  "the timing of the prepayment of the loan before it matures."},
                 20, 6);
  // Amount, rate, years, payments a year (its whole part taken), fees and
  // penalty (both of any sign).
  declareBoxes(w, BoxNumbers::Signed, {2, 5, 6});
}

void loanShopPress(MainWindow& w) {
  const auto compute = [](MainWindow& m) {
    // Where computeAndKeep reports failure, false goes back to twoScreenPress and the edit box is
    // left as it was; only a kept table hides it for the results screen.
    if (!computeAndKeep(m, [&m] { return shopLoan(loanShopEntries(m)); }, &LoanShopState::table)) return false;
    m.controls.editBox.visible = false;
    return true;
  };
  twoScreenPress(w, {.compute = compute,
                     .heading = {.fragments = {"Here, for different horizons, are the annual loan payments, "
                                               "loan balance (before penalty),",
                                               "and implicit annual loan rate taking into account any initial "
                                               "fees and final penalties:"},
                                 .left = 20,
                                 .rightInset = 20,
                                 .paraLeft = 20}});
}
