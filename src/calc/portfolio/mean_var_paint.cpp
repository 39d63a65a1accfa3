#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/portfolio/mean_var_screens.h"
#include "calc/portfolio/mean_var_results.h"
#include "calc/portfolio/mean_var_state.h"
#include "core/numeric.h"
#include "core/typed_rational.h"
#include "input/boxes.h"
#include "render/axis_scaling.h"
#include "render/chart_drawing.h"
#include "render/chart_frame.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

namespace {

// On paper the grid's captions move this far left, and its boxes 20 pixels
// further; both less where the captions would start left of the page.
constexpr Int64 kPrintCaptionShift = 100;
constexpr Int64 kPrintBoxExtraShift = 20;

void paintCountPage(const MainWindow& w, DrawContext& g) {
  drawTextBlock(w, g, 1);
  const Int64 lastLineY = w.gY(w.gLast(1));
  const Int64 right = w.width();
  // A radio button's label stands on its row, 20 pixels right of it.
  const auto& radio = w.controls.choiceButton;
  struct Label {
    const char* text;
    Int64 left, baseline;
  };
  const Label labels[] = {
      {"Is there a safe asset (0 standard deviation)?", kCountPageLeft, lastLineY + 80},
      {"yes", radio[0].left + 20, radio[0].top + 12},
      {"no", radio[1].left + 20, radio[1].top + 12},
      {"How many risky assets (2-8)?", kCountPageLeft, lastLineY + 50},
      {"What type of data will you enter?", kCountPageLeft, lastLineY + 110},
      {"standard deviations", radio[2].left + 20, radio[2].top + 12},
      {"variances", radio[3].left + 20, radio[3].top + 12},
      {"correlation coefficients", radio[4].left + 20, radio[4].top + 12},
      {"covariances", radio[5].left + 20, radio[5].top + 12},
  };
  for (const Label& l : labels) textPrinter(g, l.text, l.left, right, l.baseline, JustifyLeft);
  if (w.gCheck >= 0) printWarning(w, g, lastLineY + 270);
}

void paintGrid(const MainWindow& w, DrawContext& g) {
  const MeanVarState& s = w.calculator.get<MeanVarState>();
  const Int64 n = assetCount(s.assets);
  const Int64 right = w.width();
  const Int64 cw = w.gWidth;
  const Int64 captionShift = w.gPrinting == 1 ? std::clamp<Int64>(s.gridLeft, 0, kPrintCaptionShift) : 0;
  const Int64 gridLeft = s.gridLeft - captionShift;

  textPrinter(g, "Please enter the data for your " + numberText(n) + " risky assets:", gridLeft, right, 25,
              JustifyLeft);
  textPrinter(g, "mean", gridLeft + cw, gridLeft + 2 * cw, 65, JustifyCentre);
  textPrinter(g, "(e.g., 9.5)", gridLeft + cw, gridLeft + 2 * cw, 80, JustifyCentre);
  const bool deviations = s.spreadAnswer == kEnterDeviations;
  textPrinter(g, deviations ? "std. dev." : "variance", gridLeft + 2 * cw, gridLeft + 3 * cw, 65, JustifyCentre);
  textPrinter(g, deviations ? "(e.g., 20)" : "(e.g., 400)", gridLeft + 2 * cw, gridLeft + 3 * cw, 80, JustifyCentre);
  const bool correlations = s.pairAnswer == kEnterCorrelations;
  if (n < 4) {
    textPrinter(g, correlations ? "corr. coefficient (e.g., 0.5)" : "covariance (e.g., 200.0)", gridLeft + 3 * cw,
                right, 65, JustifyLeft);
  } else {
    textPrinter(g, correlations ? "correlation coefficient (e.g., 0.5)" : "covariance (e.g., 200.0)",
                gridLeft + 3 * cw, gridLeft + (n + 2) * cw, 65, JustifyCentre);
  }
  for (Int64 j = 2; j <= n; ++j) {
    textPrinter(g, "Asset " + numberText(j), gridLeft + (j + 1) * cw, gridLeft + (j + 2) * cw, 80, JustifyCentre);
  }
  for (Int64 i = 1; i <= n; ++i) {
    textPrinter(g, "Asset " + numberText(i), gridLeft, gridLeft + cw, 80 + i * w.gHeight, JustifyLeft);
  }
  showBoxes(w, g, captionShift + kPrintBoxExtraShift);
  if (w.gChoice == kSafeAssetYes) {
    textPrinter(g, "Return on the safe asset (e.g. 6.25):", gridLeft, gridLeft + 249, w.gMaxY - 2, JustifyLeft);
  }
  if (w.gCheck >= 0) printWarning(w, g, w.gMaxY + 40);
}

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

constexpr Int64 kFrontierChart = 1;
constexpr Int64 kAssetChart = 2;

// Whether the means' axis spans at most 5 points, on the typed decimals its
// ends are: the difference of their doubles can pass 5 where theirs is 5
// (-3.3 less -8.3 gives 5.000000000000001).
bool spansAtMostFive(double low, double high) { return typedRational(high) - typedRational(low) <= 5; }

// Both charts share their scales: from 0 across the deviations, and from 0 or
// below across the means and the safe return; only their kinds differ.
void setUpCharts(GraphModule& gm, const MeanVarFrontier& f) {
  const bool safe = f.safeAsset;
  double low = f.minMean;
  if (safe && f.safeReturn < low) low = f.safeReturn;
  if (low > 0) low = 0;
  double high = f.maxMean;
  if (safe && f.safeReturn > high) high = f.safeReturn;

  const MajorMarks deviations = majorMarksFor(0, f.maxDeviation, f.maxDeviation <= 5.0 ? 1.0 : 5.0);
  // All means (and the safe return) one whole number at or below 0: one unit
  // upward, one interval.
  const MajorMarks means = majorMarksWithScale(low, high, spansAtMostFive(low, high) ? 1.0 : 5.0);

  for (const auto& [c, kind] : {std::pair{kFrontierChart, ChartLine}, std::pair{kAssetChart, ChartDots}}) {
    setChart(gm, c,
             {.minX = 0,
              .maxX = deviations.top,
              .minY = low,
              .maxY = means.top,
              .majorXMarks = deviations.count,
              .majorYMarks = means.count,
              .kind = kind,
              .xLabel = "Standard Deviation",
              .yLabel = "Mean",
              .title = "Markowitz Frontier"});
  }
}

// One end of the capital-market line: the point at x, slid along the line to
// the Y bound it passes.
std::optional<Pixel> capitalMarketEnd(const ChartMapping& m, double x, double r, double slope) {
  double y = x * slope + r;
  if (y > m.maxY) {
    y = m.maxY;
    x = (y - r) / slope;
  } else if (y < m.minY) {
    y = m.minY;
    x = (y - r) / slope;
  }
  return m.map(x, y);  // a flat line beyond the range gives x NaN: no pixel
}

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
  drawGraph(w, g, kFrontierChart, 1, points, box, frontierChartOverlay);
  drawGraph(w, g, kAssetChart, 1, assetCount(f.assets), box, frontierChartOverlay);
}

}  // namespace

void chartFrontier(GraphModule& gm, const MeanVarFrontier& f) {
  const Int64 n = assetCount(f.assets);
  setUpCharts(gm, f);
  for (Int64 i = 1; i <= f.points; ++i) {
    gm.gXToGraph(i, kFrontierChart) = f.frontier(i).deviation;
    gm.gYToGraph(i, kFrontierChart) = f.frontier(i).mean;
  }
  for (Int64 i = 1; i <= n; ++i) {
    gm.gXToGraph(i, kAssetChart) = f.deviations(i);
    gm.gYToGraph(i, kAssetChart) = f.means(i);
  }
  gm.gXaxis = 40;
  gm.gYaxis = 20;
}

void paintMeanVariance(const MainWindow& w, DrawContext& g) {
  using Paint = void (*)(const MainWindow&, DrawContext&);
  constexpr Paint kPaints[] = {paintCountPage, paintGrid, paintFrontierTable, paintFrontierChart};
  if (w.gWindow >= kCountScreen && w.gWindow <= kFrontierChartScreen) kPaints[w.gWindow - kCountScreen](w, g);
}

void frontierChartOverlay(const MainWindow& w, DrawContext& g, const ChartMapping& m, Int64 chart, Int64 /*last*/) {
  // The capital-market line: from the safe return through the portfolio to
  // combine with the safe asset, cut at the Y range. Not drawn when that
  // portfolio's standard deviation is 0 or the slope is not finite.
  const MeanVarFrontier& f = w.calculator.get<MeanVarState>().frontier;
  const double r = f.safeReturn;
  const double deviation = f.tangency.deviation;
  if (!f.safeAsset || chart != kFrontierChart || deviation == 0.0 || !std::isfinite(r)) return;
  const double slope = (f.tangency.mean - r) / deviation;
  if (!std::isfinite(slope)) return;
  const auto left = capitalMarketEnd(m, m.minX, r, slope);
  const auto right = capitalMarketEnd(m, m.maxX, r, slope);
  if (!left || !right) return;
  g.setColor(OverlayLineColor);
  g.drawLine(left->x, left->y, right->x, right->y);
}
