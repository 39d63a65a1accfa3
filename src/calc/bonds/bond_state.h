#pragma once
// What Bonds keeps between events: the bond of the last accepted press, the
// reinvestment rate last typed on its results screen, and the horizon table's
// future value of the coupons at that rate.

#include "calc/bonds/bond_results.h"
#include "window/calculator_state.h"

struct BondsState : CalculatorState {
  BondValuation bond;
  // Annual percent, rounded to hundredths; offered back in the rate field.
  double reinvestPercent = 0;
  // All coupons reinvested at that rate until maturity (the table's last row).
  double futureValue = 0;
};
