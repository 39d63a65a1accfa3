// The help texts of the securities calculators: Bonds (15), Term Structure
// (16), the three stock models (17 to 19) and Options (22).

#include "help/help_texts_parts.h"

namespace {

// The results of both dividend-discount models.
const HelpText& stockResultsText() {
  // Joined once, on first use. It is shared by the results of code 17 (screen 2) and code 18
  // (screen 3). Its first fragment stops at "If", and dataButtonAdvice() supplies the rest of that
  // sentence.
  static const HelpText text = joinTexts(
      {{"Here (in blue) is the value of the variable you chose, calculated from the values you specified.  If"},
       dataButtonAdvice()});
  // The function-local static lives for the rest of the program, so both entries below read the
  // same joined text.
  return text;
}

}  // namespace

// Collects the help texts of the securities calculators as fixed (code, screen, text) entries with
// no build function. Code 19 is keyed by what its entry screen shows (kEntryShown, kResultsShown).
// Code 18's results sit on screen 3 rather than 2, and the other codes use screens 1 and 2.
const std::vector<HelpCase>& securitiesHelpCases() {
  // Built once, on the first call. The Term Structure example works out as follows: two years at
  // 5% grow 1 to 1.05² = 1.1025, and one year at 4% grows it to 1.04, so the implied second-year
  // rate is 1.1025 / 1.04 − 1 ≈ 6.01%, about 6%. An expected 7% then favours rolling over the
  // 1-year bond. The Bonds results continue with resultsTail() and then add the Reinvest
  // paragraph, which opens with "\r". Code 19 shows its results on the entry screen, so it closes
  // with okayAgainTail().
  static const std::vector<HelpCase> cases = {
      // Bonds: entry and results (its horizon table names the price: bondsHelpText).
      {15,
       1,
       {"Select the variable to be calculated, the bond's price or its yield to maturity, by clicking on its",
        "radio button.  The program will calculate it from the values of the other variables once you have",
        "entered them in their boxes and clicked the Okay button."}},
      {15, 2,
       joinTexts(
           {{"Here (in blue) is the value of the variable you selected, the bond's price or its yield to maturity,",
             "calculated from the values that you entered in the other boxes.  If you click the Data button,"},
            resultsTail(),
            {"\rIf you enter an interest rate in the box below and click the Reinvest button, you can see how the",
             "value of the bond and of its reinvested coupons changes over time at that interest rate."}})},

      // Term Structure.
      {16,
       1,
       {"The program will calculate the implicit future value of an interest rate: the future rate at which",
        "two zero-coupon bonds of different maturities turn out to be equally profitable.  If you believe",
        "that the future interest rate will be different from this implicit rate, you are expecting one of",
        "the two bonds to be more profitable than the other.",
        "\rFor example, if the interest rate is 4% on a 1-year bond and 5% on a 2-year bond, the implicit",
        "1-year interest rate one year from now is about 6%.  If you expect that rate to be 7%, you should",
        "prefer to buy the 1-year bond and roll it over into a new 1-year bond after a year; if you expect a",
        "rate below 6%, you should prefer the 2-year bond.",
        "\rEnter the values for the two bonds in their boxes and then click the Okay button."}},
      {16,
       2,
       {"Here is the implicit future interest rate: the rate at which the two zero-coupon bonds turn out to",
        "be equally profitable.  If you expect the future interest rate to be different from this one, you",
        "are expecting one of the bonds to be more profitable than the other: a higher rate favours rolling",
        "over the shorter bond, a lower rate favours the longer bond."}},

      // Stocks (Dividend-Discount).
      {17,
       1,
       {"To use the constant-dividend-growth model, enter the number of dividends paid each year and the size",
        "of the next dividend.  With the ANNUAL growth rate of dividends and your ANNUAL required rate of",
        "return, the model will calculate the price of the stock.  Alternatively, if you enter the price and",
        "the growth rate, it will calculate the required return, or if you enter the price and the required",
        "return, it will calculate the growth rate.  Then click the Okay button."}},
      {17, 2, stockResultsText()},

      // Stocks (Multi-Stage): the choices and the results; the text of the
      // stages' data names the chosen frequency (the calculator builds it).
      {18,
       1,
       {"The multi-stage dividend-discount model allows up to 5 stages, with dividends growing at a constant",
        "rate within each stage and paid annually, semi-annually, quarterly or monthly.  Select the number",
        "of stages and the frequency of the dividends by clicking on their radio buttons, and then click",
        "the Okay button."}},
      {18, 3, stockResultsText()},

      // Stocks (Price/Earnings): its entry screen before and after results.
      {19,
       kEntryShown,
       {"This program will calculate the implicit rate of return on a stock (or similar investment)",
        "after you enter values for all of the variables in their boxes and then click the Okay button."}},
      {19, kResultsShown,
       joinTexts(
           {{"Shown in blue are the price of the stock at the end of your planning horizon and the implicit rate",
             "of return provided by the cash flow and this terminal price: the rate at which the present value",
             "of the cash flow and the terminal price equals the current price of the stock.  (The program scales",
             "the current price to 100, and the cash flow and the terminal price in proportion.)"},
            okayAgainTail()})},

      // Options.
      {22,
       1,
       {"Select the variable to be calculated, the standard deviation of the stock's return or the price of a",
        "call option, by clicking on its radio button.  The program will calculate it once you have entered",
        "values for all of the other variables in their boxes and clicked the Okay button."}},
      {22, 2,
       joinTexts({{"Shown in blue are your answer and the value of a put option.  If you click the Data button,"},
                  resultsTail()})},
  };
  // Returns the static list, which is shared by every call and stays valid for the rest of the
  // program.
  return cases;
}
