#include <algorithm>
#include <string>

#include "calc/cashflow/cash_flow_grid.h"
#include "calc/cashflow/irr_screens.h"
#include "render/chart_drawing.h"
#include "render/chart_overlays.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kChart = 1;
constexpr Int64 kSmallestHeadingSize = 6;

void paintEntry(MainWindow& w, DrawContext& g) {
  drawTextBlock(w, g, 1);
  const Int64 y0 = w.gY(w.gLast(1)) + 30;
  g.setColor(kBlack);
  for (Int64 k = 0; k < 4; ++k) {
    textPrinter(g, "Years from now:", 20, w.width(), y0 + 50 * k, JustifyLeft);
    textPrinter(g, "Cash flow:", 20, w.width(), y0 + 50 * k + 20, JustifyLeft);
  }
  const Int64 price = w.graphModule.gNumBoxes;
  if (price >= 2 && price <= 50) {
    textPrinter(g, "Current price of this cash flow (if $50,000, enter 50000):", 20, w.width(),
                w.gBoxTop(price - 1) + w.gHeight + 43, JustifyLeft);
  }
  showGrid(w, g, {.columns = w.gM, .rows = 8});
  if (w.gCheck >= 0) printWarning(w, g, w.gMaxY + 40);
}

// The heading on one centred line; a heading too wide for its margins (ten
// rates) is drawn smaller until it fits, rather than running off the page.
void drawHeading(MainWindow& w, DrawContext& g) {
  const std::string text = implicitReturnHeading(w);
  const Int64 left = 10;
  const Int64 right = w.width() - 10 - w.rightMargin();
  const Int64 size = g.textSize();
  const Int64 width = g.textWidth(text);
  if (width > right - left && width > 0) {
    const Int64 fitted = (size * std::max<Int64>(right - left, 0)) / width;
    g.setTextSize(std::max<Int64>(kSmallestHeadingSize, fitted));
  }
  g.setColor(ResultHighlightColor);
  textPrinter(g, text, left, right, 25, JustifyCentre);
  g.setTextSize(size);
}

void paintResults(MainWindow& w, DrawContext& g) {
  drawHeading(w, g);
  GraphModule& gm = w.graphModule;
  if (w.gPrinting == 1) {
    gm.gGraphLeft(kChart) = 50;
    gm.gGraphTop(kChart) = 100;
    gm.gGraphRight(kChart) = w.width() - 100;
    gm.gGraphBottom(kChart) = w.height() - 100;
  } else {
    gm.gGraphLeft(kChart) = 40;
    gm.gGraphTop(kChart) = 40;
    gm.gGraphRight(kChart) = w.width() - 40;
    gm.gGraphBottom(kChart) = w.height() - 40;
  }
  drawGraph(w, g, kChart, 1, w.gNum);
  g.setColor(kBlack);
}

}  // namespace

std::string implicitReturnHeading(const MainWindow& w) {
  const Int64 k = w.gK;
  const std::string count = numberText(k);
  std::string text;
  if (k <= 0) return "There is no solution for the implicit (or internal) rate of return!";
  if (k == 1) {
    text = "The implicit (or internal) rate of return: ";
  } else if (k <= 5) {
    text = "The " + count + " implicit (or internal) rates of return: ";
  } else if (k <= 10) {
    text = "The " + count + " implicit returns: ";
  } else {
    text = "Here are 10 of the " + count + " implicit (or internal) rates of return: ";
  }
  for (Int64 i = 1; i <= k && i <= 10; ++i) {
    if (i > 1) text += "; ";
    text += formatNumber(w.gAlph(i), 2) + "%";
  }
  return text;
}

void paintIRR(MainWindow& w, DrawContext& g) {
  if (w.gWindow == EntryScreen) {
    paintEntry(w, g);
  } else if (w.gWindow == kIrrResultsScreen) {
    paintResults(w, g);
  }
}

void implicitReturnChartOverlay(const MainWindow& w, DrawContext& g, const ChartMapping& m, Int64 /*chart*/,
                                Int64 /*last*/) {
  drawPriceLine(w, g, m);
}
