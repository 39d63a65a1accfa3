// The help texts of Loan Shopper.

#include "calc/common/help_phrases.h"
#include "calc/loans/loan_shop_screens.h"

// Help for the two screens, keyed 1 for the entry screen and 2 for the results table; the second
// text ends with the shared resultsTail phrases, appended by joinTexts.
std::vector<ScreenHelp> loanShopHelp() {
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
