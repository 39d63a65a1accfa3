/*
 * Sets up the Buy or Lease entry screen and runs its main button. The set-up lays out the boxes
 * under the introduction and marks which take signed numbers and which whole counts. The press
 * hands twoScreenPress a compute step, which analyzes the entries, keeps the result in
 * BuyLeaseState::lease and hides the edit box, together with the heading placed above the results.
 */
#include "calc/planning/buy_lease_results.h"
#include "calc/planning/buy_lease_screens.h"
#include "calc/planning/planning_shared_screens.h"
#include "input/boxes.h"
#include "input/setup.h"
#include "window/main_window.h"

void setUpBuyLease(MainWindow& w) {
  setUpBoxColumn(w,
                 {"This program calculates the implicit interest rate on a car lease, assuming that you pay",
                  "for insurance, repairs, maintenance, and other operating expenses, whether you buy or lease.",
                  "We also assume that whatever options you have for keeping or disposing of the car at the end",
                  "of the lease would also be available if you bought the car.  (If, however, you can sell the car",
                  "at a higher price if it is leased, then reduce the final residual payment by this price "
                  "difference.)"},
                 20, 6);
  // Price, immediate payment, payments a year, their number, payment and
  // residual (both of any sign).
  declareBoxes(w, BoxNumbers::Signed, {2, 5, 6});
  // Boxes 3 and 4 count payments, so they take whole numbers; box 1, the price, gets neither
  // declaration.
  declareBoxes(w, BoxNumbers::WholeCounts, {3, 4});
}

void buyLeasePress(MainWindow& w) {
  const auto compute = [](MainWindow& m) {
    // When computeAndKeep fails, the step returns false before the edit box is touched.
    if (!computeAndKeep(m, [&m] { return analyzeLease(leaseEntries(m)); }, &BuyLeaseState::lease)) return false;
    // The edit box and its focus are cleared only after a successful compute.
    m.controls.editBox.visible = false;
    m.controls.editBoxFocused = false;
    return true;
  };
  // The heading is given as three fragments, its lines of text.
  twoScreenPress(w, {.compute = compute,
                    .heading = {.fragments = {"Here is the implicit interest rate you will be paying with the lease.  "
                                              "If this interest rate is higher than",
                                              "the prevailing interest rate on a car loan of comparable length, you "
                                              "are better off with a car loan; if it is",
                                              "higher than the rate of return you can earn on your investments, you "
                                              "are better off paying cash for the car."}}});
}
