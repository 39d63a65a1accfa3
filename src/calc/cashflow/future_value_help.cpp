// The help texts of Present/Future Value: its entry screen before and after results, keyed by what it shows.

#include "calc/cashflow/cash_flow_help.h"
#include "calc/cashflow/future_value_screens.h"
#include "calc/common/help_phrases.h"

// Each entry pairs a key that futureValueHelpScreen returns with its lines. kFlowSizes, from
// cash_flow_help.h, completes the sentence that ends "a positive number" in the first text. The
// two result texts close with the shared okayAgainTail, which joinTexts appends after their
// opening lines.
std::vector<ScreenHelp> futureValueHelp() {
  return {
      {kNoValuesShown,
       {"In the top row of boxes, enter the timing of each cash flow, in years from today: a positive number",
        "for a cash flow in the future, a negative number for one in the past.  (You do not need to put a",
        "number in all 10 boxes.)  In the second row, enter the size of each cash flow: a positive number", kFlowSizes,
        "\rThen enter the interest rate to be used for discounting and the date, in years from today, at",
        "which you want the cash flow valued (a positive number for the future, a negative number for",
        "the past), and click the Okay button."}},
      {kValuesShownToday,
       joinTexts({{"Here (in blue) is the present value of the cash flow that you specified."}, okayAgainTail()})},
      {kValuesShownAtDate,
       joinTexts({{"Shown at the bottom of the window are the present value of the cash flow that you specified",
                   "and, in blue, its value at the date that you specified, in years from today."},
                  okayAgainTail()})},
  };
}
