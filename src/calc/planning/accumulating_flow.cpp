/*
 * Sets up the Accumulating Wealth entry screen as a solve-for column of five boxes under its
 * introduction, box 1 taking whole counts and boxes 3 and 4 signed numbers.
 */
#include "calc/planning/accumulating_screens.h"
#include "input/boxes.h"

void setUpAccumulating(MainWindow& w) {
  setUpSolveForColumn(
      w, {"This program analyzes the accumulation of wealth over a specified horizon resulting",
          "from monthly saving (beginning today) that earns a specified rate of return.  You might",
          "use this program to help you decide how much you need to save in order to buy a house,",
          "pay for your children's college education, or build a retirement nest egg.  Please select the",
          "factor you want calculated, and enter numerical values for the other four attributes:"});
  // Horizon, saving, growth, return, wealth.
  declareBoxes(w, BoxNumbers::WholeCounts, {1});
  // Only the growth and return rates may be negative; the saving and wealth boxes get neither
  // declaration.
  declareBoxes(w, BoxNumbers::Signed, {3, 4});
}
