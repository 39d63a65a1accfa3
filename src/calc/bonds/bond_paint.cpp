/*
 * Paints the three Bonds screens through paintScreens. The entry screen draws its box prompts and
 * the labels of the price/yield radio buttons. The results screen reads the stored BondValuation
 * and draws the heading block, the result rows, the duration note and the reinvestment prompt. It
 * reads positions that the press handlers laid out before the paint, so painting changes no
 * layout.
 */
#include <optional>
#include <string>
#include <vector>

#include "calc/bonds/bond_results.h"
#include "calc/bonds/bond_screens.h"
#include "calc/common/duration_note.h"
#include "input/number_parse.h"
#include "input/boxes.h"
#include "input/entry_screen.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/result_lines.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

namespace {

void paintEntry(const MainWindow& w, DrawContext& g) {
  // Prompts begin 30 below the last baseline of text block 1.
  const Int64 y0 = w.gY(w.gLast(1)) + 30;
  // Labels of the two radio buttons beside boxes 5 and 6.
  const EntryPrompts radioLabels{.texts = {"Annual yield to maturity (if 14.25%, enter 14.25):",
                                           "Price of bond (if $986.75, enter 986.75):"},
                                 .left = 60,
                                 .firstBaseline = w.gMinY + 132,
                                 .toMargin = true};
  paintEntryScreen(w, g,
                   {.texts = {"Number of coupons per year (if semi-annual, enter 2):",
                              "Total number of coupons (if 20 semi-annual coupons, enter 20):",
                              "Size of periodic coupons (if $50 every six months, enter 50):",
                              "Maturation value of bond (if $1000, enter 1000):"},
                    .firstBaseline = y0},
                   y0 + 190);
  drawPrompts(w, g, radioLabels);
}

void paintResults(const MainWindow& w, DrawContext& g) {
  const BondValuation& bond = w.calculator.get<BondsState>().bond;
  const Int64 right = w.width();
  drawTextBlock(w, g, 2);

  // The third field marks the row that was solved, so only the computed price or yield is
  // highlighted.
  const std::vector<ResultRow> rows = {
      {"Number of coupons per year:", numberText(bond.terms.perYear)},
      {"Total number of " + bond.periodWord + "coupons:", numberText(bond.terms.coupons)},
      {"Size of " + bond.periodWord + "coupons:", dollarText(bond.terms.coupon)},
      {"Maturation value of bond:", dollarText(bond.terms.face)},
      {"Annual yield to maturity:", formatNumber(bond.yieldPercent, 2) + "%", bond.solved == kSolveYield},
      {"Price of bond:", dollarText(bond.price), bond.solved == kSolvePrice},
      {"Duration of this bond:", formatNumber(bond.duration, 2) + " years"},
  };
  // The rows start 30 below the last baseline of heading block 2.
  drawResultRows(w, g, rows, w.gY(w.gLast(2)) + 30);

  // Placed by placeReinvestPrompt.
  const Int64 y3 = w.gY(w.gLast(3));
  drawDurationNote(w, g);
  g.setColor(ResultHighlightColor);
  drawTextBlock(w, g, 3);
  g.setColor(kBlack);
  textPrinter(g, "Future annual interest rate earned on reinvested", 30, right, y3 + 15, JustifyLeft);
  textPrinter(g, "coupons and used to price this bond (if 8.25%, enter 8.25):", 30, right, y3 + 30, JustifyLeft);
  // When printing, the field's text is read as the field would take it. A number is shown with two
  // decimals and a "%" sign, right-aligned at the right margin. Text that does not read as a
  // number prints as "-".
  if (w.gPrinting == 1) {
    // The page has no field: the rate it holds is printed in its place.
    const TextReading rate = readBoxText(w.controls.editBox.text, w.controls.editBox.limitText, BoxNumbers::Signed);
    const std::string text = rate.value ? formatNumber(*rate.value, 2) + "%" : "-";
    textPrinter(g, text, 30, right - w.rightMargin(), y3 + 30, JustifyRight);
  }
  // A warning is drawn only while gCheck is 0 or more. An accepted rate sets gCheck to -1 before
  // the table screen.
  if (w.gCheck >= 0) printWarning(w, g, y3 + 60);
}

}  // namespace

// One painter for each screen: the entry screen, the results screen and the shared horizon table.
void paintBonds(const MainWindow& w, DrawContext& g) { paintScreens(w, g, paintEntry, paintResults, paintHorizonTable); }
