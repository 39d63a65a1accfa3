#include <string>

#include "calc/common/duration_note.h"
#include "calc/equity/multistage_results.h"
#include "calc/equity/multistage_screens.h"
#include "input/boxes.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

namespace {

// Names of the finite stages 1 to 4 over their columns.
constexpr const char* kStageNames[4] = {"first", "second", "third", "fourth"};

// The labels of radio buttons 0 to 8.
constexpr const char* kRadioLabels[9] = {"one",      "two",           "three",     "four",   "five",
                                         "annually", "semi-annually", "quarterly", "monthly"};

// Stage column k (1..5) of the captions and of the results' summary: 65
// pixels wide, 70 apart, at fixed x, whatever the grid's origin.
Int64 columnLeft(Int64 k) { return 260 + 70 * (k - 1); }
Int64 columnRight(Int64 k) { return 325 + 70 * (k - 1); }

std::string percent(double value) { return formatNumber(value, 2) + "%"; }

void paintQuestions(const MainWindow& w, DrawContext& g) {
  drawTextBlock(w, g, 1);
  const Int64 right = w.width() - w.rightMargin();
  // Each label on its button's row, 20 pixels right of the button.
  for (std::size_t i = 0; i < std::size(kRadioLabels); ++i) {
    const Control& button = w.controls.choiceButton[i];
    textPrinter(g, kRadioLabels[i], button.left + 20, right, button.top + 12, JustifyLeft);
  }
}

void drawCentred(DrawContext& g, const std::string& text, Int64 left, Int64 right, Int64 y) {
  textPrinter(g, text, left, right, y, JustifyCentre);
}

// The captions of stage columns 1..stages (2 to 5), on the grid and in the
// results' summary: "stages of growth" from x 260 to `groupRight` on baseline
// `groupY`, the names of the finite stages and "final" on `namesY`, each
// finite stage's name followed by `underName(j)`, and "infinite" 20 pixels
// under "final": the final stage lasts forever.
template <typename UnderName>
void drawStageColumns(DrawContext& g, Int64 stages, Int64 groupRight, Int64 groupY, Int64 namesY,
                      const UnderName& underName) {
  drawCentred(g, "stages of growth", 260, groupRight, groupY);
  for (Int64 j = 1; j < stages; ++j) {
    drawCentred(g, kStageNames[j - 1], columnLeft(j), columnRight(j), namesY);
    underName(j);
  }
  drawCentred(g, "final", columnLeft(stages), columnRight(stages), namesY);
  drawCentred(g, "infinite", columnLeft(stages), columnRight(stages), namesY + 20);
}

// Captions over the grid's stage columns; the final stage has no length box.
void paintColumnCaptions(DrawContext& g, Int64 stages, Int64 promptY) {
  if (stages == 1) {
    drawCentred(g, "infinite", 260, 355, promptY + 70);
    return;
  }
  drawStageColumns(g, stages, stages == 2 ? 425 : columnRight(stages), promptY + 35, promptY + 50, [](Int64) {});
}

void paintStageGrid(const MainWindow& w, DrawContext& g) {
  drawTextBlock(w, g, 2);
  const Int64 promptY = w.gY(w.gLast(2)) + 30;
  const Int64 stages = w.gChoice;
  const DividendFrequency& frequency = w.calculator.get<MultiStageState>().frequency;
  auto prompt = [&](const std::string& text, Int64 y) { textPrinter(g, text, 30, 419, y, JustifyLeft); };
  prompt("The size of the next " + frequency.adjective + " dividend (if $0.25, enter 0.25):", promptY);
  if (stages == 1) {
    prompt("Number of " + frequency.noun + " in this stage:", promptY + 70);
  } else {
    prompt("Number of " + frequency.noun + " in this", promptY + 60);
    prompt("stage (if 5 " + frequency.noun + ", enter 5):", promptY + 75);
  }
  prompt("Annual growth rate of dividends in", promptY + 100);
  prompt("this stage (if 8.50%, enter 8.50):", promptY + 115);
  if (stages >= 1 && stages <= 5) paintColumnCaptions(g, stages, promptY);

  // The grid's prompts, captions and boxes keep their places together on
  // paper too: the boxes stay under their captions and clear of the prompts.
  showBoxes(w, g, 0);

  const Int64 lowerLeft = stageTableLeft(w) + 30;
  const Int64 right = w.width() - w.rightMargin();
  textPrinter(g, "Shareholders' annual required return (if 9.25%, enter 9.25):", lowerLeft, right, 228, JustifyLeft);
  textPrinter(g, "Price of stock (if $56.75, enter 56.75):", lowerLeft, right, 253, JustifyLeft);
  if (w.gCheck >= 0) printWarning(w, g, promptY + 240);
}

// One column per growth stage (1 to 5): its name, its length and its rate.
void paintStageSummary(const MainWindow& w, DrawContext& g, Int64 stages) {
  if (stages == 1) {
    drawCentred(g, "entire lifetime", 245, 335, 100);
    drawCentred(g, "infinite", 265, 315, 120);
    drawCentred(g, percent(w.gBoxVal(3)), 265, 315, 140);
    return;
  }
  drawStageColumns(g, stages, columnRight(stages), 84, 100, [&](Int64 j) {
    if (w.gBoxVal(2 * j) > 0) {
      drawCentred(g, formatNumber(w.gBoxVal(2 * j), 0), columnLeft(j), columnRight(j), 120);
      drawCentred(g, percent(w.gBoxVal(2 * j + 1)), columnLeft(j), columnRight(j), 140);
    }
  });
  drawCentred(g, percent(w.gBoxVal(finalGrowthBox(stages))), columnLeft(stages), columnRight(stages), 140);
}

void paintResults(const MainWindow& w, DrawContext& g) {
  const MultiStageState& state = w.calculator.get<MultiStageState>();
  const MultiStageValuation& v = state.valuation;
  const Int64 right = w.width();
  // The solved quantity's line in the highlight colour.
  auto line = [&](const std::string& text, Int64 y, bool highlighted = false) {
    if (highlighted) g.setColor(ResultHighlightColor);
    textPrinter(g, text, 30, right, y, JustifyLeft);
    if (highlighted) g.setColor(kBlack);
  };

  line("Here are the results for your " + numberText(v.stages) + "-stage model of stock prices:", 25);
  line("The size of the next " + state.frequency.adjective + " dividend:  $" + formatNumber(v.dividend, 2), 55);
  line("Number of " + state.frequency.noun + " in this stage:", 120);
  line("annual growth rate of dividends:", 140);
  paintStageSummary(w, g, v.stages);

  line("Shareholders' annual required return:  " + percent(v.returnPercent), 175, v.solved == kSolveRequiredReturn);
  line("Price of this stock:  $" + formatNumber(v.price, 2), 205, v.solved == kSolveStockPrice);
  line("Duration of this stock:  " + formatNumber(v.durationYears, 2) + " years", kMultiStageDurationBaseline);
  drawDurationNote(w, g);
}

}  // namespace

void paintStocksMulti(const MainWindow& w, DrawContext& g) {
  if (w.gWindow == kQuestionsScreen) {
    paintQuestions(w, g);
  } else if (w.gWindow == kStageGridScreen) {
    paintStageGrid(w, g);
  } else if (w.gWindow == kMultiStageResultsScreen) {
    paintResults(w, g);
  }
}
