/*
 * Registers the two loan calculators, Amortized Loans and Loan Shopper, each under its code with
 * its menu, menu place, item name, help texts and callbacks. The help texts come from the two
 * local functions, each ScreenHelp pairing a screen number with its lines, and joinTexts splices
 * shared phrases from help_phrases with each calculator's own sentences. Only Amortized Loans is
 * also given a radio handler, an extra button, a box width and a field length.
 */
#include "calc/loans/loans_family.h"

#include "calc/common/help_phrases.h"
#include "calc/loans/amortized_results.h"
#include "calc/loans/amortized_screens.h"
#include "calc/loans/loan_shop_results.h"
#include "calc/loans/loan_shop_screens.h"
#include "flow/data_return.h"
#include "input/buttons.h"
#include "window/screen_table.h"

namespace {

// The help texts of Amortized Loans.
std::vector<ScreenHelp> amortizedHelp() {
  // Screens 1, 2 and 5 have texts: 1 the shared choice wording, 2 the shared solved-value phrase
  // followed by the Table and rate notes, 5 the columns of the payment table.
  return {
      {1, choiceText()},
      {2,
       joinTexts({solvedValueText(),
                  {"\rIf you click the Table button, you can see how the periodic payments pay the interest on the",
                   "outstanding balance and reduce that balance, payment by payment, to 0.",
                   "\r(The Annuities calculator gives slightly different answers, because the interest rate it uses is",
                   "the annual effective rate.  The rate that you enter here is an annual percentage rate, which is",
                   "compounded periodically: at 12% a year with monthly payments, for example, the loan charges 1% a",
                   "month, which amounts to an annual effective rate of about 12.68%.)"}})},
      {5,
       {"The first column of the table gives the payment number and the second column the size of the",
        "periodic payment.  Part of each payment is interest on the unpaid balance (column 3), and the rest",
        "repays principal and so reduces the balance (column 4).  The fifth column gives the unpaid balance",
        "after the payment is made."}},
  };
}

// The help texts of Loan Shopper.
std::vector<ScreenHelp> loanShopHelp() {
  // Only screens 1 and 2 have texts; screen 2's own sentences break off after mentioning the Data
  // button and are completed by the shared results tail.
  return {
      {1,
       {"The program will calculate the implicit interest rate on a loan, counting the initial fees and the",
        "prepayment penalty (if any).  Fill in all of the boxes with the terms of the loan and then click",
        "the Okay button."}},
      {2,
       joinTexts({{"The table shows the implicit interest rate on the loan, based on your assumptions, if you sell the",
                   "house and pay off the mortgage after various numbers of years.  If you click the Data button,"},
                  resultsTail()})},
  };
}

}  // namespace

// Each call builds both help vectors anew from the local functions before handing them to
// registerCalculator.
void registerLoansFamily() {
  // Amortized Loans sits in the Valuation menu; its extra button is the dataButton template bound
  // to kLoanResultsScreen twice and to 5, and its boxes get width 100 and field length 10.
  registerCalculator(kAmortizedCode, {.menu = CalculatorMenu::Valuation,
                                      .menuPlace = 40,
                                      .itemName = "AmortizedLoans",
                                      .itemText = "Amortized Loans",
                                      .help = amortizedHelp(),
                                      .setUp = setUpAmortized,
                                      .paint = paintAmortized,
                                      .press = amortizedPress,
                                      .radio = chooseVariable,
                                      .extraButton = dataButton<kLoanResultsScreen, kLoanResultsScreen, 5>,
                                      .makeState = makeState<AmortizedState>,
                                      .boxWidth = 100,
                                      .fieldLength = 10});
  // Loan Shopper, in the Planning menu, sets no radio handler or extra button; its state is
  // LoanShopState, which keeps the last accepted table for the results screen.
  registerCalculator(kLoanShopCode, {.menu = CalculatorMenu::Planning,
                                     .menuPlace = 70,
                                     .itemName = "LoanShop",
                                     .itemText = "Loan Shopper",
                                     .help = loanShopHelp(),
                                     .setUp = setUpLoanShop,
                                     .paint = paintLoanShop,
                                     .press = loanShopPress,
                                     .makeState = makeState<LoanShopState>});
}
