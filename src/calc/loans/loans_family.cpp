#include "calc/loans/loans_family.h"

#include "calc/loans/amortized_results.h"
#include "calc/loans/amortized_screens.h"
#include "calc/loans/loan_shop_results.h"
#include "calc/loans/loan_shop_screens.h"
#include "window/screen_table.h"

void registerLoansFamily() {
  registerCalculator(kAmortizedCode, {.setUp = setUpAmortized, .paint = paintAmortized, .press = amortizedPress,
                                      .radio = amortizedRadio, .extraButton = amortizedExtraButton,
                                      .makeState = makeState<AmortizedState>, .boxWidth = 100, .fieldLength = 10});
  registerCalculator(kLoanShopCode, {.setUp = setUpLoanShop, .paint = paintLoanShop, .press = loanShopPress,
                                    .makeState = makeState<LoanShopState>});
}
