/*
 * Sets up the Term Structure entry screen and handles its main button. Set-up lays out the
 * introduction and declares two rows of signed boxes, a maturity and a rate for each bond. The
 * press hands the shared two-screen flow a compute step and a heading. That step reads the
 * entries, computes the forward rate and keeps it in TermStructureState::forward for the results
 * screen.
 */
#include "calc/bonds/term_structure_screens.h"

#include <string>

#include "calc/bonds/term_structure_results.h"
#include "flow/compute_step.h"
#include "flow/screen_switch.h"
#include "input/boxes.h"
#include "input/setup.h"
#include "render/text_layout.h"
#include "window/main_window.h"

void setUpTermStructure(MainWindow& w) {
  // The paragraph marker put before the sixth string starts a new paragraph at that line.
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
  // Maturity and rate of each bond.
  declareBoxes(w, BoxNumbers::Signed, {2, 4});
}

void termStructurePress(MainWindow& w) {
  // The compute step gets the window passed in by twoScreenPress, not the outer w.
  const auto compute = [](MainWindow& m) {
    // The computation is wrapped in a lambda so that computeAndKeep decides when to run it and
    // stores its result in the forward member.
    const auto forward = [&m] { return computeForwardRate(termStructureEntries(m)); };
    return computeAndKeep(m, forward, &TermStructureState::forward);
  };
  // The four fragments explain how the result compares the two bonds. They are laid out with
  // 20-unit lines from left 20, inset 20 on the right, with paragraphs indented to 40.
  const HeadingBlock heading{
      .fragments = {"Here is the implicit forward rate such that the two bonds you specified will be equally",
                    "profitable.  If the actual future interest rate turns out to be higher than this implied",
                    "forward rate, the shorter maturity bond is more profitable; if the future interest rate",
                    "is lower than this forward rate, the longer maturity bond is more profitable."},
      .left = 20,
      .rightInset = 20,
      .lineHeight = 20,
      .paraLeft = 40};
  // Which screen shows next is left to twoScreenPress.
  twoScreenPress(w, {.compute = compute, .heading = heading});
}
