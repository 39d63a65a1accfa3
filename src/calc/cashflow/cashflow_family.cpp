#include "calc/cashflow/cashflow_family.h"

#include "calc/cashflow/annuity_screens.h"
#include "calc/cashflow/future_value_screens.h"
#include "calc/cashflow/irr_screens.h"
#include "window/screen_table.h"

void registerCashflowFamily() {
  CalculatorEntry futureValue;
  futureValue.setUp = setUpFutureValue;
  futureValue.paint = paintFutureValue;
  futureValue.press = futureValuePress;
  registerCalculator(kFutureValueCode, futureValue);

  CalculatorEntry implicitReturn;
  implicitReturn.setUp = setUpImplicitReturn;
  implicitReturn.paint = paintIRR;
  implicitReturn.press = implicitReturnPress;
  implicitReturn.chartOverlay = implicitReturnChartOverlay;
  registerCalculator(kImplicitReturnCode, implicitReturn);

  CalculatorEntry annuities;
  annuities.setUp = setUpAnnuities;
  annuities.paint = paintAnnuities;
  annuities.press = annuitiesPress;
  annuities.extraButton = annuitiesExtraButton;
  registerCalculator(kAnnuitiesCode, annuities);
}
