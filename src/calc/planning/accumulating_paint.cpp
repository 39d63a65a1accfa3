#include <cmath>

#include "calc/planning/accumulating_results.h"
#include "calc/planning/accumulating_screens.h"
#include "calc/planning/planning_shared_screens.h"
#include "render/number_format.h"
#include "render/result_lines.h"
#include "render/text_draw.h"
#include "window/main_window.h"

void paintAccumulating(const MainWindow& w, DrawContext& g) {
  const AccumulatingState& s = w.calculator.get<AccumulatingState>();
  if (w.gWindow == EntryScreen) {
    paintSolveForEntry(w, g,
                       {"Horizon (if 50 years, enter 50):", "Monthly saving (if $100, enter 100):",
                        "Annual growth rate of saving (if 5% a year, enter 5):",
                        "Annual rate of return earned on savings (if 7%, enter 7):",
                        "Wealth at end of horizon (if $1,000,000, enter 1000000):"},
                       s.choiceLeft);
  } else if (w.gWindow == kPlanningResultsScreen) {
    const SavingPlan& p = s.plan;
    drawTextBlock(w, g, 2);
    const Int64 k = p.solved;
    const bool wholeYears = !(p.years > std::floor(p.years));
    drawResultRows(w, g,
                    {{"Horizon:", formatNumber(p.years, wholeYears ? 0 : 2) + " years", k == 0},
                     {"Monthly saving:", dollars(p.saving), k == 1},
                     {"Annual growth rate of saving:", formatNumber(p.growthPercent, 2) + "%", k == 2},
                     {"Annual rate of return earned on savings:", formatNumber(p.returnPercent, 2) + "%", k == 3},
                     {"Wealth at end of horizon:", dollars(p.wealth), k == 4}},
                    w.gY(w.gLast(2)) + 50, 25);
  }
}
