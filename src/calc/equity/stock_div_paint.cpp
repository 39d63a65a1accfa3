/*
 * Draws the Stocks screens. The entry screen puts prompts for boxes 1 and 2 at the top and prompts
 * for boxes 3 to 5 right of the radio buttons. The results screen lists the last kept valuation
 * with the solved row marked, then the duration.
 */
#include "calc/equity/stock_div_results.h"
#include "calc/common/duration_note.h"
#include "calc/equity/stock_div_screens.h"
#include "flow/screen_switch.h"
#include "input/entry_screen.h"
#include "render/number_format.h"
#include "render/result_lines.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

namespace {

void paintEntry(const MainWindow& w, DrawContext& g) {
  paintEntryScreen(w, g,
                   {.texts = {"Number of dividends per year (if quarterly, enter 4):",
                              "Size of the next dividend (if $2.65, enter 2.65):"},
                    .firstBaseline = w.gMinY + 12},
                   w.gY(w.gLast(1)) + 195);
  // Right of the radio buttons.
  drawPrompts(w, g,
              {.texts = {"Annual growth rate of dividends (if 4.50%, enter 4.50):",
                         "Shareholders' annual required return (if 9.25%, enter 9.25):",
                         "Price of stock (if $56.75, enter 56.75):"},
               .left = 60,
               .firstBaseline = w.gMinY + 72});
}

void paintResults(const MainWindow& w, DrawContext& g) {
  // This is the valuation stocksPress kept; it is unchanged until a later computation succeeds.
  const DividendGrowthValuation& v = w.calculator.get<StocksState>().valuation;
  drawTextBlock(w, g, 2);
  // The third field marks only the solved row: for example growth when solved is kSolveGrowth (0).
  const std::vector<ResultRow> rows = {
      {"Number of dividends per year:", numberText(v.perYear)},
      {"Size of the next dividend:", dollarText(v.dividend)},
      {"Annual growth rate of dividends:", formatNumber(v.growthPercent, 2) + "%", v.solved == kSolveGrowth},
      {"Shareholders' annual required return:", formatNumber(v.returnPercent, 2) + "%", v.solved == kSolveReturn},
      {"Price of stock", dollarText(v.price), v.solved == kSolvePrice},
  };
  drawResultRows(w, g, rows, w.gY(w.gLast(2)) + 30);
  // Drawn at kStocksDurationBaseline, so it meets the note stocksPress placed there whatever the
  // heading's height.
  textPrinter(g, "Duration of this stock:  " + formatNumber(v.durationYears, 2) + " years", 30, w.width(),
              kStocksDurationBaseline, JustifyLeft);
  drawDurationNote(w, g);
}

}  // namespace

// paintScreens picks paintEntry or paintResults for the current screen.
void paintStocks(const MainWindow& w, DrawContext& g) { paintScreens(w, g, paintEntry, paintResults); }
