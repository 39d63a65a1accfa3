/*
 * Builds, explains and paints the five-box entry screen shared by codes 3 and 4, and formats
 * dollar amounts. setUpSolveForColumn places the radio buttons, and paintSolveFor later reads back
 * the first button's left edge to place the prompts, so set-up must run before the entry screen is
 * painted.
 */
#include "calc/planning/planning_shared_screens.h"

#include "calc/common/help_phrases.h"
#include "input/entry_screen.h"
#include "input/setup.h"
#include "render/number_format.h"
#include "render/table_columns.h"
#include "render/text_draw.h"
#include "window/main_window.h"

void setUpSolveForColumn(MainWindow& w, const std::vector<std::string>& fragments) {
  setUpBoxColumn(w, fragments, 30, 5);
  // Box 5 starts hidden because button 4, chosen below, marks box 5 as the solved one.
  w.gBoxVisible(5) = 0;
  for (Int64 i = 0; i <= 4; ++i) placeChoiceButton(w, i, centredTableLeft(w.width()), w.gMinY + 30 * i, i == 4);
  w.gChoice = 4;
}

std::vector<ScreenHelp> solveForHelp() {
  return {
      {1, choiceText()},
      {2, solvedValueText()},
  };
}

void paintSolveFor(const MainWindow& w, DrawContext& g, const std::vector<std::string>& prompts,
                   std::vector<ResultRow> rows, Int64 solved) {
  if (w.gWindow == EntryScreen) {
    const Int64 left = w.controls.choiceButton[0].left + 30;
    paintEntryScreen(w, g, {.texts = prompts, .left = left, .firstBaseline = w.gMinY + 12, .toMargin = true},
                     w.gMaxY + 30);
  } else if (w.gWindow == kPlanningResultsScreen) {
    drawTextBlock(w, g, kPlanningResultsScreen);
    // rows arrives by value, so the highlight flags are set on a copy and the caller's rows stay
    // unchanged.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].highlighted = static_cast<Int64>(i) == solved;
    drawResultRows(w, g, rows, w.gY(w.gLast(kPlanningResultsScreen)) + 50, 25);
  }
}

std::string dollars(double amount) { return "$" + formatNumber(amount, 2); }
