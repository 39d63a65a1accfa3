/*
 * Builds a calculator's entry screen in the window's state. startProgram hides every control, sets
 * up the Okay and Data buttons, clears the radio buttons and the field's value, gives the
 * calculator a fresh state and default box numbers, and only then calls the calculator's own
 * setUp, so the set-up can override any of these. The other functions lay things into the window's
 * arrays: description sets the margins of text block gWindow and lays it out, setUpBoxColumn puts
 * fragments above a column of boxes, and placeChoiceButton and placeBox5Or6Choice position the
 * radio buttons.
 */
#include "input/setup.h"

#include "input/boxes.h"
#include "render/text_layout.h"
#include "window/host.h"
#include "window/main_window.h"
#include "window/screen_table.h"
#include "window/snapshot.h"

void startProgram(MainWindow& w) {
  Controls& c = w.controls;
  closeControls(w);

  c.okayButton.caption = "Okay";
  // Okay sits 70 pixels in from the right edge and is 60 wide, leaving a 10-pixel margin: a
  // 640-wide window gives left 570, and the Data button lands 70 further left, at 500.
  c.okayButton.left = w.width() - 70;
  c.okayButton.width = 60;
  c.okayButton.visible = true;

  c.colorButton[0].caption = "Data";
  c.colorButton[0].left = c.okayButton.left - 70;
  c.colorButton[0].width = 60;

  // Radio values are cleared before setUp, so a button ends up selected only if the set-up selects
  // it.
  for (auto& b : c.choiceButton) b.value = false;
  // A value the previous calculator left in the field is no value of this one.
  c.editBox.forgetProgramValue();
  w.gWindow = EntryScreen;
  w.gPrint = 0;

  const CalculatorEntry* calc = findCalculator(w.gProgram);
  // Entered afresh, a calculator starts from a new state of its own.
  w.calculator = calc != nullptr && calc->makeState ? calc->makeState() : CalculatorStateSlot();
  // Every box takes no negatives until the set-up declares otherwise.
  w.gBoxNumbers = {};
  if (calc != nullptr && calc->setUp) calc->setUp(w);

  w.gCheck = -1;
  w.host->refresh();
}

void description(MainWindow& w, Int64 n) {
  w.gFirst(w.gWindow) = 1;
  w.gLast(w.gWindow) = n;
  for (Int64 i = 1; i <= n; ++i) {
    // Each fragment gets a 20-pixel margin on either side of the window; justify 0 for every
    // fragment.
    w.gLeft(i) = 20;
    w.gRight(i) = w.width() - 20;
    w.gJustify(i) = 0;
  }
  textFixer(w, w.gWindow, 32, 20, 40);
}

void setUpBoxColumn(MainWindow& w, const std::vector<std::string>& fragments, Int64 gap, Int64 boxes) {
  Int64 n = 0;
  for (const std::string& f : fragments) w.gMsg(++n) = f;
  description(w, n);
  // The first box row lies `gap` pixels below the baseline of the last fragment of this block.
  w.gMinY = w.gY(w.gLast(w.gWindow)) + gap;
  w.graphModule.gNumBoxes = boxes;
  setUpBoxes(w);
}

void placeChoiceButton(MainWindow& w, Int64 index, Int64 left, Int64 top, bool selected) {
  // at() throws std::out_of_range for an index outside choiceButton instead of writing past it.
  Control& b = w.controls.choiceButton.at(static_cast<std::size_t>(index));
  b.left = left;
  b.top = top;
  b.visible = true;
  b.value = selected;
}

void placeBox5Or6Choice(MainWindow& w) {
  w.gBoxVisible(6) = 0;
  // The two buttons stand 30 pixels apart, 120 and 150 pixels below gMinY.
  placeChoiceButton(w, 0, 30, w.gMinY + 120, false);
  placeChoiceButton(w, 1, 30, w.gMinY + 150, true);
  w.gChoice = 2;
}
