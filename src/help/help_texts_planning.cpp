// The help texts of the Planning menu's calculators (codes 3 to 8 and 10).
// Their results screens are reached only after accepted entries.

#include "help/help_texts_parts.h"

// Collects the help texts of calculator codes 3 to 8 and 10 as fixed (code, screen, text) entries
// with no build function. Codes 3 and 4 reuse the shared radio-choice and solved-value texts
// whole. Code 7 has a screen 3 for its graph as well as its table on screen 2.
const std::vector<HelpCase>& planningHelpCases() {
  // Built once, on the first call. Where a fragment breaks off, the part joined after it continues
  // the sentence. Code 6's screen 2 ends on "If", which dataButtonAdvice() picks up as the
  // solved-value text after its opening "If". Fragments ending "If you click the Data button," are
  // finished by resultsTail(). The leading blank of code 5's " income" fragment adds one blank at
  // the join.
  static const std::vector<HelpCase> cases = {
      // Accumulating Wealth and Spending Wealth.
      {3, 1, choiceText()},
      {3, 2, solvedValueText()},
      {4, 1, choiceText()},
      {4, 2, solvedValueText()},

      // Federal Income Taxes.
      {5,
       1,
       {"The program will determine your federal taxes, based on your filing status and your taxable",
        " income (your income net of all adjustments such as mortgage interest and charitable contributions)."}},
      {5,
       2,
       {"Here (in blue) are your tax, your average tax rate (your tax divided by your taxable income) and",
        "your marginal tax rate (the tax rate on one more dollar of income).  If you click the Data button,",
        "you can change your taxable income and filing status and see how these changes affect your tax."}},

      // College Planner.
      {6,
       1,
       {"The program will determine a monthly saving plan that will pay for college.  Enter",
        "values for all of the variables in their boxes and then click the Okay button."}},
      {6, 2,
       joinTexts({{"Here (in blue) are the estimated future cost of college and two monthly saving plans that will",
                   "pay for it, projected from the values that you entered in the boxes.  If"},
                  dataButtonAdvice()})},

      // Retirement Planner: its table (main button "Graph") and its graph
      // (main button "Table").
      {7, 1,
       joinTexts({{"The program will project the value of your wealth over the rest of your lifetime"}, entryTail()})},
      {7, 2,
       joinTexts({{"Here are the projections of your annual income, spending and wealth, based on the assumptions",
                   "that you entered.  To see them as a graph, click the Graph button.  If you click the Data button,"},
                  resultsTail()})},
      {7, 3,
       joinTexts({{"Here is a graph of the projected annual income, spending and wealth, based on the assumptions that",
                   "you entered.  To see the numbers, click the Table button.  If you click the Data button,"},
                  resultsTail()})},

      // Buy or Lease a Car?
      {8, 1,
       joinTexts({{"The program will calculate the interest rate that is implicit in a car lease"}, entryTail()})},
      {8, 2,
       joinTexts(
           {{"Here (in blue) is the interest rate implicit in the lease.  You can compare it with the interest rate",
             "on a car loan or with the return that you can earn on your savings.  If you click the Data button,"},
            resultsTail()})},

      // Loan Shopper.
      {10,
       1,
       {"The program will calculate the implicit interest rate on a loan, counting the initial fees and the",
        "prepayment penalty (if any).  Fill in all of the boxes with the terms of the loan and then click",
        "the Okay button."}},
      {10, 2,
       joinTexts({{"The table shows the implicit interest rate on the loan, based on your assumptions, if you sell the",
                   "house and pay off the mortgage after various numbers of years.  If you click the Data button,"},
                  resultsTail()})},
  };
  // Returns the static list, which is shared by every call and stays valid for the rest of the
  // program.
  return cases;
}
