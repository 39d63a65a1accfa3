/*
 * Registers the three Valuation-menu calculators in the per-code table: Present/Future Value,
 * Implicit Return and Annuities. Each registration gives a menu place, item name and text, help
 * texts, set-up, paint and press functions, and a factory for its state; Present/Future Value also
 * gives a help-screen key and Annuities an extra button. The help texts are built by local
 * functions as lists of screen keys with their lines. joinTexts joins an opening group of lines
 * with the shared closing phrases from help_phrases. kFlowSizes finishes the flow-size sentence
 * that each grid's entry text leaves at "a positive number".
 */
#include "calc/cashflow/cashflow_family.h"

#include "calc/cashflow/annuity_results.h"
#include "calc/cashflow/annuity_screens.h"
#include "calc/cashflow/future_value_results.h"
#include "calc/cashflow/future_value_screens.h"
#include "calc/cashflow/irr_results.h"
#include "calc/cashflow/irr_screens.h"
#include "calc/common/help_phrases.h"
#include "window/screen_table.h"

namespace {

// How the grids take the size of a flow, after "a positive number".
constexpr const char* kFlowSizes = "for money that you receive, a negative number for money that you pay.";

// The help texts of Present/Future Value: its entry screen before and after
// results, keyed by what it shows.
std::vector<ScreenHelp> futureValueHelp() {
  // The keys are the three values futureValueHelpScreen returns: no result shown, a result valued
  // today (date 0), and a result valued at another date. The two result texts end with the shared
  // okayAgainTail.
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

// Implicit Return's help: the entry text for its two sets of boxes, then the graph text, which
// ends with the shared resultsTail after "If you click the Data button,".
std::vector<ScreenHelp> implicitReturnHelp() {
  // The keys here are the plain numbers 1 and 2, not named constants, since Implicit Return
  // registers no helpScreen function.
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

// Annuities' help has three screens keyed 1, 2 and 5.
std::vector<ScreenHelp> annuitiesHelp() {
  // The key-2 text joins three groups in order: the result sentence, the shared resultsTail that
  // completes "If you click the Data button,", and the Table-button and rate-convention
  // paragraphs.
  return {
      {1,
       {"The program will calculate the present value and future value of an annuity with either a constant",
        "payment (for example, $1000 a year for 20 years) or a payment that grows at a constant rate (for",
        "example, $1000 in the first year and 5% more in each later year).  Enter values for all of the",
        "variables in their boxes and then click the Okay button."}},
      {2,
       joinTexts(
           {{"Here (in blue) are the present value and future value of your annuity.  If you click the Data button,"},
            resultsTail(),
            {"\rIf you click the Table button, you can see how the cumulative value of the payments grows over",
             "time, as the payments are received and reinvested.",
             "\r(The Amortized Loans calculator gives slightly different answers for what looks like the same",
             "annuity, because it treats the interest rate as an annual percentage rate that is compounded each",
             "period.  This calculator treats the rate as the annual effective rate, the rate actually earned",
             "over a whole year once the interest on interest is counted.)"}})},
      {5,
       {"The first column of the table gives the number of each payment, and the second column the year in",
        "which that payment is received.  The third column gives the cumulative value of the payments,",
        "including the interest earned on them after they are reinvested."}},
  };
}

}  // namespace

// Each help list is built once, here, and handed to registerCalculator with the calculator's code.
// The menu places 10, 20 and 30 are distinct within the Valuation menu.
void registerCashflowFamily() {
  // This is the only registration with a helpScreen, so its help follows whatever result
  // FutureValueState holds. makeState<FutureValueState> gives it the column count and shown result
  // that set-up and press share.
  registerCalculator(kFutureValueCode, {.menu = CalculatorMenu::Valuation,
                                        .menuPlace = 10,
                                        .itemName = "FutureValue",
                                        .itemText = "Present/Future Value",
                                        .title = "Present Value",
                                        .help = futureValueHelp(),
                                        .setUp = setUpFutureValue,
                                        .paint = paintFutureValue,
                                        .press = futureValuePress,
                                        .helpScreen = futureValueHelpScreen,
                                        .makeState = makeState<FutureValueState>});
  registerCalculator(kImplicitReturnCode, {.menu = CalculatorMenu::Valuation,
                                           .menuPlace = 20,
                                           .itemName = "IRR",
                                           .itemText = "Implicit Return",
                                           .title = "Implicit Rate of Return",
                                           .help = implicitReturnHelp(),
                                           .setUp = setUpImplicitReturn,
                                           .paint = paintIRR,
                                           .press = implicitReturnPress,
                                           .makeState = makeState<ImplicitReturnState>});
  // No title is given here. extraButton wires annuitiesExtraButton as the calculator's extra
  // button.
  registerCalculator(kAnnuitiesCode, {.menu = CalculatorMenu::Valuation,
                                      .menuPlace = 30,
                                      .itemName = "Annuities",
                                      .itemText = "Annuities",
                                      .help = annuitiesHelp(),
                                      .setUp = setUpAnnuities,
                                      .paint = paintAnnuities,
                                      .press = annuitiesPress,
                                      .extraButton = annuitiesExtraButton,
                                      .makeState = makeState<AnnuityState>});
}
