// The help texts of the equity calculators' screens, for their
// registrations; the text of the multi-stage model's stage grid names the
// chosen frequency (multiStageHelpText).

#include "calc/common/help_phrases.h"
#include "calc/equity/multistage_screens.h"
#include "calc/equity/option_screens.h"
#include "calc/equity/stock_div_screens.h"
#include "calc/equity/stock_pe_screens.h"

namespace {

// The text of the results screens of both dividend-discount models.
const HelpText& stockResultsText() {
  // The static local is built on the first call and returned by reference, so both
  // dividend-discount models share one text; the fragment ends on "If", and the data-button advice
  // joined after it finishes that sentence.
  static const HelpText text = joinTexts(
      {{"Here (in blue) is the value of the variable you chose, calculated from the values you specified.  If"},
       dataButtonAdvice()});
  return text;
}

}  // namespace

// Screen 1 is the entry screen and screen 2 the results, which share stockResultsText with the
// multi-stage model.
std::vector<ScreenHelp> stocksHelp() {
  return {
      {1,
       {"To use the constant-dividend-growth model, enter the number of dividends paid each year and the size",
        "of the next dividend.  With the ANNUAL growth rate of dividends and your ANNUAL required rate of",
        "return, the model will calculate the price of the stock.  Alternatively, if you enter the price and",
        "the growth rate, it will calculate the required return, or if you enter the price and the required",
        "return, it will calculate the growth rate.  Then click the Okay button."}},
      {2, stockResultsText()},
  };
}

// This list has no entry for screen 2; the stage grid's text comes from multiStageHelpText, which
// names the chosen dividend frequency.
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

// Keyed by what the one screen shows: before and after results.
std::vector<ScreenHelp> stocksPEHelp() {
  // The keys are kNoReturnShown and kReturnShown rather than screen numbers, because one screen
  // serves both before and after the return is computed.
  return {
      {kNoReturnShown,
       {"This program will calculate the implicit rate of return on a stock (or similar investment)",
        "after you enter values for all of the variables in their boxes and then click the Okay button."}},
      {kReturnShown,
       joinTexts(
           {{"Shown in blue are the price of the stock at the end of your planning horizon and the implicit rate",
             "of return provided by the cash flow and this terminal price: the rate at which the present value",
             "of the cash flow and the terminal price equals the current price of the stock.  (The program scales",
             "the current price to 100, and the cash flow and the terminal price in proportion.)"},
            okayAgainTail()})},
  };
}

// Screen 1 covers choosing the solved variable; screen 2 covers the results, with the put value
// shown beside the answer.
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
