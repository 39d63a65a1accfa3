/*
 * Paints the College Planner. The entry screen labels its five boxes. The results screen shows the
 * CollegePlan last kept in CollegeState: first the typed entries and the cost of the first college
 * year, then, under a heading in the highlight color, the level and the growing monthly savings.
 * paintCollege passes both painters to paintScreens.
 */
#include <string>

#include "calc/planning/college_screens.h"
#include "calc/planning/planning_shared_screens.h"
#include "input/entry_screen.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/result_lines.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

namespace {

void paintEntry(const MainWindow& w, DrawContext& g) {
  paintBoxColumnEntry(w, g,
                      {"Current cost of one year of college (e.g., 25000):",
                       "Assumed annual growth rate of cost (if 5% a year, enter 5):",
                       "Number of years until begin college (e.g., 17):",
                       "Amount already saved for college (e.g., 7500):",
                       "Assumed after-tax annual rate of return on investments (if 7%, enter 7):"});
}

void paintResults(const MainWindow& w, DrawContext& g) {
  const CollegePlan& p = w.calculator.get<CollegeState>().plan;
  const CollegeEntries& e = p.entries;
  drawTextBlock(w, g, 2);
  // y0 anchors the rest of the screen: the six rows start at y0. The heading and the two saving
  // rows sit at fixed offsets from it (180, 200 and 220).
  const Int64 y0 = w.gY(w.gLast(2)) + 50;
  // The years are formatted once and reused, so the entry row and the first-year cost row show the
  // same text.
  const std::string years = yearsText(e.years);
  drawResultRows(w, g,
                 {{"Current cost of 1 year of college:", dollars(e.cost)},
                  {"Assumed annual growth rate of cost:", formatNumber(e.growthPercent, 2) + "%"},
                  {"Number of years until begin college:", years + " years"},
                  {"Amount already saved for college:", dollars(e.saved)},
                  {"Assumed after-tax annual rate of return on investments:", formatNumber(e.returnPercent, 2) + "%"},
                  {"Cost of first year of college " + years + " years from now:", dollars(p.firstYearCost), true}},
                 y0, 30);
  g.setColor(ResultHighlightColor);
  textPrinter(g, "Needed monthly saving, beginning one month from now", 30, w.width(), y0 + 180, JustifyLeft);
  // The color goes back to black after the heading, so the two saving rows below it are not drawn
  // in the highlight color.
  g.setColor(kBlack);
  drawResultRow(w, g, {"if you save a constant amount every month:", dollars(p.levelSaving), true}, 50, y0 + 200);
  drawResultRow(w, g,
                {"if you increase your saving each year at a " + formatNumber(e.growthPercent, 2) + "% annual rate:",
                 dollars(p.firstGrowing), true},
                50, y0 + 220);
}

}  // namespace

void paintCollege(const MainWindow& w, DrawContext& g) { paintScreens(w, g, paintEntry, paintResults); }
