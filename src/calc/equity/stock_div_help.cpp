// The help texts of Stocks (Dividend-Discount).

#include "calc/common/help_phrases.h"
#include "calc/equity/dividend_discount_help.h"
#include "calc/equity/stock_div_screens.h"

// Built once on first use and shared by every stocksHelp call.
const HelpText& stockResultsText() {
  static const HelpText text = joinTexts(
      {{"Here (in blue) is the value of the variable you chose, calculated from the values you specified.  If"},
       dataButtonAdvice()});
  return text;
}

// Screen 1 explains the entries and the three choices of what to solve; screen 2 uses
// stockResultsText.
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
