/*
 * Draws the price-earnings screen: the six prompts beside their boxes and, while StocksPEState
 * holds a return, three result rows 30 pixels apart below them. It also repaints just the band of
 * those rows when a refused press removes them. Painting and refreshing both measure from
 * firstPromptBaseline plus 180, so the two offsets must change together.
 */
#include "calc/equity/stock_pe_results.h"
#include "calc/equity/stock_pe_screens.h"
#include "input/entry_screen.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/result_lines.h"
#include "window/host.h"
#include "window/main_window.h"

namespace {

// The result rows' labels start here, under the prompts.
constexpr Int64 kLeft = 20;

// Baseline of the first prompt; prompts and result rows follow 30 apart.
Int64 firstPromptBaseline(const MainWindow& w) { return w.gY(w.gLast(w.gWindow)) + 35; }

}  // namespace

// The rows sit at baselines first + 180, + 210 and + 240. The rectangle runs from first + 160 to
// first + 250, 20 above the first baseline and 10 below the last, so it is 90 tall.
void refreshPeResultRows(MainWindow& w) {
  // From above the first row's letters to below the last row's.
  w.host->refreshRect(0, firstPromptBaseline(w) + 180 - 20, w.width(), 60 + 30);
}

void paintStocksPE(const MainWindow& w, DrawContext& g) {
  paintBoxColumnEntry(w, g,
                      {"Horizon (if considering an investment for the next 10 years, enter 10):",
                       "Dividends over next 12 months as a percent of price (if 3%, enter 3):",
                       "Assumed annual growth rate of dividends (if 5% a year, enter 5):",
                       "Assumed annual growth rate of earnings, or other benchmark (e.g., 5):",
                       "Current ratio of the stock's price to this benchmark (e.g., 20):",
                       "Assumed price/benchmark ratio at end of horizon (e.g., 20):"});
  const std::optional<PriceEarningsReturn>& shown = w.calculator.get<StocksPEState>().shown;
  if (!shown) return;
  const ResultRow rows[3] = {
      {"Current price (an index):", dollarText(shown->currentPrice)},
      {"Price after " + numberText(shown->horizonYears) + " years:", dollarText(shown->endPrice), true},
      {"Implicit rate of return provided by cash flow and terminal price:", formatNumber(shown->returnPercent, 2) + "%",
       true},
  };
  Int64 y = firstPromptBaseline(w) + 180;
  for (const ResultRow& row : rows) {
    drawResultRow(w, g, row, kLeft, y);
    y += 30;
  }
}
