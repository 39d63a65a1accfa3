/*
 * Paints both Spending Wealth screens through paintSolveFor: the five prompts on the entry screen,
 * and the five quantities of the kept plan on the results screen, with the solved one marked by
 * p.solved.
 */
#include "calc/planning/planning_shared_screens.h"
#include "calc/planning/spending_results.h"
#include "calc/planning/spending_screens.h"
#include "render/number_format.h"
#include "window/main_window.h"

void paintSpending(const MainWindow& w, DrawContext& g) {
  // The plan kept in SpendingState, read for the results rows.
  const SpendingPlan& p = w.calculator.get<SpendingState>().plan;
  // Prompts and rows are in box order, the order of SpendingPlan::kBoxes, so the choice p.solved
  // (box - 1) lines up with its row; the horizon is shown with no decimals, the rates with two.
  paintSolveFor(w, g,
                {"Horizon (if 20 years, enter 20):", "Current wealth (if $500,000, enter 500000):",
                 "Annual rate of return earned on wealth (if 7%, enter 7):",
                 "Annual rate of increase in spending (if 2%, enter 2):",
                 "Current monthly spending (if $3000, enter 3000):"},
                {{"Horizon:", formatNumber(p.years, 0) + " years"},
                 {"Current Wealth:", dollars(p.wealth)},
                 {"Annual rate of return earned on wealth:", formatNumber(p.returnPercent, 2) + "%"},
                 {"Annual rate of increase in spending:", formatNumber(p.growthPercent, 2) + "%"},
                 {"Current monthly spending:", dollars(p.spending)}},
                p.solved);
}
