#include <cmath>

#include "calc/planning/accumulating_screens.h"
#include "calc/planning/planning_shared_screens.h"
#include "render/number_format.h"
#include "render/result_lines.h"
#include "render/text_draw.h"
#include "window/main_window.h"

void paintAccumulating(MainWindow& w, DrawContext& g) {
  if (w.gWindow == EntryScreen) {
    paintSolveForEntry(w, g,
                       {"Horizon (if 50 years, enter 50):", "Monthly saving (if $100, enter 100):",
                        "Annual growth rate of saving (if 5% a year, enter 5):",
                        "Annual rate of return earned on savings (if 7%, enter 7):",
                        "Wealth at end of horizon (if $1,000,000, enter 1000000):"});
  } else if (w.gWindow == kPlanningResultsScreen) {
    drawTextBlock(w, g, 2);
    const Int64 k = w.gChoice;
    const bool wholeYears = !(w.gFV > std::floor(w.gFV));
    drawResultRows(w, g,
                    {{"Horizon:", formatNumber(w.gFV, wholeYears ? 0 : 2) + " years", k == 0},
                     {"Monthly saving:", dollars(w.gX), k == 1},
                     {"Annual growth rate of saving:", formatNumber(w.gRR, 2) + "%", k == 2},
                     {"Annual rate of return earned on savings:", formatNumber(w.gR, 2) + "%", k == 3},
                     {"Wealth at end of horizon:", dollars(w.gWealth), k == 4}},
                    w.gY(w.gLast(2)) + 50, 25);
  }
}
