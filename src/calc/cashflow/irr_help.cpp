// The help texts of Implicit Return.

#include "calc/cashflow/cash_flow_help.h"
#include "calc/cashflow/irr_screens.h"
#include "calc/common/help_phrases.h"

// Help for two screens, keyed 1 and 2. The entry screen's lines have the shared cash-flow sizes
// phrase spliced between them. The results screen's chart explanation is joined with the common
// results tail.
std::vector<ScreenHelp> implicitReturnHelp() {
  return {
      {1,
       {"In the first row of each set of boxes, enter the timing of each cash flow, in years from today:",
        "a positive number for the future, a negative number for the past.  (Not all 20 boxes need a",
        "number.)  In the second row of each set, enter the size of each cash flow: a positive number", kFlowSizes,
        "\rThen enter the current price of the cash flow and click the Okay button."}},
      {2, joinTexts(
              {{"The blue line in the graph shows the present value of the cash flow for various required returns,",
                "and the red line shows its price.  The implicit (or internal) rate of return lies where the two lines",
                "cross, where the present value equals the price.  If you click the Data button,"},
               resultsTail()})},
  };
}
