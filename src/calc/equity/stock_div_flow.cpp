/*
 * Sets up, runs and switches the Stocks (Dividend-Discount) calculator's entry screen. setUpStocks
 * lays out five boxes and three radio buttons, with the price solved at first. stocksRadio moves
 * the solved box among boxes 3 to 5 and keeps gChoice in step. stocksPress values the boxes and
 * keeps the result in StocksState for the results screen.
 */
#include "calc/equity/stock_div_results.h"
#include "calc/common/duration_note.h"
#include "calc/equity/stock_div_screens.h"
#include "flow/compute_step.h"
#include "flow/screen_switch.h"
#include "input/boxes.h"
#include "input/buttons.h"
#include "input/setup.h"
#include "window/main_window.h"

void setUpStocks(MainWindow& w) {
  setUpBoxColumn(
      w,
      {"The constant-dividend-growth model for valuing stocks assumes that the firm's dividend",
       "grows at a constant rate indefinitely.  This model can be used for other assets, such as real",
       "estate, with a cash flow that increases or decreases at a specified percentage rate over time.",
       "\rBy choosing the growth rate, required return, or stock price, you can use the model to",
       "determine the value of this variable that is consistent with the other parameter values.",
       "\r(If the company doesn't pay dividends, you can assume a date for the first dividend,",
       "say 10 years from now, and use the dividend-discount model to determine the value F of the stock",
       "on that date, based on assumptions about the size of the initial dividend and its subsequent growth",
       "rate. You can then use the present value program to convert the stock's future value F into a present",
       "value; i.e., the amount you would pay today for a stock that will be worth F 10 years from now.)"},
      30, 5);
  // Box 5 is the price, which is solved at first (gChoice is kSolvePrice, 2), so it starts hidden.
  w.gBoxVisible(5) = 0;
  // Buttons stand 30 apart from gMinY + 60, beside boxes 3 to 5; button 2 (price) starts set.
  for (Int64 i = 0; i <= 2; ++i) placeChoiceButton(w, i, 30, w.gMinY + 30 * (i + 2), i == 2);
  w.gChoice = kSolvePrice;
  // Dividends a year, dividend, growth, required return, price.
  declareBoxes(w, BoxNumbers::WholeCounts, {1});
  // Only growth and required return may be negative; box 1 takes whole counts.
  declareBoxes(w, BoxNumbers::Signed, {3, 4});
}

void stocksPress(MainWindow& w) {
  const auto compute = [](MainWindow& m) {
    const auto value = [&m] { return valueDividendGrowth(dividendGrowthEntries(m)); };
    // If computeAndKeep reports failure, the duration note is not placed and the press reports
    // false.
    if (!computeAndKeep(m, value, &StocksState::valuation)) return false;
    // The note goes at the same fixed baseline paintResults draws the duration on.
    placeDurationNote(m, kStocksDurationBaseline);
    return true;
  };
  twoScreenPress(w, {.compute = compute, .heading = assumptionsHeading(), .radioButtons = 3});
}

void stocksRadio(MainWindow& w, Int64 index) {
  // Ignored off the entry screen or for an index outside 0 to 2.
  if (w.gWindow != EntryScreen || index < 0 || index > 2) return;
  // Button i solves box i + 3: choosing growth (0) while the price is solved swaps box 3 for box
  // 5. The repaint covers boxes 3 to 5 and their buttons.
  swapSolvedBox(w, {.newBox = index + 3,
                    .previousBox = w.gChoice + 3,
                    .choice = &w.gChoice,
                    .newChoice = index,
                    .firstBox = 3,
                    .lastBox = 5,
                    .repaint = {w.gMinX - 1, w.gBoxTop(3) - 1, w.gWidth + 2, 3 * w.gHeight + 32}});
}
