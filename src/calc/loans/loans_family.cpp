#include "calc/loans/loans_family.h"

#include "calc/loans/amortized_results.h"
#include "calc/loans/amortized_screens.h"
#include "calc/loans/loan_shop_results.h"
#include "calc/loans/loan_shop_screens.h"
#include "flow/data_return.h"
#include "input/buttons.h"
#include "window/screen_table.h"

void registerLoansFamily() {
  registerCalculator(kAmortizedCode, {.menu = CalculatorMenu::Valuation,
                                      .menuPlace = 40,
                                      .itemName = "AmortizedLoans",
                                      .itemText = "Amortized Loans",
                                      .title = "Amortized Loans",
                                      .help = amortizedHelp(),
                                      .setUp = setUpAmortized,
                                      .paint = paintAmortized,
                                      .press = amortizedPress,
                                      .radio = chooseVariable,
                                      .extraButton = dataButton<kLoanResultsScreen, kLoanResultsScreen, 5>,
                                      .makeState = makeState<AmortizedState>,
                                      .boxWidth = 100,
                                      .fieldLength = 10});
  registerCalculator(kLoanShopCode, {.menu = CalculatorMenu::Planning,
                                     .menuPlace = 70,
                                     .itemName = "LoanShop",
                                     .itemText = "Loan Shopper",
                                     .title = "Loan Shopper",
                                     .help = loanShopHelp(),
                                     .setUp = setUpLoanShop,
                                     .paint = paintLoanShop,
                                     .press = loanShopPress,
                                     .makeState = makeState<LoanShopState>});
}
