// The help texts of Annuities.

#include "calc/cashflow/annuity_screens.h"
#include "calc/common/help_phrases.h"

// Each entry pairs a screen number with the lines its help shows: 1 for the entry screen, 2 for
// the results screen and 5 for the table, going by their wording.
std::vector<ScreenHelp> annuitiesHelp() {
  // The results help is built by joinTexts from three lists in turn. The shared resultsTail
  // sentences therefore sit between the Data-button sentence they complete and the Table-button
  // paragraphs.
  return {
      {1,
       {"The program will calculate the present value and future value of an annuity with either a constant",
        "payment (for example, $1000 a year for 20 years) or a payment that grows at a constant rate (for",
        "example, $1000 in the first year and 5% more in each later year).  Enter values for all of the",
        "variables in their boxes and then click the Okay button."}},
      {2,
       joinTexts(
           {{"Here (in blue) are the present value and future value of your annuity.  If you click the Data button,"},
            resultsTail(),
            {"\rIf you click the Table button, you can see how the cumulative value of the payments grows over",
             "time, as the payments are received and reinvested.",
             "\r(The Amortized Loans calculator gives slightly different answers for what looks like the same",
             "annuity, because it treats the interest rate as an annual percentage rate that is compounded each",
             "period.  This calculator treats the rate as the annual effective rate, the rate actually earned",
             "over a whole year once the interest on interest is counted.)"}})},
      {5,
       {"The first column of the table gives the number of each payment, and the second column the year in",
        "which that payment is received.  The third column gives the cumulative value of the payments,",
        "including the interest earned on them after they are reinvested."}},
  };
}
