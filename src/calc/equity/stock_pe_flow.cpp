#include "calc/equity/stock_pe_screens.h"

#include "calc/equity/stock_pe_results.h"
#include "flow/compute_step.h"
#include "input/setup.h"
#include "window/host.h"
#include "window/main_window.h"
#include "window/snapshot.h"

void setUpStocksPE(MainWindow& w) {
  setUpBoxColumn(w,
                 {"This program calculates the implicit rate of return from stocks (or any other asset) based",
                  "on the current dividend yield (or other cash flow) and the current ratio of the price to",
                  "earnings (or to dividends, revenue, or another benchmark), and assumptions about the future",
                  "growth rates of dividends and the benchmark and the future ratio of price to this benchmark."},
                 20, 6);
}

void stocksPEPress(MainWindow& w) {
  const bool rowsShown = w.calculator.get<StocksPEState>().shown.has_value();
  const auto compute = [&w] { return priceEarningsReturn(priceEarningsEntries(w)); };
  if (computeAndKeep(w, compute, &StocksPEState::shown)) {
    doAgain(w);
    w.gPrint = 1;
    return;
  }
  w.calculator.get<StocksPEState>().shown.reset();
  // The rows below the warning band go with the results.
  if (rowsShown) {
    const PeRowsRect r = peResultRowsRect(w);
    w.host->refreshRect(r.x, r.y, r.w, r.h);
  }
}

Int64 stocksPEHelpScreen(const MainWindow& w) {
  return w.calculator.get<StocksPEState>().shown ? kReturnShown : kNoReturnShown;
}
