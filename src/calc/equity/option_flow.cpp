#include "calc/equity/option_results.h"
#include "calc/equity/option_screens.h"
#include "flow/compute_step.h"
#include "flow/screen_switch.h"
#include "input/buttons.h"
#include "input/setup.h"
#include "window/main_window.h"
#include "window/snapshot.h"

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
}

void optionsPress(MainWindow& w) {
  if (w.gWindow == EntryScreen) {
    const auto valuation = computeStep(w, [&w] { return valueOption(optionEntries(w)); }, w.gY(w.gLast(1)) + 205);
    if (!valuation) return;
    w.calculator.get<OptionsState>().valuation = *valuation;
    const HeadingBlock heading{.fragments = {"Here are the results for the option you analyzed:"}};
    switchToResults(w, {.screen = kOptionsResultsScreen, .headings = {heading}, .caption = "Data"});
    setChoiceButtonsVisible(w, 0, 1, false);
  } else if (w.gWindow == kOptionsResultsScreen) {
    doAgain(w);
    setChoiceButtonsVisible(w, 0, 1, true);
  }
}
