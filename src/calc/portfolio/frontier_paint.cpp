#include <algorithm>
#include <string>
#include <vector>

#include "calc/portfolio/mean_var_screens.h"
#include "calc/portfolio/mean_var_state.h"
#include "render/chart_drawing.h"
#include "render/chart_overlays.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/numeric.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kMaxColumnWidth = 70;
// On paper the table moves this far left; less only where a number too wide
// for its column would then start left of the page.
constexpr Int64 kPrintTableShift = 50;
constexpr Int64 kFirstRowY = 90;
constexpr Int64 kRowHeight = 16;

// The table's own columns: n + 2.5 of them, centred. The data grid's gWidth
// and gXpixel are not touched.
struct TableColumns {
  Int64 width = 0;        // resultsColumnWidth
  Int64 left = 0;         // resultsTableLeft
  Int64 weightsLeft = 0;  // left edge of the first weight column
};

// Columns `width` wide from `left`.
TableColumns columnsFrom(Int64 left, Int64 width) {
  TableColumns t;
  t.width = width;
  t.left = left;
  t.weightsLeft = truncToInt64(static_cast<double>(left) + 2.5 * static_cast<double>(width));
  return t;
}

// The columns as the window lays them out.
TableColumns tableColumns(const MainWindow& w, Int64 n) {
  const double span = static_cast<double>(n) + 2.5;
  const Int64 width = w.width();
  const Int64 column = std::min(kMaxColumnWidth, floorToInt64(static_cast<double>(width - 40) / span));
  return columnsFrom(floorToInt64((static_cast<double>(width) - span * static_cast<double>(column)) / 2.0), column);
}

// How far the columns c can move left before a text of the mean and
// standard-deviation columns (headings and rows `rows`) would start left of
// x 0: none at all when one already does.
Int64 roomOnTheLeft(MainWindow& w, DrawContext& g, const TableColumns& c, Int64 n, const std::vector<Int64>& rows) {
  const Int64 meanRight = c.left + c.width;
  const Int64 deviationRight = c.left + 2 * c.width;
  Int64 room = std::min({meanRight - g.textWidth("mean"), deviationRight - g.textWidth("portfolio"),
                         deviationRight - g.textWidth("std. dev.")});
  for (Int64 r : rows) {
    room = std::min(room, meanRight - g.textWidth(formatNumber(w.gResults(r, n + 1), 3)));
    room = std::min(room, deviationRight - g.textWidth(formatNumber(w.gResults(r, n + 2), 3)));
  }
  return std::max<Int64>(room, 0);
}

// Row r of gResults at baseline y: mean and deviation, or the weights.
void drawStatistics(MainWindow& w, DrawContext& g, const TableColumns& c, Int64 n, Int64 r, Int64 y) {
  textPrinter(g, formatNumber(w.gResults(r, n + 1), 3), c.left, c.left + c.width, y, JustifyRight);
  textPrinter(g, formatNumber(w.gResults(r, n + 2), 3), c.left + c.width, c.left + 2 * c.width, y, JustifyRight);
}

void drawWeights(MainWindow& w, DrawContext& g, const TableColumns& c, Int64 n, Int64 r, Int64 y) {
  for (Int64 i = 1; i <= n; ++i) {
    textPrinter(g, formatNumber(w.gResults(r, i), 4), c.weightsLeft + (i - 1) * c.width,
                c.weightsLeft + i * c.width, y, JustifyRight);
  }
}

}  // namespace

void paintFrontierTable(MainWindow& w, DrawContext& g) {
  const Int64 n = assetCount(w.graphModule.gN);
  const Int64 right = w.width();
  const Int64 rows = std::clamp<Int64>(w.gType, 0, kMaxTableRows);
  const std::string heading =
      w.gNum == 1 ? "The Markowitz frontier for your " + numberText(n) + " risky assets has just one portfolio:"
                  : "Here are some portfolios on the Markowitz frontier for your " + numberText(n) + " risky assets:";
  textPrinter(g, heading, 30, right, 25, JustifyLeft);

  const bool safeRow = w.gChoice == kSafeAssetYes && rows >= 1;
  TableColumns c = tableColumns(w, n);
  if (w.gPrinting == 1) {
    std::vector<Int64> shown;
    for (Int64 r = 1; r <= rows; ++r) shown.push_back(r);
    if (safeRow) shown.push_back(rows + 2);
    c = columnsFrom(c.left - std::min(kPrintTableShift, roomOnTheLeft(w, g, c, n, shown)), c.width);
  }
  textPrinter(g, "portfolio", c.left, c.left + 2 * c.width, 59, JustifyRight);
  textPrinter(g, "mean", c.left, c.left + c.width, 74, JustifyRight);
  textPrinter(g, "std. dev.", c.left + c.width, c.left + 2 * c.width, 74, JustifyRight);
  textPrinter(g, "fractions of wealth", c.weightsLeft, c.weightsLeft + n * c.width, 59, JustifyCentre);
  for (Int64 i = 1; i <= n; ++i) {
    textPrinter(g, "asset " + numberText(i), c.weightsLeft + (i - 1) * c.width, c.weightsLeft + i * c.width, 74,
                JustifyRight);
  }

  for (Int64 r = 1; r <= rows; ++r) drawStatistics(w, g, c, n, r, kFirstRowY + kRowHeight * (r - 1));
  for (Int64 r = 1; r <= rows; ++r) drawWeights(w, g, c, n, r, kFirstRowY + kRowHeight * (r - 1));

  if (safeRow) {
    const Int64 y = kFirstRowY + kRowHeight * rows + 20;
    textPrinter(g, "The optimal portfolio to combine with a safe asset with a " + numberText(w.gR) + "% return:", 30,
                right, y, JustifyLeft);
    drawStatistics(w, g, c, n, rows + 2, y + 15);
    drawWeights(w, g, c, n, rows + 2, y + 15);
  }
}

void paintFrontierChart(MainWindow& w, DrawContext& g) {
  GraphModule& gm = w.graphModule;
  const Int64 n = assetCount(gm.gN);
  const bool printing = w.gPrinting == 1;
  const Int64 inset = printing ? 100 : 40;
  gm.gGraphLeft(1) = printing ? 50 : 40;
  gm.gGraphTop(1) = inset;
  gm.gGraphRight(1) = w.width() - inset;
  gm.gGraphBottom(1) = w.height() - inset;
  drawGraph(w, g, 1, 1, std::clamp<Int64>(w.gNum, 1, kMaxFrontierPoints));
  gm.gGraphLeft(2) = gm.gGraphLeft(1);
  gm.gGraphTop(2) = gm.gGraphTop(1);
  gm.gGraphRight(2) = gm.gGraphRight(1);
  gm.gGraphBottom(2) = gm.gGraphBottom(1);
  drawGraph(w, g, 2, 1, n);
}

void frontierChartOverlay(const MainWindow& w, DrawContext& g, const ChartMapping& m, Int64 chart, Int64 /*last*/) {
  if (w.gChoice == 1 && chart == 1) drawCapitalMarketLine(w, g, m);
}
