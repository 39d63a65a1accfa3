// The help texts of Stocks (Price/Earnings): its entry screen before and after results, keyed by what it shows.

#include "calc/common/help_phrases.h"
#include "calc/equity/stock_pe_screens.h"

std::vector<ScreenHelp> stocksPEHelp() {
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
