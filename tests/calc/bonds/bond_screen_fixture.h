#pragma once
// The Bonds screen fixture: a bond priced or its yield found as a user types it.

#include "calc/bonds/bond_results.h"
#include "support/screen_fixture.h"

class BondScreens : public CalculatorScreens {
 protected:
  BondScreens() : CalculatorScreens("Bonds") {}

  // What the calculator keeps: the bond of the last accepted press, the
  // reinvestment rate and the table's future value.
  BondsState& state() { return w().calculator.get<BondsState>(); }

  // The price solved (the default): boxes 1 to 5.
  void priceBond(const char* m, const char* n, const char* c, const char* f, const char* yield) {
    fill({{1, m}, {2, n}, {3, c}, {4, f}, {5, yield}});
    press();
  }
  // The yield solved: radio button 0, then boxes 1 to 4 and 6.
  void yieldBond(const char* m, const char* n, const char* c, const char* f, const char* price) {
    choiceButtonClicked(p.w, 0);
    fill({{1, m}, {2, n}, {3, c}, {4, f}, {6, price}});
    press();
  }
};
