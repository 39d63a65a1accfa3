#include "calc/planning/buy_lease_results.h"
#include "calc/planning/buy_lease_screens.h"
#include "flow/compute_step.h"
#include "flow/screen_switch.h"
#include "input/setup.h"
#include "window/main_window.h"
#include "window/snapshot.h"

namespace {

void pressOnEntry(MainWindow& w) {
  const auto lease = computeStep(w, [&w] { return analyzeLease(leaseEntries(w)); }, w.gMaxY + 10);
  if (!lease) return;
  w.calculator.get<BuyLeaseState>().lease = *lease;
  w.controls.editBox.visible = false;
  w.controls.editBoxFocused = false;
  const HeadingBlock heading{
      .block = 2,
      .after = 1,
      .fragments = {"Here is the implicit interest rate you will be paying with the lease.  If this interest rate is "
                    "higher than",
                    "the prevailing interest rate on a car loan of comparable length, you are better off with a car "
                    "loan; if it is",
                    "higher than the rate of return you can earn on your investments, you are better off paying cash "
                    "for the car."},
      .left = 30,
      .rightInset = 30,
      .firstY = 32,
      .lineHeight = 15,
      .paraLeft = 50};
  switchToResults(w, {.screen = kBuyLeaseResults, .headings = {heading}, .caption = "Data"});
}

}  // namespace

void setUpBuyLease(MainWindow& w) {
  setUpBoxColumn(w,
                 {"This program calculates the implicit interest rate on a car lease, assuming that you pay",
                  "for insurance, repairs, maintenance, and other operating expenses, whether you buy or lease.",
                  "We also assume that whatever options you have for keeping or disposing of the car at the end",
                  "of the lease would also be available if you bought the car.  (If, however, you can sell the car",
                  "at a higher price if it is leased, then reduce the final residual payment by this price "
                  "difference.)"},
                 20, 6);
}

void buyLeasePress(MainWindow& w) {
  if (w.gWindow == EntryScreen) {
    pressOnEntry(w);
  } else if (w.gWindow == kBuyLeaseResults) {
    doAgain(w);
  }
}
