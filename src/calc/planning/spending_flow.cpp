#include "calc/planning/spending_screens.h"

#include "calc/planning/planning_shared_screens.h"
#include "calc/planning/spending_results.h"
#include "window/main_window.h"

void setUpSpending(MainWindow& w) {
  w.calculator.get<SpendingState>().choiceLeft = setUpSolveForColumn(
      w, {"This program analyzes the use of current wealth that earns a specified rate of return",
          "to finance spending over a specified horizon.  You might use this program to determine",
          "how to spend an inheritance or how much wealth you need to accumulate in order to live",
          "comfortably after retirement.  Please select the factor you want calculated, and enter",
          "numerical values for the other four attributes:"});
}

void spendingPress(MainWindow& w) {
  auto compute = [](MainWindow& m) { return computeSolveFor(m, spendingEntries, solveSpendingPlan); };
  planningPress(w, {.compute = compute, .heading = assumptionsHeading(), .radioButtons = 5});
}
