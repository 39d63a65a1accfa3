#include "calc/planning/planning_shared_screens.h"

#include "flow/screen_switch.h"
#include "input/buttons.h"
#include "input/entry_screen.h"
#include "input/setup.h"
#include "render/number_format.h"
#include "render/numeric.h"
#include "window/main_window.h"
#include "window/snapshot.h"

HeadingBlock assumptionsHeading() {
  return {.block = 2,
          .after = 1,
          .fragments = {"Here are the results with your assumptions:"},
          .left = 30,
          .rightInset = 0,
          .firstY = 32,
          .lineHeight = 15,
          .paraLeft = 50};
}

void planningPress(MainWindow& w, const PlanningFlow& f) {
  if (w.gWindow == EntryScreen) {
    if (!computeStep(w, f.results, w.gMaxY + 10)) return;
    switchToResults(w, {.screen = kPlanningResultsScreen, .headings = {f.heading}, .caption = "Data"});
    setChoiceButtonsVisible(w, 0, f.radioButtons - 1, false);
  } else if (w.gWindow == kPlanningResultsScreen) {
    doAgain(w);
    setChoiceButtonsVisible(w, 0, f.radioButtons - 1, true);
  }
}

void setUpSolveForColumn(MainWindow& w, const std::vector<std::string>& fragments) {
  setUpBoxColumn(w, fragments, 30, 5);
  w.gXpixel = roundToInt64(static_cast<double>(w.width() - 500) / 2.0);
  w.gBoxVisible(5) = 0;
  for (Int64 i = 0; i <= 4; ++i) placeChoiceButton(w, i, w.gXpixel, w.gMinY + 30 * i, i == 4);
  w.gChoice = 4;
}

void solveForRadio(MainWindow& w, Int64 index) {
  if (index >= 0 && index <= 4) chooseVariable(w, index);
}

void paintSolveForEntry(MainWindow& w, DrawContext& g, const std::vector<std::string>& prompts) {
  paintEntryScreen(w, g,
                   {.texts = prompts, .left = w.gXpixel + 30, .firstBaseline = w.gMinY + 12, .toMargin = true},
                   w.gMaxY + 30);
}

std::string dollars(double amount) { return "$" + formatNumber(amount, 2); }
