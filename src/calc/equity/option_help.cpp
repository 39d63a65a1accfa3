// The help texts of Options.

#include "calc/common/help_phrases.h"
#include "calc/equity/option_screens.h"

// Screen 1 is the entry screen and screen 2 the results. The results text joins its own sentence
// with the shared resultsTail phrases.
std::vector<ScreenHelp> optionsHelp() {
  return {
      {1,
       {"Select the variable to be calculated, the standard deviation of the stock's return or the price of a",
        "call option, by clicking on its radio button.  The program will calculate it once you have entered",
        "values for all of the other variables in their boxes and clicked the Okay button."}},
      {2, joinTexts({{"Shown in blue are your answer and the value of a put option.  If you click the Data button,"},
                     resultsTail()})},
  };
}
