#include "calc/bonds/bond_results.h"
#include "calc/bonds/bond_screens.h"
#include "calc/bonds/reinvestment.h"
#include "calc/common/duration_note.h"
#include "flow/compute_step.h"
#include "flow/data_return.h"
#include "flow/screen_switch.h"
#include "input/boxes.h"
#include "input/number_parse.h"
#include "input/buttons.h"
#include "input/setup.h"
#include "render/number_format.h"
#include "render/text_draw.h"
#include "window/main_window.h"

namespace {

// The results screen's lower half follows the heading: the duration note,
// the reinvestment advice (block 3) and the rate field beside its prompt.
// Places all three and returns the baseline of block 3's last line. The
// handlers that show the screen run it, so the field and the rate's warning
// band are in place before the first paint; the paint only reads it.
Int64 placeReinvestPrompt(MainWindow& w) {
  const Int64 heading = w.gY(w.gLast(2));
  const Int64 noteBottom = placeDurationNote(w, heading + 185);
  placeTextBlock(w, 3, noteBottom + 30);
  const Int64 y3 = w.gY(w.gLast(3));
  w.controls.editBox.top = y3 + 15;
  return y3;
}

// The results screen asks for a reinvestment rate, offering the last one.
void offerRate(MainWindow& w) {
  setFieldText(w, numberText(w.calculator.get<BondsState>().reinvestPercent));
  placeReinvestPrompt(w);
  w.controls.editBox.visible = true;
  w.controls.editBoxFocused = true;
}

void pressOnEntry(MainWindow& w) {
  // The band of the warning lies under the boxes.
  const auto bond = computeStep(w, [&w] { return valueBond(bondEntries(w)); }, w.gY(w.gLast(1)) + 205);
  if (!bond) return;
  w.calculator.get<BondsState>().bond = *bond;
  writeSolvedBox(w, solvedBondBox(*bond), bond->solved == kSolveYield ? bond->yieldPercent : bond->price);
  const HeadingBlock heading{.block = 2,
                             .after = 1,
                             .fragments = {"A bond (or other constant cash flow plus a lump-sum at maturity)",
                                           "has several numerical attributes.  For the bond you analyzed,"}};
  // Its baselines are replaced by placeReinvestPrompt.
  const HeadingBlock advice{
      .block = 3,
      .after = 2,
      .fragments = {"If you want to calculate the future values of the bond and reinvested coupons",
                    "for a specified interest rate, enter this interest rate and click the Reinvest button."}};
  switchToResults(w, {.screen = kBondResultsScreen, .headings = {heading, advice}, .caption = "Reinvest"});
  setChoiceButtonsVisible(w, 0, 1, false);
  w.controls.colorButton[0].visible = true;
  offerRate(w);
}

void pressOnResults(MainWindow& w) {
  BondsState& s = w.calculator.get<BondsState>();
  const BondValuation& bond = s.bond;
  const TextField& field = w.controls.editBox;
  const TextReading typed = readBoxText(field.text, field.limitText, BoxNumbers::Signed);
  // A text that is no rate the field takes stays as typed, the rate unchanged.
  const ReinvestRate r =
      typed.value ? checkReinvestRate(*typed.value, bond.terms, bond.price) : ReinvestRate{false, 0, typed.warning};
  if (typed.value) {
    s.reinvestPercent = r.rate;
    setFieldText(w, numberText(s.reinvestPercent));
  }
  if (!r.accepted) {
    refuseStandingField(w, {kRateRefused, r.warning}, placeReinvestPrompt(w) + 40);
    return;
  }
  w.gCheck = -1;
  // The amounts follow the "$" as formatNumber writes them: "a $-454.38 bond".
  const HeadingBlock table{.block = 5,
                           .after = 3,
                           .fragments = {"The future value of a $" + formatNumber(bond.price, 2) + " bond with " +
                                             numberText(bond.terms.coupons) + " " + bond.periodWord + "coupons",
                                         "and a $" + formatNumber(bond.terms.face, 2) + " maturation value, at a " +
                                             formatNumber(s.reinvestPercent, 2) + "% future interest rate:"},
                           .left = 10,
                           .rightInset = 10,
                           .firstY = 24,
                           .paraLeft = 30};
  w.controls.editBox.visible = false;
  w.controls.editBoxFocused = false;
  enterTableScreen(w, table, bond.terms.coupons, "Results");
}

}  // namespace

void setUpBonds(MainWindow& w) {
  setUpBoxColumn(w,
                 {"This program calculates either the price or the yield to maturity of",
                  "bonds (and other assets that have a constant cash flow plus a single",
                  "lump-sum payment at maturity).  Please select the price or yield, whichever",
                  "is to be calculated, and enter numerical values for the other five attributes:"},
                 20, 6);
  placeBox5Or6Choice(w);
  // Coupons a year, their number, coupon and maturation value (either may
  // be negative), yield, price.
  declareBoxes(w, BoxNumbers::WholeCounts, {1, 2});
  declareBoxes(w, BoxNumbers::Signed, {3, 4, 5});
}

void bondsPress(MainWindow& w) {
  if (w.gWindow == EntryScreen) {
    pressOnEntry(w);
  } else if (w.gWindow == kBondResultsScreen) {
    pressOnResults(w);
  } else if (w.gWindow == TableScreen) {
    leaveTableScreen(w, kBondResultsScreen, "Reinvest");
    offerRate(w);
  }
}

void bondsExtraButton(MainWindow& w, Int64 index) {
  if (index == 0 && w.gWindow == kBondResultsScreen) returnToEntryOnBox(w, 0, 1);
}
