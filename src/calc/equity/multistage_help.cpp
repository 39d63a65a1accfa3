// The help texts of Stocks (Multi-Stage): the choices and the results; the text of the stages' data names the chosen
// frequency (multiStageHelpText).

#include "calc/equity/dividend_discount_help.h"
#include "calc/equity/multistage_screens.h"

std::vector<ScreenHelp> multiStageHelp() {
  return {
      {1,
       {"The multi-stage dividend-discount model allows up to 5 stages, with dividends growing at a constant",
        "rate within each stage and paid annually, semi-annually, quarterly or monthly.  Select the number",
        "of stages and the frequency of the dividends by clicking on their radio buttons, and then click",
        "the Okay button."}},
      {3, stockResultsText()},
  };
}
