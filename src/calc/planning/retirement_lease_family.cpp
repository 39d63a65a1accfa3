/*
 * Fills two entries of the per-code calculator table. The Retirement Planner gets set-up, paint,
 * main button, extra button and chart overlay; Buy or Lease a Car? gets only set-up, paint and
 * main button.
 */
#include "calc/planning/retirement_lease_family.h"

#include "calc/planning/buy_lease_screens.h"
#include "calc/planning/retirement_screens.h"
#include "window/screen_table.h"

void registerRetirementAndLease() {
  CalculatorEntry retirement;
  retirement.setUp = setUpRetirement;
  retirement.paint = paintRetirement;
  retirement.press = retirementPress;
  retirement.extraButton = retirementExtraButton;
  retirement.chartOverlay = retirementChartOverlay;
  registerCalculator(kRetirementCode, retirement);

  CalculatorEntry lease;
  lease.setUp = setUpBuyLease;
  lease.paint = paintBuyLease;
  lease.press = buyLeasePress;
  registerCalculator(kBuyLeaseCode, lease);
}
