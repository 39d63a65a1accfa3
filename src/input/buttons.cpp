/*
 * Handles the window's radio buttons and extra buttons, and the swap of which box is solved for.
 * choiceButtonClicked and radioSetMembers share inSameSet: a button's exclusive set comes from the
 * calculator's radioGroup, or else it is every visible button. chooseVariable and chooseBox5Or6
 * each fill a BoxSwap and hand it to swapSolvedBox. swapSolvedBox first commits the field through
 * getValue, and only then changes the choice variable and the hidden box.
 */
#include "input/buttons.h"

#include "input/boxes.h"
#include "window/host.h"
#include "window/main_window.h"
#include "window/screen_table.h"

namespace {

// Without radioGroup, i itself is never checked: any visible j counts as in i's set.
bool inSameSet(const MainWindow& w, const CalculatorEntry& calc, Int64 i, Int64 j) {
  if (calc.radioGroup) return calc.radioGroup(w, i) == calc.radioGroup(w, j);
  return w.controls.choiceButton[static_cast<std::size_t>(j)].visible;
}

}  // namespace

std::vector<Int64> radioSetMembers(const MainWindow& w, Int64 i) {
  if (i < 0 || i >= kRadioButtons) return {};
  const CalculatorEntry& calc = entryOrDefault(w.gProgram);
  std::vector<Int64> set;
  for (Int64 j = 0; j < kRadioButtons; ++j) {
    const Control& b = w.controls.choiceButton[static_cast<std::size_t>(j)];
    // Hidden or disabled buttons stay out, so a set can be empty even for a valid i.
    if (b.visible && b.enabled && inSameSet(w, calc, i, j)) set.push_back(j);
  }
  return set;
}

void choiceButtonClicked(MainWindow& w, Int64 i) {
  if (i < 0 || i >= kRadioButtons) return;
  // A radio button may commit the field or hide its box: a text the box
  // does not take stays in the field, and the choice stays as it was.
  if (fieldTextRefused(w)) return;
  const CalculatorEntry& calc = entryOrDefault(w.gProgram);
  for (Int64 j = 0; j < kRadioButtons; ++j) {
    // Only the others are cleared, so i ends up selected whatever inSameSet says for i against
    // itself.
    if (j != i && inSameSet(w, calc, i, j)) w.controls.choiceButton[static_cast<std::size_t>(j)].value = false;
  }
  w.controls.choiceButton[static_cast<std::size_t>(i)].value = true;
  // The calculator's action runs after the values are set, so it sees the new selection.
  if (calc.radio) calc.radio(w, i);
}

void ColorButton_Action(MainWindow& w, Int64 i) {
  if (i < 0 || i >= static_cast<Int64>(w.controls.colorButton.size())) return;
  if (const auto& act = entryOrDefault(w.gProgram).extraButton) act(w, i);
}

void setChoiceButtonsVisible(MainWindow& w, Int64 first, Int64 last, bool visible) {
  for (Int64 i = first; i <= last; ++i) {
    if (i >= 0 && i < kRadioButtons) w.controls.choiceButton[static_cast<std::size_t>(i)].visible = visible;
  }
}

void swapSolvedBox(MainWindow& w, const BoxSwap& s) {
  // A field that Tab put away counts as standing on its box.
  const bool parkedOnNew = fieldParked(w) && w.controls.parkedField.box == s.newBox;
  if (w.gBoxNumber == s.newBox || parkedOnNew) {
    // If the field's text is refused, the swap stops here and the choice and boxes stay as they
    // were.
    if (!getValue(w)) return;
    putFieldOnBox(w, s.previousBox);
    w.controls.editBox.visible = true;
    w.controls.parkedField = {};
  }
  if (s.choice != nullptr) *s.choice = s.newChoice;
  const Int64 last = clampCount(s.lastBox, 0, kMaxBoxes);
  // Exactly one box of the range is hidden (0); for example newBox 3 over boxes 1..5 shows 1, 2, 4
  // and 5.
  for (Int64 i = clampCount(s.firstBox, 1, kMaxBoxes); i <= last; ++i) w.gBoxVisible(i) = i == s.newBox ? 0 : 1;
  w.host->refreshRect(s.repaint.x, s.repaint.y, s.repaint.w, s.repaint.h);
  w.controls.editBoxFocused = true;
}

void chooseVariable(MainWindow& w, Int64 index) {
  if (index < 0 || index >= w.graphModule.gNumBoxes) return;
  // Buttons count from 0 and boxes from 1, so index 2 solves for box 3, and the box hidden so far
  // is gChoice + 1.
  swapSolvedBox(w, {.newBox = index + 1,
                    .previousBox = w.gChoice + 1,
                    .choice = &w.gChoice,
                    .newChoice = index,
                    .firstBox = 1,
                    .lastBox = w.graphModule.gNumBoxes,
                    .repaint = {w.gMinX - 1, w.gBoxTop(1) - 1, w.gWidth + 2, 5 * w.gHeight + 122}});
}

void chooseBox5Or6(MainWindow& w, Int64 index) {
  if (w.gWindow != EntryScreen || index < 0 || index > 1) return;
  // Here gChoice is 1 or 2, so gChoice + 4 names box 5 or 6; index 1 sets gChoice 2 and hides box
  // 6.
  swapSolvedBox(w, {.newBox = index + 5,
                    .previousBox = w.gChoice + 4,
                    .choice = &w.gChoice,
                    .newChoice = index + 1,
                    .firstBox = 5,
                    .lastBox = 6,
                    .repaint = {w.gMinX - 1, w.gBoxTop(5) - 1, w.gWidth + 2, 2 * w.gHeight + 32}});
}
