#include <algorithm>
#include <string>
#include <vector>

#include "calc/portfolio/frontier_chart.h"
#include "calc/portfolio/mean_var_screens.h"
#include "calc/portfolio/mean_var_state.h"
#include "render/chart_drawing.h"
#include "render/chart_frame.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "core/numeric.h"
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

// The table's own columns: n + 2.5 of them, centred, apart from the data
// grid's.
struct TableColumns {
  Int64 width = 0;        // resultsColumnWidth
  Int64 left = 0;         // resultsTableLeft
  Int64 weightsLeft = 0;  // left edge of the first weight column
  Int64 weightWidth = 0;  // the weight columns' width: resultsColumnWidth, or less (see makeRoomForStatistics)
  Int64 meanRight = 0;       // where the means end: the first column's right edge
  Int64 deviationRight = 0;  // where the deviations end: the second column's
};

// Columns `width` wide from `left`.
TableColumns columnsFrom(Int64 left, Int64 width) {
  TableColumns t;
  t.width = width;
  t.left = left;
  t.weightsLeft = truncToInt64(static_cast<double>(left) + 2.5 * static_cast<double>(width));
  t.weightWidth = width;
  t.meanRight = left + width;
  t.deviationRight = left + 2 * width;
  return t;
}

// A mean or a deviation in exponent form, or of many digits in a narrow
// column, can be wider than its column less kColumnGap. A mean that would
// start left of the window (16 characters beside eight assets) ends further
// right. The deviations then end further right, into the room before the
// first weight; where that is not enough (eight assets: columns of 57
// pixels) the weights' columns narrow as far as that room needs and their
// widest text allows, their block keeping its right edge; and where that is
// not enough either, the means end further left, as far as the widest mean
// still starts inside the window: kColumnGap between the columns' texts
// where it fits.
constexpr Int64 kColumnGap = 6;
void makeRoomForStatistics(DrawContext& g, TableColumns& c, Int64 n,
                           const std::vector<const FrontierPortfolio*>& shown) {
  Int64 widestDeviation = 0;
  Int64 widestMean = g.textWidth("mean");
  Int64 widestFirstWeight = g.textWidth("asset 1");
  for (const FrontierPortfolio* p : shown) {
    widestDeviation = std::max(widestDeviation, g.textWidth(formatNumber(p->deviation, 3)));
    widestMean = std::max(widestMean, g.textWidth(formatNumber(p->mean, 3)));
    if (n >= 1) widestFirstWeight = std::max(widestFirstWeight, g.textWidth(formatNumber(p->weights(1), 4)));
  }
  c.meanRight = std::max(c.meanRight, widestMean);
  const Int64 needed = c.meanRight + kColumnGap + widestDeviation;
  if (needed <= c.deviationRight) return;
  Int64 furthest = c.weightsLeft + c.width - widestFirstWeight - kColumnGap;
  if (needed > furthest && n >= 1) {
    Int64 widestWeight = 0;
    for (Int64 i = 1; i <= n; ++i) widestWeight = std::max(widestWeight, g.textWidth("asset " + numberText(i)));
    for (const FrontierPortfolio* p : shown) {
      for (Int64 i = 1; i <= n; ++i) widestWeight = std::max(widestWeight, g.textWidth(formatNumber(p->weights(i), 4)));
    }
    // Narrowing each by d moves the first weight's text (n - 1) d right.
    const Int64 spare = std::max<Int64>(0, c.width - widestWeight - kColumnGap);
    const Int64 d = std::min(spare, n > 1 ? (needed - furthest + n - 2) / (n - 1) : spare);
    c.weightsLeft += n * d;
    c.weightWidth = c.width - d;
    furthest += (n - 1) * d;
  }
  c.deviationRight = std::max(c.deviationRight, std::min(needed, furthest));
  const Int64 wanted = c.deviationRight - widestDeviation - kColumnGap;
  if (wanted < c.meanRight) c.meanRight = std::max(wanted, widestMean);
}

// The columns as the window lays them out.
TableColumns tableColumns(const MainWindow& w, Int64 n) {
  const double span = static_cast<double>(n) + 2.5;
  const Int64 width = w.width();
  const Int64 column = std::min(kMaxColumnWidth, floorToInt64(static_cast<double>(width - 40) / span));
  return columnsFrom(floorToInt64((static_cast<double>(width) - span * static_cast<double>(column)) / 2.0), column);
}

// How far the columns c can move left before a text of the mean and
// standard-deviation columns (headings and the portfolios shown) would start
// left of x 0: none at all when one already does.
Int64 roomOnTheLeft(DrawContext& g, const TableColumns& c, const std::vector<const FrontierPortfolio*>& shown) {
  Int64 room = std::min({c.meanRight - g.textWidth("mean"), c.deviationRight - g.textWidth("portfolio"),
                         c.deviationRight - g.textWidth("std. dev.")});
  for (const FrontierPortfolio* p : shown) {
    room = std::min(room, c.meanRight - g.textWidth(formatNumber(p->mean, 3)));
    room = std::min(room, c.deviationRight - g.textWidth(formatNumber(p->deviation, 3)));
  }
  return std::max<Int64>(room, 0);
}

// A portfolio's mean and deviation at baseline y, or its weights.
void drawStatistics(DrawContext& g, const TableColumns& c, const FrontierPortfolio& p, Int64 y) {
  textPrinter(g, formatNumber(p.mean, 3), c.meanRight - c.width, c.meanRight, y, JustifyRight);
  textPrinter(g, formatNumber(p.deviation, 3), c.deviationRight - c.width, c.deviationRight, y, JustifyRight);
}

void drawWeights(DrawContext& g, const TableColumns& c, Int64 n, const FrontierPortfolio& p, Int64 y) {
  for (Int64 i = 1; i <= n; ++i) {
    textPrinter(g, formatNumber(p.weights(i), 4), c.weightsLeft + (i - 1) * c.weightWidth,
                c.weightsLeft + i * c.weightWidth, y, JustifyRight);
  }
}

// The rectangle of both charts: on paper further in from the top, right and
// bottom, and 10 pixels further right.
ChartBox frontierChartBox(const MainWindow& w) {
  const bool printing = w.gPrinting == 1;
  const Int64 inset = printing ? 100 : 40;
  return {.left = printing ? 50 : 40, .top = inset, .right = w.width() - inset, .bottom = w.height() - inset};
}

}  // namespace

void paintFrontierTable(const MainWindow& w, DrawContext& g) {
  const MeanVarFrontier& f = w.calculator.get<MeanVarState>().frontier;
  const Int64 n = assetCount(f.assets);
  const Int64 right = w.width();
  const Int64 rows = std::clamp<Int64>(tableRowCount(f), 0, kMaxTableRows);
  const std::string heading =
      f.points == 1 ? "The Markowitz frontier for your " + numberText(n) + " risky assets has just one portfolio:"
                    : "Here are some portfolios on the Markowitz frontier for your " + numberText(n) + " risky assets:";
  textPrinter(g, heading, 30, right, 25, JustifyLeft);

  const bool safeRow = f.safeAsset && rows >= 1;
  TableColumns c = tableColumns(w, n);
  std::vector<const FrontierPortfolio*> shown;
  for (Int64 r = 1; r <= rows; ++r) shown.push_back(&tableRow(f, r));
  if (safeRow) shown.push_back(&f.tangency);
  if (w.gPrinting == 1) c = columnsFrom(c.left - std::min(kPrintTableShift, roomOnTheLeft(g, c, shown)), c.width);
  makeRoomForStatistics(g, c, n, shown);
  textPrinter(g, "portfolio", c.deviationRight - 2 * c.width, c.deviationRight, 59, JustifyRight);
  textPrinter(g, "mean", c.meanRight - c.width, c.meanRight, 74, JustifyRight);
  textPrinter(g, "std. dev.", c.deviationRight - c.width, c.deviationRight, 74, JustifyRight);
  textPrinter(g, "fractions of wealth", c.weightsLeft, c.weightsLeft + n * c.weightWidth, 59, JustifyCentre);
  for (Int64 i = 1; i <= n; ++i) {
    textPrinter(g, "asset " + numberText(i), c.weightsLeft + (i - 1) * c.weightWidth,
                c.weightsLeft + i * c.weightWidth, 74, JustifyRight);
  }

  for (Int64 r = 1; r <= rows; ++r) drawStatistics(g, c, tableRow(f, r), kFirstRowY + kRowHeight * (r - 1));
  for (Int64 r = 1; r <= rows; ++r) drawWeights(g, c, n, tableRow(f, r), kFirstRowY + kRowHeight * (r - 1));

  if (safeRow) {
    const Int64 y = kFirstRowY + kRowHeight * rows + 20;
    textPrinter(g, "The optimal portfolio to combine with a safe asset with a " + numberText(f.safeReturn) + "% return:",
                30, right, y, JustifyLeft);
    drawStatistics(g, c, f.tangency, y + 15);
    drawWeights(g, c, n, f.tangency, y + 15);
  }
}

void paintFrontierChart(const MainWindow& w, DrawContext& g) {
  const MeanVarFrontier& f = w.calculator.get<MeanVarState>().frontier;
  const ChartBox box = frontierChartBox(w);
  const Int64 points = std::clamp<Int64>(f.points, 1, kMaxFrontierPoints);
  drawGraph(w, g, 1, 1, points, box, frontierChartOverlay);
  drawGraph(w, g, 2, 1, assetCount(f.assets), box, frontierChartOverlay);
}

void frontierChartOverlay(const MainWindow& w, DrawContext& g, const ChartMapping& m, Int64 chart, Int64 /*last*/) {
  const MeanVarFrontier& f = w.calculator.get<MeanVarState>().frontier;
  if (f.safeAsset && chart == 1) drawCapitalMarketLine(f, g, m);
}
