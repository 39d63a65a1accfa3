/*
 * Connects the price-earnings calculator to the main window. Setup declares six signed boxes under
 * an intro text. Each press computes the return and keeps it in StocksPEState. Help picks its text
 * by whether a return is held. A press must read whether rows were shown before it overwrites the
 * state, because a refused press that takes them away has to repaint their area.
 */
#include "calc/equity/stock_pe_screens.h"

#include "calc/equity/stock_pe_results.h"
#include "flow/compute_step.h"
#include "input/boxes.h"
#include "input/setup.h"
#include "window/main_window.h"
#include "window/snapshot.h"

void setUpStocksPE(MainWindow& w) {
  setUpBoxColumn(w,
                 {"This program calculates the implicit rate of return from stocks (or any other asset) based",
                  "on the current dividend yield (or other cash flow) and the current ratio of the price to",
                  "earnings (or to dividends, revenue, or another benchmark), and assumptions about the future",
                  "growth rates of dividends and the benchmark and the future ratio of price to this benchmark."},
                 20, 6);
  // Horizon, yield, the two growth rates, the two ratios.
  declareBoxes(w, BoxNumbers::Signed, {3, 4});
}

void stocksPEPress(MainWindow& w) {
  std::optional<PriceEarningsReturn>& shown = w.calculator.get<StocksPEState>().shown;
  // This is read before the assignment below replaces it. It is the only way a refusal can tell
  // that result rows are on screen and need clearing.
  const bool rowsShown = shown.has_value();
  shown = computeStep(w, [&w] { return priceEarningsReturn(priceEarningsEntries(w)); }, w.gMaxY + 10);
  if (shown) {
    doAgain(w);
    w.gPrint = 1;
  } else if (rowsShown) {
    // The rows below the warning band go with the results.
    refreshPeResultRows(w);
  }
}

Int64 stocksPEHelpScreen(const MainWindow& w) {
  return w.calculator.get<StocksPEState>().shown ? kReturnShown : kNoReturnShown;
}
