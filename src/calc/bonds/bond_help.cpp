// The help texts of Bonds: entry and results; the text of its horizon table names the bond's price
// (bondsHelpText).

#include "calc/bonds/bond_screens.h"
#include "calc/common/help_phrases.h"

std::vector<ScreenHelp> bondsHelp() {
  return {
      {1,
       {"Select the variable to be calculated, the bond's price or its yield to maturity, by clicking on its",
        "radio button.  The program will calculate it from the values of the other variables once you have",
        "entered them in their boxes and clicked the Okay button."}},
      {2, joinTexts(
              {{"Here (in blue) is the value of the variable you selected, the bond's price or its yield to maturity,",
                "calculated from the values that you entered in the other boxes.  If you click the Data button,"},
               resultsTail(),
               {"\rIf you enter an interest rate in the box below and click the Reinvest button, you can see how the",
                "value of the bond and of its reinvested coupons changes over time at that interest rate."}})},
  };
}
