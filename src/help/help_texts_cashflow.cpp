// The help texts of the cash-flow calculators: Present/Future Value (11),
// Implicit Return (12), Annuities (13) and Amortized Loans (14).

#include "help/help_texts_parts.h"

namespace {

// How the cash-flow grids take the size of a flow, after "a positive number".
constexpr const char* kFlowSizes = "for money that you receive, a negative number for money that you pay.";

}  // namespace

// Collects the help texts of calculator codes 11 to 14 as (code, screen, text) entries. Every
// entry has a fixed text, so build stays nullptr throughout. Code 11 is keyed by what its entry
// screen shows (kEntryShown, kResultsShown, kResultsAtDateShown), and screen 5 holds the table
// texts of codes 13 and 14. Each (code, screen) pair appears only once in this list.
const std::vector<HelpCase>& cashFlowHelpCases() {
  // Built once, on the first call, from the shared texts and their closing sentences. kFlowSizes
  // finishes the sentence that the fragment before it leaves open at "a positive number". Code
  // 12's screen 2 fragment breaks off at "If you click the Data button,", and resultsTail()
  // completes it. A fragment opening with "\r" starts a new paragraph. The 12.68% in the Amortized
  // Loans text follows from 1% a month compounded: 1.01 to the twelfth power is about 1.1268.
  // Codes 11 and 13 keep the entry screen open after results, so they close with okayAgainTail()
  // instead.
  static const std::vector<HelpCase> cases = {
      // Present/Future Value: its entry screen before and after results.
      {11,
       kEntryShown,
       {"In the top row of boxes, enter the timing of each cash flow, in years from today: a positive number",
        "for a cash flow in the future, a negative number for one in the past.  (You do not need to put a",
        "number in all 10 boxes.)  In the second row, enter the size of each cash flow: a positive number", kFlowSizes,
        "\rThen enter the interest rate to be used for discounting and the date, in years from today, at",
        "which you want the cash flow valued (a positive number for the future, a negative number for",
        "the past), and click the Okay button."}},
      {11, kResultsShown,
       joinTexts({{"Here (in blue) is the present value of the cash flow that you specified."}, okayAgainTail()})},
      {11, kResultsAtDateShown,
       joinTexts({{"Shown at the bottom of the window are the present value of the cash flow that you specified",
                   "and, in blue, its value at the date that you specified, in years from today."},
                  okayAgainTail()})},

      // Implicit Return.
      {12,
       1,
       {"In the first row of each set of boxes, enter the timing of each cash flow, in years from today:",
        "a positive number for the future, a negative number for the past.  (Not all 20 boxes need a",
        "number.)  In the second row of each set, enter the size of each cash flow: a positive number", kFlowSizes,
        "\rThen enter the current price of the cash flow and click the Okay button."}},
      {12, 2,
       joinTexts(
           {{"The blue line in the graph shows the present value of the cash flow for various required returns,",
             "and the red line shows its price.  The implicit (or internal) rate of return lies where the two lines",
             "cross, where the present value equals the price.  If you click the Data button,"},
            resultsTail()})},

      // Annuities.
      {13,
       1,
       {"The program will calculate the present value and future value of an annuity with either a constant",
        "payment (for example, $1000 a year for 20 years) or a payment that grows at a constant rate (for",
        "example, $1000 in the first year and 5% more in each later year).  Enter values for all of the",
        "variables in their boxes and then click the Okay button."}},
      {13, 2,
       joinTexts(
           {{"Here (in blue) are the present value and future value of your annuity.  If you click the Data button,"},
            resultsTail(),
            {"\rIf you click the Table button, you can see how the cumulative value of the payments grows over",
             "time, as the payments are received and reinvested.",
             "\r(The Amortized Loans calculator gives slightly different answers for what looks like the same",
             "annuity, because it treats the interest rate as an annual percentage rate that is compounded each",
             "period.  This calculator treats the rate as the annual effective rate, the rate actually earned",
             "over a whole year once the interest on interest is counted.)"}})},
      {13,
       5,
       {"The first column of the table gives the number of each payment, and the second column the year in",
        "which that payment is received.  The third column gives the cumulative value of the payments,",
        "including the interest earned on them after they are reinvested."}},

      // Amortized Loans.
      {14, 1, choiceText()},
      {14, 2,
       joinTexts({solvedValueText(),
                  {"\rIf you click the Table button, you can see how the periodic payments pay the interest on the",
                   "outstanding balance and reduce that balance, payment by payment, to 0.",
                   "\r(The Annuities calculator gives slightly different answers, because the interest rate it uses is",
                   "the annual effective rate.  The rate that you enter here is an annual percentage rate, which is",
                   "compounded periodically: at 12% a year with monthly payments, for example, the loan charges 1% a",
                   "month, which amounts to an annual effective rate of about 12.68%.)"}})},
      {14,
       5,
       {"The first column of the table gives the payment number and the second column the size of the",
        "periodic payment.  Part of each payment is interest on the unpaid balance (column 3), and the rest",
        "repays principal and so reduces the balance (column 4).  The fifth column gives the unpaid balance",
        "after the payment is made."}},
  };
  // The list has static storage, so the returned reference stays valid for the rest of the
  // program. Later calls return the same const list without building it again, and callers share
  // it rather than receiving their own copy.
  return cases;
}
