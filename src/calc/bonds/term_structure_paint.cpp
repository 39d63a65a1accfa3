#include <cmath>
#include <string>

#include "calc/bonds/term_structure_results.h"
#include "calc/bonds/term_structure_screens.h"
#include "input/boxes.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

namespace {

// Left edge of the entry screen's prompts.
constexpr Int64 kPromptLeft = 20;

// A maturity: "1 year", "2.50 years", "2 years".
std::string maturityText(double years) {
  if (years == 1) return "1 year";
  return formatNumber(years, years > std::floor(years) ? 2 : 0) + " years";
}

// "Implied forward rate on a 1-year zero 2 years from now:"
std::string forwardRateLabel(double gap, double start) {
  const bool wholeGap = std::abs(gap - std::floor(gap)) < 0.00005;
  std::string from;
  if (start == 1) {
    from = "1 year from now:";
  } else {
    from = formatNumber(start, start > std::floor(start) ? 2 : 0) + " years from now:";
  }
  return "Implied forward rate on a " + formatNumber(gap, wholeGap ? 0 : 2) + "-year zero " + from;
}

void paintEntry(const MainWindow& w, DrawContext& g) {
  drawTextBlock(w, g, 1);
  const Int64 y0 = w.gY(w.gLast(1)) + 35;
  const char* const prompts[4] = {
      "Number of years until maturity of first zero (e.g., 2):",
      "Annual interest rate on first zero (if 5.25%, enter 5.25):",
      "Number of years until maturity of second zero (e.g., 3):",
      "Annual interest rate on second zero (if 4.65%, enter 4.65):",
  };
  for (Int64 k = 0; k < 4; ++k) textPrinter(g, prompts[k], kPromptLeft, w.width(), y0 + 30 * k, JustifyLeft);
  showBoxes(w, g);
  if (w.gCheck >= 0) printWarning(w, g, w.gMaxY + 30);
}

void paintResults(const MainWindow& w, DrawContext& g) {
  drawTextBlock(w, g, 2);
  const Int64 y0 = w.gY(w.gLast(2)) + 50;
  const Int64 valueRight = w.width() - w.rightMargin();
  const ForwardRate& f = w.calculator.get<TermStructureState>().forward;
  const std::string lines[5][2] = {
      {"Number of years until maturity of first zero:", maturityText(f.bonds.years1)},
      {"Annual interest rate on first zero:", formatNumber(f.bonds.rate1, 2) + "%"},
      {"Number of years until maturity of second zero:", maturityText(f.bonds.years2)},
      {"Annual interest rate on second zero:", formatNumber(f.bonds.rate2, 2) + "%"},
      {forwardRateLabel(f.gapYears, f.startYears), formatNumber(f.ratePercent, 2) + "%"},
  };
  for (Int64 k = 0; k < 5; ++k) {
    if (k == 4) g.setColor(ResultHighlightColor);
    const Int64 y = y0 + 30 * k;
    textPrinter(g, lines[k][0], 30, w.width(), y, JustifyLeft);
    textPrinter(g, lines[k][1], 30, valueRight, y, JustifyRight);
  }
  g.setColor(kBlack);
}

}  // namespace

void paintTermStructure(const MainWindow& w, DrawContext& g) {
  if (w.gWindow == EntryScreen) {
    paintEntry(w, g);
  } else if (w.gWindow == kTermStructureResultsScreen) {
    paintResults(w, g);
  }
}
