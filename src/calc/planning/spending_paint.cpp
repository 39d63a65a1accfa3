#include "calc/planning/planning_shared_screens.h"
#include "calc/planning/spending_results.h"
#include "calc/planning/spending_screens.h"
#include "render/number_format.h"
#include "render/result_lines.h"
#include "render/text_draw.h"
#include "window/main_window.h"

void paintSpending(const MainWindow& w, DrawContext& g) {
  const SpendingState& s = w.calculator.get<SpendingState>();
  if (w.gWindow == EntryScreen) {
    paintSolveForEntry(w, g,
                       {"Horizon (if 20 years, enter 20):", "Current wealth (if $500,000, enter 500000):",
                        "Annual rate of return earned on wealth (if 7%, enter 7):",
                        "Annual rate of increase in spending (if 2%, enter 2):",
                        "Current monthly spending (if $3000, enter 3000):"},
                       s.choiceLeft);
  } else if (w.gWindow == kPlanningResultsScreen) {
    const SpendingPlan& p = s.plan;
    drawTextBlock(w, g, 2);
    const Int64 k = p.solved;
    drawResultRows(w, g,
                    {{"Horizon:", formatNumber(p.years, 0) + " years", k == 0},
                     {"Current Wealth:", dollars(p.wealth), k == 1},
                     {"Annual rate of return earned on wealth:", formatNumber(p.returnPercent, 2) + "%", k == 2},
                     {"Annual rate of increase in spending:", formatNumber(p.growthPercent, 2) + "%", k == 3},
                     {"Current monthly spending:", dollars(p.spending), k == 4}},
                    w.gY(w.gLast(2)) + 50, 25);
  }
}
