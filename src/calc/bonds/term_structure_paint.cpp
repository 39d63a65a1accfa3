/*
 * Paints the Term Structure calculator's entry and results screens from the window's state. The
 * entry screen is four prompts beside the box column. The results screen repeats the four entries
 * and highlights the implied forward rate. All of these values are read from the ForwardRate kept
 * in TermStructureState, so painting computes nothing. paintTermStructure hands both painters to
 * paintScreens.
 */
#include <cmath>
#include <string>

#include "calc/bonds/term_structure_results.h"
#include "calc/bonds/term_structure_screens.h"
#include "flow/screen_switch.h"
#include "input/entry_screen.h"
#include "render/number_format.h"
#include "render/result_lines.h"
#include "render/text_draw.h"
#include "window/main_window.h"

namespace {

// A maturity: "1 year", "2.50 years", "2 years".
std::string maturityText(double years) {
  // Only an exact 1 takes the singular; every other value goes through yearsText and gets "years".
  if (years == 1) return "1 year";
  return yearsText(years) + " years";
}

// "Implied forward rate on a 1-year zero 2 years from now:"
std::string forwardRateLabel(double gap, double start) {
  // The gap counts as whole only within 0.00005 above a whole number: 2.00003 shows as "2", while
  // 1.99999 (floor 1) takes two decimals.
  const bool wholeGap = std::abs(gap - std::floor(gap)) < 0.00005;
  return "Implied forward rate on a " + formatNumber(gap, wholeGap ? 0 : 2) + "-year zero " + maturityText(start) +
         " from now:";
}

void paintEntry(const MainWindow& w, DrawContext& g) {
  paintBoxColumnEntry(w, g,
                      {"Number of years until maturity of first zero (e.g., 2):",
                       "Annual interest rate on first zero (if 5.25%, enter 5.25):",
                       "Number of years until maturity of second zero (e.g., 3):",
                       "Annual interest rate on second zero (if 4.65%, enter 4.65):"});
}

void paintResults(const MainWindow& w, DrawContext& g) {
  drawTextBlock(w, g, 2);
  const ForwardRate& f = w.calculator.get<TermStructureState>().forward;
  // The fifth row, the forward rate, is the highlighted one; the rows start 50 pixels under block
  // 2's last line.
  drawResultRows(w, g,
                 {{"Number of years until maturity of first zero:", maturityText(f.bonds.years1)},
                  {"Annual interest rate on first zero:", formatNumber(f.bonds.rate1, 2) + "%"},
                  {"Number of years until maturity of second zero:", maturityText(f.bonds.years2)},
                  {"Annual interest rate on second zero:", formatNumber(f.bonds.rate2, 2) + "%"},
                  {forwardRateLabel(f.gapYears, f.startYears), formatNumber(f.ratePercent, 2) + "%", true}},
                 w.gY(w.gLast(2)) + 50, 30);
}

}  // namespace

void paintTermStructure(const MainWindow& w, DrawContext& g) { paintScreens(w, g, paintEntry, paintResults); }
