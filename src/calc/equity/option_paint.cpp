/*
 * Paints the options calculator's two screens, with paintScreens choosing one. The entry screen
 * shows prompts for the four term boxes, with the deviation and call-price prompts at the right of
 * the radio buttons. The results screen lists the stored valuation's terms and figures.
 */
#include "calc/equity/option_results.h"
#include "calc/equity/option_screens.h"
#include "flow/screen_switch.h"
#include "input/entry_screen.h"
#include "render/number_format.h"
#include "render/result_lines.h"
#include "render/text_draw.h"
#include "window/main_window.h"

namespace {

void paintEntry(const MainWindow& w, DrawContext& g) {
  // Both the prompts and the results rows are placed from the last line of a text block rather
  // than from fixed positions.
  const Int64 v = w.gY(w.gLast(1)) + 30;
  paintEntryScreen(w, g,
                   {.texts = {"Market price of underlying stock (if $20 3/4, enter 20.75):",
                              "Exercise price of the call option (if $20, enter 20):",
                              "Number of days until option expires (for example, 47):",
                              "Annual interest rate on Treasury bill (if 7.25%, enter 7.25):"},
                    .firstBaseline = v},
                   v + 190);
  // Right of the radio buttons.
  drawPrompts(w, g,
              {.texts = {"Std. deviation of the stock's annual return (if 20.5%, enter 20.5):",
                         "Price of call option (if $5.75, enter 5.75):"},
               .left = 60,
               .firstBaseline = w.gMinY + 132});
}

void paintResults(const MainWindow& w, DrawContext& g) {
  // The valuation is the one optionsPress stored; its terms are the checked figures, with days
  // truncated to a whole number.
  const OptionValuation& v = w.calculator.get<OptionsState>().valuation;
  const OptionTerms& t = v.terms;
  drawTextBlock(w, g, 2);
  // The third field flags the put, which is always flagged, and whichever of the deviation or call
  // v.solved names. Those are the figures the help text says are shown in blue.
  const std::vector<ResultRow> rows = {
      {"Market price of underlying stock:", dollarText(t.stock)},
      {"Exercise price of the call option:", dollarText(t.strike)},
      {"Number of days until option expires:", numberText(t.days)},
      {"Annual interest rate on Treasury bill:", formatNumber(t.ratePercent, 2) + "%"},
      {"Std. deviation of the stock's annual return:", formatNumber(v.deviationPercent, 2) + "%",
       v.solved == kSolveDeviation},
      {"Initial hedge ratio (shares of stock/options sold short):", formatNumber(v.hedge, 3)},
      {"Value of European call option, if no dividend before expiration date:", dollarText(v.call),
       v.solved == kSolveCall},
      {"Value of European put option with " + dollarText(t.strike) + " exercise price", dollarText(v.put), true},
  };
  // The rows begin 45 below the last line of text block 2.
  drawResultRows(w, g, rows, w.gY(w.gLast(2)) + 45, 30);
}

}  // namespace

void paintOptions(const MainWindow& w, DrawContext& g) { paintScreens(w, g, paintEntry, paintResults); }
