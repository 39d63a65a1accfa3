#pragma once
// What Bonds keeps between events: the bond of the last accepted press and
// the reinvestment rate last typed on its results screen.

#include "calc/bonds/bond_results.h"
#include "window/calculator_state.h"

struct BondsState : CalculatorState {
  BondValuation bond;
  // Annual percent, rounded to hundredths; offered back in the rate field.
  double reinvestPercent = 0;
};
