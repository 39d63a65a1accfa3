// The help texts of Amortized Loans.

#include "calc/common/help_phrases.h"
#include "calc/loans/amortized_screens.h"

// Gives the help for each screen, keyed by screen number: 1 is the entry screen, which uses the
// common choice text; 2 is the results screen; 5 is the amortization schedule.
std::vector<ScreenHelp> amortizedHelp() {
  // Screen 2 gets one text: the common solved-value paragraph followed by the Table explanation.
  // Screen 5's help names the five columns in the same order as the schedule's column heads.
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
