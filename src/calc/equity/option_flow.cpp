/*
 * Sets up the options calculator's entry screen and runs its main button. setUpOptions lays out
 * the model's description, the box-5-or-6 choice and the boxes. optionsPress values the typed
 * entries with valueOption and stores the result in OptionsState for the results screen to paint.
 * It then hands that step, the results heading and two radio buttons to twoScreenPress.
 */
#include "calc/equity/option_results.h"
#include "calc/equity/option_screens.h"
#include "flow/compute_step.h"
#include "flow/screen_switch.h"
#include "input/boxes.h"
#include "input/setup.h"
#include "window/main_window.h"

void setUpOptions(MainWindow& w) {
  setUpBoxColumn(w,
                 {"The Black-Scholes model assumes that investors can continuously maintain a riskless",
                  "hedge between stocks and call options.  Because the return on this hedged position",
                  "should equal the return on a Treasury bill that matures on the option's expiration",
                  "date, the option's value can be derived from the data below.  Alternatively, you can",
                  "specify the option's price and determine the implied volatility; that is, the value of",
                  "the standard deviation that would justify this price."},
                 20, 6);
  placeBox5Or6Choice(w);
  // Stock price, exercise price, days, rate, deviation, call price.
  declareBoxes(w, BoxNumbers::Signed, {4});
}

void optionsPress(MainWindow& w) {
  // Its warning band is placed from the description's last line, not from gMaxY.
  const auto compute = [](MainWindow& m) {
    const auto valuation = computeStep(m, [&m] { return valueOption(optionEntries(m)); }, m.gY(m.gLast(1)) + 205);
    // Stored only on success, so a refusal leaves the previous valuation in place; the lambda
    // returns whether the valuation succeeded.
    if (valuation) m.calculator.get<OptionsState>().valuation = *valuation;
    return valuation.has_value();
  };
  const HeadingBlock heading{.fragments = {"Here are the results for the option you analyzed:"}};
  twoScreenPress(w, {.compute = compute, .heading = heading, .radioButtons = 2});
}
