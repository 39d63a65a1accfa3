#include <string>

#include "calc/equity/multistage_results.h"
#include "calc/equity/multistage_screens.h"
#include "input/boxes.h"
#include "render/draw_context.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

namespace {

// The labels of radio buttons 0 to 8.
constexpr const char* kRadioLabels[9] = {"one",      "two",           "three",     "four",   "five",
                                         "annually", "semi-annually", "quarterly", "monthly"};

// Stage column k (1..5) of the captions: fixed x, whatever the grid's origin.
Int64 columnLeft(Int64 k) { return 260 + 70 * (k - 1); }
Int64 columnRight(Int64 k) { return 325 + 70 * (k - 1); }

void paintQuestions(const MainWindow& w, DrawContext& g) {
  drawTextBlock(w, g, 1);
  const Int64 right = w.width() - w.rightMargin();
  // Each label on its button's row, 20 pixels right of the button.
  for (std::size_t i = 0; i < std::size(kRadioLabels); ++i) {
    const Control& button = w.controls.choiceButton[i];
    textPrinter(g, kRadioLabels[i], button.left + 20, right, button.top + 12, JustifyLeft);
  }
}

void drawCentred(DrawContext& g, const char* text, Int64 left, Int64 right, Int64 y) {
  textPrinter(g, text, left, right, y, JustifyCentre);
}

// Captions over the stage columns: "stages of growth", the stage names and
// "infinite" over the final stage, which has no length box.
void paintColumnCaptions(DrawContext& g, Int64 stages, Int64 promptY) {
  if (stages == 1) {
    drawCentred(g, "infinite", 260, 355, promptY + 70);
    return;
  }
  drawCentred(g, "stages of growth", 260, stages == 2 ? 425 : columnRight(stages), promptY + 35);
  for (Int64 j = 1; j < stages; ++j) drawCentred(g, kStageNames[j - 1], columnLeft(j), columnRight(j), promptY + 50);
  drawCentred(g, "final", columnLeft(stages), columnRight(stages), promptY + 50);
  drawCentred(g, "infinite", columnLeft(stages), columnRight(stages), promptY + 70);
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

}  // namespace

void paintStocksMulti(const MainWindow& w, DrawContext& g) {
  if (w.gWindow == kQuestionsScreen) {
    paintQuestions(w, g);
  } else if (w.gWindow == kStageGridScreen) {
    paintStageGrid(w, g);
  } else if (w.gWindow == kMultiStageResultsScreen) {
    paintMultiStageResults(w, g);
  }
}
