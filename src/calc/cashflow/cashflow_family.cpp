#include "calc/cashflow/cashflow_family.h"

#include "calc/cashflow/annuity_results.h"
#include "calc/cashflow/annuity_screens.h"
#include "calc/cashflow/future_value_results.h"
#include "calc/cashflow/future_value_screens.h"
#include "calc/cashflow/irr_results.h"
#include "calc/cashflow/irr_screens.h"
#include "window/screen_table.h"

void registerCashflowFamily() {
  registerCalculator(kFutureValueCode, {.menu = CalculatorMenu::Valuation,
                                        .menuPlace = 10,
                                        .itemName = "FutureValue",
                                        .itemText = "Present/Future Value",
                                        .title = "Present Value",
                                        .help = futureValueHelp(),
                                        .setUp = setUpFutureValue,
                                        .paint = paintFutureValue,
                                        .press = futureValuePress,
                                        .helpScreen = futureValueHelpScreen,
                                        .makeState = makeState<FutureValueState>});
  registerCalculator(kImplicitReturnCode, {.menu = CalculatorMenu::Valuation,
                                           .menuPlace = 20,
                                           .itemName = "IRR",
                                           .itemText = "Implicit Return",
                                           .title = "Implicit Rate of Return",
                                           .help = implicitReturnHelp(),
                                           .setUp = setUpImplicitReturn,
                                           .paint = paintIRR,
                                           .press = implicitReturnPress,
                                           .makeState = makeState<ImplicitReturnState>});
  registerCalculator(kAnnuitiesCode, {.menu = CalculatorMenu::Valuation,
                                      .menuPlace = 30,
                                      .itemName = "Annuities",
                                      .itemText = "Annuities",
                                      .title = "Annuities",
                                      .help = annuitiesHelp(),
                                      .setUp = setUpAnnuities,
                                      .paint = paintAnnuities,
                                      .press = annuitiesPress,
                                      .extraButton = annuitiesExtraButton,
                                      .makeState = makeState<AnnuityState>});
}
