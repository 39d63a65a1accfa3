/*
 * Paints both Accumulating Wealth screens through paintSolveFor, handing it the five entry labels
 * and the five result lines built from the plan kept in AccumulatingState.
 */
#include "calc/planning/accumulating_results.h"
#include "calc/planning/accumulating_screens.h"
#include "calc/planning/planning_shared_screens.h"
#include "render/number_format.h"
#include "window/main_window.h"

void paintAccumulating(const MainWindow& w, DrawContext& g) {
  // The plan is read from the calculator's state, so the result lines show the last solved plan.
  const SavingPlan& p = w.calculator.get<AccumulatingState>().plan;
  // Labels and result rows are both in box order, matching SavingPlan::kBoxes, and p.solved tells
  // paintSolveFor which row is the solved one.
  paintSolveFor(w, g,
                {"Horizon (if 50 years, enter 50):", "Monthly saving (if $100, enter 100):",
                 "Annual growth rate of saving (if 5% a year, enter 5):",
                 "Annual rate of return earned on savings (if 7%, enter 7):",
                 "Wealth at end of horizon (if $1,000,000, enter 1000000):"},
                {{"Horizon:", yearsText(p.years) + " years"},
                 {"Monthly saving:", dollars(p.saving)},
                 {"Annual growth rate of saving:", formatNumber(p.growthPercent, 2) + "%"},
                 {"Annual rate of return earned on savings:", formatNumber(p.returnPercent, 2) + "%"},
                 {"Wealth at end of horizon:", dollars(p.wealth)}},
                p.solved);
}
