#include <limits>
#include <string>
#include <vector>

#include "calc/planning/retirement_screens.h"
#include "flow/table_scroll.h"
#include "input/entry_screen.h"
#include "render/chart_drawing.h"
#include "render/chart_overlays.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/table_columns.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

namespace {

// The table moves this far left on paper.
constexpr Int64 kPrintShift = 75;

// Headings and cells right-aligned at each column's right edge.
const std::vector<TableColumn> kColumns = {
    {0, 99, "your", "age", 0, 99, JustifyRight, JustifyRight},
    {0, 229, "annual", "income ($)", 0, 229, JustifyRight, JustifyRight},
    {0, 359, "annual", "spending ($)", 0, 359, JustifyRight, JustifyRight},
    {0, 489, "end-of-year", "wealth ($)", 0, 489, JustifyRight, JustifyRight},
};

void paintEntry(MainWindow& w, DrawContext& g) {
  paintEntryScreen(w, g,
                   {.texts = {"Current wealth (e.g., 100000):",
                              "Current annual after-tax income (e.g., 40000):",
                              "Current annual spending (e.g., 30000):",
                              "Assumed annual growth rate of income (if 5% a year, enter 5):",
                              "Assumed annual growth rate of spending before retirement (if 5% a year, enter 5):",
                              "Assumed annual growth rate of spending after retirement (if 5% a year, enter 5):",
                              "Your current age (e.g., 25):",
                              "Assumed age at retirement(e.g., 65):",
                              "Assumed age at death (e.g., 80):",
                              "Assumed annual rate of return on investments (if 7%, enter 7):"},
                    .left = w.gXpixel,
                    .firstBaseline = w.gY(w.gLast(1)) + 35},
                   w.gMaxY + 30);
}

// Only the rows of the page shown are read and formatted.
void paintTable(MainWindow& w, DrawContext& g) {
  drawTextBlock(w, g, kRetirementTable);
  const Int64 x0 = w.gPrinting == 1 ? w.gXpixel - kPrintShift : w.gXpixel;
  const Int64 yh = w.gY(w.gLast(kRetirementTable)) + 30;
  drawColumnHeads(g, x0, yh, kColumns);

  const GraphModule& gm = w.graphModule;
  const TableRowWindow rows = tableRowWindow(w, kRetirementTable, gm.gN);
  drawTableRules(w, g, rows);
  for (Int64 i = rows.first; i <= rows.last; ++i) {
    if (!gm.gYToGraph.inRange(i + 2 * RetirementStride, 1)) break;
    drawTableRow(g, x0, rows.baseline(i), kColumns,
                 {formatNumber(gm.gXToGraph(i, 1), 0), formatNumber(gm.gYToGraph(i, 1), 0),
                  formatNumber(gm.gYToGraph(i + RetirementStride, 1), 0),
                  formatNumber(gm.gYToGraph(i + 2 * RetirementStride, 1), 0)});
  }
}

void paintGraph(MainWindow& w, DrawContext& g) {
  GraphModule& gm = w.graphModule;
  if (w.gPrinting == 1) {
    gm.gGraphLeft(1) = 50;
    gm.gGraphTop(1) = 100;
    gm.gGraphRight(1) = w.width() - 100;
    gm.gGraphBottom(1) = w.height() - 100;
  } else {
    gm.gGraphLeft(1) = 40;
    gm.gGraphTop(1) = 40;
    gm.gGraphRight(1) = w.width() - 40;
    gm.gGraphBottom(1) = w.height() - 40;
  }
  // Income, spending, then wealth; the last call also labels the three lines.
  for (Int64 s = 0; s < 3; ++s) {
    drawGraph(w, g, 1, 1 + s * RetirementStride, gm.gLastObs + s * RetirementStride);
  }
  g.setColor(kBlack);
}

}  // namespace

void paintRetirement(MainWindow& w, DrawContext& g) {
  if (w.gWindow == EntryScreen) {
    paintEntry(w, g);
  } else if (w.gWindow == kRetirementTable) {
    paintTable(w, g);
  } else if (w.gWindow == kRetirementGraph) {
    paintGraph(w, g);
  }
}

void retirementChartOverlay(const MainWindow& w, DrawContext& g, const ChartMapping& m, Int64 /*chart*/, Int64 last) {
  const Int64 lastObs = w.graphModule.gLastObs;
  const bool wealthCall = lastObs <= std::numeric_limits<Int64>::max() - 2 * RetirementStride &&
                          last == lastObs + 2 * RetirementStride;
  if (wealthCall) drawSeriesLabels(w, g, m);
}
