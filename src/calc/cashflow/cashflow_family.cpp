#include "calc/cashflow/cashflow_family.h"

#include "calc/cashflow/annuity_results.h"
#include "calc/cashflow/annuity_screens.h"
#include "calc/cashflow/future_value_results.h"
#include "calc/cashflow/future_value_screens.h"
#include "calc/cashflow/irr_results.h"
#include "calc/cashflow/irr_screens.h"
#include "window/screen_table.h"

void registerCashflowFamily() {
  registerCalculator(kFutureValueCode, {.setUp = setUpFutureValue, .paint = paintFutureValue,
                                        .press = futureValuePress, .helpScreen = futureValueHelpScreen,
                                        .makeState = makeState<FutureValueState>});
  registerCalculator(kImplicitReturnCode,
                     {.setUp = setUpImplicitReturn, .paint = paintIRR, .press = implicitReturnPress,
                      .makeState = makeState<ImplicitReturnState>});
  registerCalculator(kAnnuitiesCode, {.setUp = setUpAnnuities, .paint = paintAnnuities, .press = annuitiesPress,
                                      .extraButton = annuitiesExtraButton, .makeState = makeState<AnnuityState>});
}
