/*
 * Sets up the Spending Wealth entry screen: the introduction above a solve-for column of five
 * boxes, then the kind of number each box accepts.
 */
#include "calc/planning/spending_screens.h"
#include "input/boxes.h"

void setUpSpending(MainWindow& w) {
  setUpSolveForColumn(
      w, {"This program analyzes the use of current wealth that earns a specified rate of return",
          "to finance spending over a specified horizon.  You might use this program to determine",
          "how to spend an inheritance or how much wealth you need to accumulate in order to live",
          "comfortably after retirement.  Please select the factor you want calculated, and enter",
          "numerical values for the other four attributes:"});
  // Horizon, wealth, return, spending growth, spending.
  declareBoxes(w, BoxNumbers::WholeCounts, {1});
  // Boxes 3 and 4 hold the two rates, which the checks let go below 0 as long as they stay above
  // -100%.
  declareBoxes(w, BoxNumbers::Signed, {3, 4});
}
