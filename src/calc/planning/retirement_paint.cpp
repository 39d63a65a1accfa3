/*
 * Paints the Retirement Planner's three screens from the projection kept in the calculator state:
 * the ten prompts beside the entry boxes, a paged four-column table, or three chart lines. The
 * graph uses the page chart while printing and the window chart otherwise. The overlay hook labels
 * the lines once the wealth series, drawn last, is finished.
 */
#include <string>
#include <vector>

#include "calc/planning/planning_shared_screens.h"
#include "calc/planning/retirement_chart.h"
#include "calc/planning/retirement_results.h"
#include "calc/planning/retirement_screens.h"
#include "flow/table_scroll.h"
#include "input/entry_screen.h"
#include "render/chart_drawing.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/table_columns.h"
#include "render/text_layout.h"
#include "window/main_window.h"

namespace {

// The table's left edge.
constexpr Int64 kLeft = 20;

// Headings and cells right-aligned at each column's right edge.
const std::vector<TableColumn> kColumns = {
    {0, 99, "your", "age", 0, 99, JustifyRight, JustifyRight},
    {0, 229, "annual", "income ($)", 0, 229, JustifyRight, JustifyRight},
    {0, 359, "annual", "spending ($)", 0, 359, JustifyRight, JustifyRight},
    {0, 489, "end-of-year", "wealth ($)", 0, 489, JustifyRight, JustifyRight},
};

// The table and graph screens read the projection kept by the last accepted entry press.
const RetirementProjection& projection(const MainWindow& w) {
  return w.calculator.get<RetirementState>().projection;
}

// Only the rows of the page shown are read and formatted.
void paintTable(const MainWindow& w, DrawContext& g) {
  const RetirementProjection& p = projection(w);
  paintPagedTable(w, g, kRetirementTable, kLeft, kColumns, p.count, [&p](Int64 i) {
    const RetirementYear& y = p.year(i);
    // Each amount is formatted with no decimals, so the table shows whole dollars.
    return std::vector<std::string>{formatNumber(y.age, 0), formatNumber(y.income, 0), formatNumber(y.spending, 0),
                                    formatNumber(y.wealth, 0)};
  });
}

// Income, spending, then wealth; the last call also labels the three lines.
void paintGraph(const MainWindow& w, DrawContext& g) {
  const RetirementProjection& p = projection(w);
  const Int64 chart = w.gPrinting == 1 ? kRetirementPageChart : kRetirementWindowChart;
  for (Int64 s = 0; s < 3; ++s) {
    // Series s runs from point 1 + s S to its end, for stride S: with 40 years, wealth runs from 1
    // + 2S to 40 + 2S.
    drawGraph(w, g, chart, 1 + s * kRetirementSeriesStride, retirementSeriesEnd(p, s), retirementChartOverlay);
  }
  g.setColor(kBlack);
}

}  // namespace

void paintRetirement(const MainWindow& w, DrawContext& g) {
  if (w.gWindow == EntryScreen) {
    paintBoxColumnEntry(w, g,
                        {"Current wealth (e.g., 100000):", "Current annual after-tax income (e.g., 40000):",
                         "Current annual spending (e.g., 30000):",
                         "Assumed annual growth rate of income (if 5% a year, enter 5):",
                         "Assumed annual growth rate of spending before retirement (if 5% a year, enter 5):",
                         "Assumed annual growth rate of spending after retirement (if 5% a year, enter 5):",
                         "Your current age (e.g., 25):", "Assumed age at retirement(e.g., 65):",
                         "Assumed age at death (e.g., 80):",
                         "Assumed annual rate of return on investments (if 7%, enter 7):"});
  } else if (w.gWindow == kRetirementTable) {
    paintTable(w, g);
  } else if (w.gWindow == kRetirementGraph) {
    paintGraph(w, g);
  }
}

void retirementChartOverlay(const MainWindow& w, DrawContext& g, const ChartMapping& m, Int64 /*chart*/, Int64 last) {
  const RetirementProjection& p = projection(w);
  // drawGraph calls this after each series, and only the wealth series ends at this index, so the
  // labels are drawn once, after all three lines.
  if (last == retirementSeriesEnd(p, 2)) drawRetirementLabels(p, g, m);
}
