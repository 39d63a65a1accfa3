/*
 * Paints the Implicit Return screens, with paintScreens choosing between entry and results. The
 * entry screen draws the description, labels for the four row pairs and the price, the grid, and
 * any warning. The results screen draws a heading listing the rates found, fitted to the page
 * width, above the profile chart. The implicitReturnChartOverlay callback draws the price across
 * that chart as a horizontal line.
 */
#include <algorithm>
#include <string>

#include "calc/cashflow/cash_flow_grid.h"
#include "calc/cashflow/irr_profile.h"
#include "calc/cashflow/irr_results.h"
#include "calc/cashflow/irr_screens.h"
#include "render/chart_drawing.h"
#include "render/chart_frame.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kChart = 1;
constexpr Int64 kSmallestHeadingSize = 6;

void paintEntry(const MainWindow& w, DrawContext& g) {
  drawTextBlock(w, g, 1);
  const Int64 y0 = w.gY(w.gLast(1)) + 30;
  g.setColor(kBlack);
  // Four label pairs, 50 apart, matching the four row pairs of boxes set up on the entry screen.
  for (Int64 k = 0; k < 4; ++k) {
    textPrinter(g, "Years from now:", 20, w.width(), y0 + 50 * k, JustifyLeft);
    textPrinter(g, "Cash flow:", 20, w.width(), y0 + 50 * k + 20, JustifyLeft);
  }
  const Int64 price = w.graphModule.gNumBoxes;
  // The price label is drawn only where the price box number lies in 2..50.
  if (price >= 2 && price <= 50) {
    textPrinter(g, "Current price of this cash flow (if $50,000, enter 50000):", 20, w.width(),
                w.gBoxTop(price - 1) + w.gHeight + 43, JustifyLeft);
  }
  showGrid(w, g, {.columns = w.calculator.get<ImplicitReturnState>().columns, .rows = 8});
  // A negative gCheck means there is no warning to show.
  if (w.gCheck >= 0) printWarning(w, g, w.gMaxY + 40);
}

// The heading on one centred line; a heading too wide for its margins (ten
// rates) is drawn smaller until it fits, rather than running off the page.
void drawHeading(const MainWindow& w, DrawContext& g, const ImplicitRates& rates) {
  const std::string text = implicitReturnHeading(rates);
  const Int64 left = 10;
  const Int64 right = w.width() - 10 - w.rightMargin();
  const Int64 size = g.textSize();
  const Int64 width = g.textWidth(text);
  // Scaled in proportion; at size 12, a width of 1200 in 600 of room gives 12 * 600 / 1200 = 6,
  // never below kSmallestHeadingSize. The width > 0 test keeps the division defined.
  if (width > right - left && width > 0) {
    const Int64 fitted = (size * std::max<Int64>(right - left, 0)) / width;
    g.setTextSize(std::max<Int64>(kSmallestHeadingSize, fitted));
  }
  g.setColor(ResultHighlightColor);
  textPrinter(g, text, left, right, 25, JustifyCentre);
  // Restored so that later text keeps the size it had.
  g.setTextSize(size);
}

void paintResults(const MainWindow& w, DrawContext& g) {
  const ImplicitReturnState& state = w.calculator.get<ImplicitReturnState>();
  drawHeading(w, g, state.found.rates);
  if (w.gPrinting == 1) {
    // The page places the chart elsewhere.
    drawGraph(w, g, kChart, 1, state.profilePoints, profileChartBox(w.width(), w.height(), true),
              implicitReturnChartOverlay);
  } else {
    drawGraph(w, g, kChart, 1, state.profilePoints, implicitReturnChartOverlay);
  }
  g.setColor(kBlack);
}

}  // namespace

std::string implicitReturnHeading(const ImplicitRates& rates) {
  const Int64 k = rates.count;
  const std::string count = numberText(k);
  std::string text;
  // A count of zero or less gets the no-solution sentence and no list.
  if (k <= 0) return "There is no solution for the implicit (or internal) rate of return!";
  if (k == 1) {
    text = "The implicit (or internal) rate of return: ";
  } else if (k <= 5) {
    text = "The " + count + " implicit (or internal) rates of return: ";
  } else if (k <= 10) {
    text = "The " + count + " implicit returns: ";
  } else {
    // Above ten, only the first kShownRates are listed by the loop below.
    text = "Here are 10 of the " + count + " implicit (or internal) rates of return: ";
  }
  // Rates are shown to two decimals in percent, separated by semicolons.
  for (Int64 i = 1; i <= k && i <= kShownRates; ++i) {
    if (i > 1) text += "; ";
    text += formatNumber(rates.percent(i), 2) + "%";
  }
  return text;
}

void paintIRR(const MainWindow& w, DrawContext& g) { paintScreens(w, g, paintEntry, paintResults); }

void implicitReturnChartOverlay(const MainWindow& w, DrawContext& g, const ChartMapping& m, Int64 /*chart*/,
                                Int64 /*last*/) {
  // A horizontal line at the price, from the Y axis across the X axis.
  const auto y = m.row(w.calculator.get<ImplicitReturnState>().found.price);
  const auto right = m.column(m.maxX);
  // Where either end has no position on the chart, no line is drawn.
  if (!y || !right) return;
  g.setColor(OverlayLineColor);
  g.drawLine(m.frame.x0, *y, *right, *y);
}
