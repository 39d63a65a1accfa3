/*
 * Sets up the Term Structure calculator, handles its main button and paints its two screens for a
 * window that is not const. A press on the entry screen runs computeStep with
 * TermStructureResults. On success it lays out heading block 2 and switches to results, and a
 * press there calls doAgain. The results painter reads seven values from gMean slots 1 to 7. These
 * are the four entries, then the gap and start passed to forwardRateLabel and the rate on the last
 * row.
 */
#include "calc/bonds/term_structure_screens.h"

#include <cmath>
#include <string>

#include "calc/bonds/term_structure_results.h"
#include "flow/compute_step.h"
#include "flow/screen_switch.h"
#include "input/boxes.h"
#include "input/setup.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"
#include "window/snapshot.h"

namespace {

constexpr Int64 kResultsScreen = 2;

// A maturity: "1 year", "2.50 years", "2 years".
std::string maturityText(double years) {
  if (years == 1) return "1 year";
  // Any fractional part takes two decimals: 2.5 gives "2.50 years", 3 gives "3 years".
  return formatNumber(years, years > std::floor(years) ? 2 : 0) + " years";
}

// "Implied forward rate on a 1-year zero 2 years from now:"
std::string forwardRateLabel(double gap, double start) {
  const bool wholeGap = std::abs(gap - std::floor(gap)) < 0.00005;
  std::string from;
  // Only a start of exactly 1 is written in the singular.
  if (start == 1) {
    from = "1 year from now:";
  } else {
    from = formatNumber(start, start > std::floor(start) ? 2 : 0) + " years from now:";
  }
  return "Implied forward rate on a " + formatNumber(gap, wholeGap ? 0 : 2) + "-year zero " + from;
}

void paintEntry(MainWindow& w, DrawContext& g) {
  drawTextBlock(w, g, 1);
  const Int64 y0 = w.gY(w.gLast(1)) + 35;
  const char* const prompts[4] = {
      "Number of years until maturity of first zero (e.g., 2):",
      "Annual interest rate on first zero (if 5.25%, enter 5.25):",
      "Number of years until maturity of second zero (e.g., 3):",
      "Annual interest rate on second zero (if 4.65%, enter 4.65):",
  };
  // The prompts stand 30 pixels apart and run from gXpixel (set to 20 in setup) to the window's
  // width.
  for (Int64 k = 0; k < 4; ++k) textPrinter(g, prompts[k], w.gXpixel, w.width(), y0 + 30 * k, JustifyLeft);
  showBoxes(w, g);
  // The warning is printed only while gCheck is zero or more, 30 pixels under gMaxY.
  if (w.gCheck >= 0) printWarning(w, g, w.gMaxY + 30);
}

void paintResults(MainWindow& w, DrawContext& g) {
  drawTextBlock(w, g, 2);
  const Int64 y0 = w.gY(w.gLast(2)) + 50;
  // Labels start at x 30; values end at the window width less the graph module's right margin.
  const Int64 valueRight = w.width() - w.graphModule.gRightMargin;
  const std::string lines[5][2] = {
      {"Number of years until maturity of first zero:", maturityText(w.gMean(1))},
      {"Annual interest rate on first zero:", formatNumber(w.gMean(2), 2) + "%"},
      {"Number of years until maturity of second zero:", maturityText(w.gMean(3))},
      {"Annual interest rate on second zero:", formatNumber(w.gMean(4), 2) + "%"},
      {forwardRateLabel(w.gMean(5), w.gMean(6)), formatNumber(w.gMean(7), 2) + "%"},
  };
  for (Int64 k = 0; k < 5; ++k) {
    // The highlight set before the last row applies to that row alone, because the color returns
    // to black after the loop.
    if (k == 4) g.setColor(ResultHighlightColor);
    const Int64 y = y0 + 30 * k;
    textPrinter(g, lines[k][0], 30, w.width(), y, JustifyLeft);
    textPrinter(g, lines[k][1], 30, valueRight, y, JustifyRight);
  }
  g.setColor(kBlack);
}

}  // namespace

void setUpTermStructure(MainWindow& w) {
  setUpBoxColumn(
      w,
      {"This program calculates an implicit forward rate embedded in the term structure of interest",
       "rates.  For example, if the current interest rate on a 1-year zero-coupon bond is 4% and the",
       "current interest rate on a 2-year zero is 5%, then the implicit 1-year rate one year from now",
       "is 6%, in that one will do equally well investing in the current 1-year and 2-year zeros if the",
       "1-year rate one year from now turns out to be 6%.",
       std::string(1, kParagraph) + "Enter the current maturity and interest rate on any two zeros and the program will",
       "calculate the implied forward rate."},
      20, 4);
  // Set after setUpBoxColumn so that this left edge for the prompts is the one that holds.
  w.gXpixel = 20;
}

void termStructurePress(MainWindow& w) {
  if (w.gWindow == EntryScreen) {
    // A refused entry ends the press and the entry screen stays.
    if (!computeStep(w, TermStructureResults, w.gMaxY + 10)) return;
    // Block 2 is the block paintResults draws, and its result rows hang 50 pixels under that
    // block's last line.
    const HeadingBlock heading{
        .block = 2,
        .after = 1,
        .fragments = {"Here is the implicit forward rate such that the two bonds you specified will be equally",
                      "profitable.  If the actual future interest rate turns out to be higher than this implied",
                      "forward rate, the shorter maturity bond is more profitable; if the future interest rate",
                      "is lower than this forward rate, the longer maturity bond is more profitable."},
        .left = 20,
        .rightInset = 20,
        .firstY = 32,
        .lineHeight = 20,
        .paraLeft = 40};
    // On the results screen the main button reads "Data", and pressing it there leads to doAgain.
    switchToResults(w, {.screen = kResultsScreen, .headings = {heading}, .caption = "Data"});
  } else if (w.gWindow == kResultsScreen) {
    doAgain(w);
  }
}

// Any other screen number paints nothing.
void paintTermStructure(MainWindow& w, DrawContext& g) {
  if (w.gWindow == EntryScreen) {
    paintEntry(w, g);
  } else if (w.gWindow == kResultsScreen) {
    paintResults(w, g);
  }
}
