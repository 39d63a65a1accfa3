/*
 * Draws the multi-stage results screen from the valuation kept in the calculator's state. It
 * prints the heading and dividend, labels the length and rate rows, and then lays out one centred
 * column per stage from the grid's box values. After that come the required return, the price and
 * the duration, with the solved line in the highlight colour.
 */
#include <string>

#include "calc/equity/multistage_results.h"
#include "calc/common/duration_note.h"
#include "calc/equity/multistage_screens.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

namespace {

// Summary column j (1..5): 65 pixels wide, 70 apart, at fixed x.
Int64 summaryLeft(Int64 j) { return 260 + 70 * (j - 1); }
// Column 3, for example, runs from x 400 to 465.
Int64 summaryRight(Int64 j) { return 325 + 70 * (j - 1); }

std::string percent(double value) { return formatNumber(value, 2) + "%"; }

// One column per growth stage: its name, its length and its growth rate; the
// final stage lasts forever.
void paintStageSummary(const MainWindow& w, DrawContext& g, Int64 stages) {
  auto centred = [&](const std::string& text, Int64 left, Int64 right, Int64 y) {
    textPrinter(g, text, left, right, y, JustifyCentre);
  };
  // One stage has no finite stages, so its rate is the final rate in box 3 (finalGrowthBox(1)).
  if (stages == 1) {
    centred("entire lifetime", 245, 335, 100);
    centred("infinite", 265, 315, 120);
    centred(percent(w.gBoxVal(3)), 265, 315, 140);
    return;
  }
  // Any other count outside 1..5 draws no columns, which also keeps j - 1 within the four stage
  // names.
  if (stages < 1 || stages > 5) return;
  centred("stages of growth", 260, summaryRight(stages), 84);
  for (Int64 j = 1; j < stages; ++j) {
    const Int64 left = summaryLeft(j);
    const Int64 right = summaryRight(j);
    centred(kStageNames[j - 1], left, right, 100);
    // A stage whose length box is 0 or less shows only its name, with no length or rate.
    if (w.gBoxVal(2 * j) > 0) {
      centred(formatNumber(w.gBoxVal(2 * j), 0), left, right, 120);
      centred(percent(w.gBoxVal(2 * j + 1)), left, right, 140);
    }
  }
  // The final stage takes column `stages`; with three stages that is x 400 to 465.
  centred("final", summaryLeft(stages), summaryRight(stages), 100);
  centred("infinite", summaryLeft(stages), summaryRight(stages), 120);
  centred(percent(w.gBoxVal(finalGrowthBox(stages))), summaryLeft(stages), summaryRight(stages), 140);
}

}  // namespace

void paintMultiStageResults(const MainWindow& w, DrawContext& g) {
  const MultiStageState& state = w.calculator.get<MultiStageState>();
  const MultiStageValuation& v = state.valuation;
  const Int64 right = w.width();
  auto line = [&](const std::string& text, Int64 y) { textPrinter(g, text, 30, right, y, JustifyLeft); };

  line("Here are the results for your " + numberText(v.stages) + "-stage model of stock prices:", 25);
  line("The size of the next " + state.frequency.adjective + " dividend:  $" + formatNumber(v.dividend, 2), 55);
  line("Number of " + state.frequency.noun + " in this stage:", 120);
  line("annual growth rate of dividends:", 140);
  paintStageSummary(w, g, v.stages);

  // The colour goes back to black after each line, so only the solved quantity's line is
  // highlighted.
  if (v.solved == kSolveRequiredReturn) g.setColor(ResultHighlightColor);
  line("Shareholders' annual required return:  " + percent(v.returnPercent), 175);
  g.setColor(kBlack);
  if (v.solved == kSolveStockPrice) g.setColor(ResultHighlightColor);
  line("Price of this stock:  $" + formatNumber(v.price, 2), 205);
  g.setColor(kBlack);
  line("Duration of this stock:  " + formatNumber(v.durationYears, 2) + " years", kMultiStageDurationBaseline);
  drawDurationNote(w, g);
}
