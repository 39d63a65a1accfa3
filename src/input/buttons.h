#pragma once
// The radio buttons and the extra push buttons: the user's selection with its
// exclusive sets, the dispatch of both to the current calculator, and the box
// swap that a solve-for radio button performs.

#include <vector>

#include "core/int64.h"

struct MainWindow;

// The window's radio buttons, as many as its design has.
inline constexpr Int64 kRadioButtons = 9;

// The user selected radio button i (0..8): i is selected and the other buttons
// of its exclusive set are cleared (the set comes from the calculator's
// radioGroup; without one, the set is every visible button), then the
// current calculator's radio action runs, if it has one.
void choiceButtonClicked(MainWindow& w, Int64 i);

// The radio buttons of button i's exclusive set that are shown and enabled,
// in index order (the calculator's radioGroup; without one, every shown
// button).
std::vector<Int64> radioSetMembers(const MainWindow& w, Int64 i);

// ColorButton i (0..3) was pressed: the current calculator's extra-button
// action, if any (ColorButton 0 is the Data button on result screens).
void ColorButton_Action(MainWindow& w, Int64 i);

// Shows or hides radio buttons first..last (indices outside 0..8 are skipped).
void setChoiceButtonsVisible(MainWindow& w, Int64 first, Int64 last, bool visible);

// Repaint rectangle of a box swap.
struct SwapRect {
  Int64 x = 0, y = 0, w = 0, h = 0;
};

// One change of the solved box. `choice` points at the choice variable that
// names the solved box (gChoice, or a calculator's own).
struct BoxSwap {
  Int64 newBox = 0;       // the box the selected button hides
  Int64 previousBox = 0;  // the box hidden so far
  Int64* choice = nullptr;
  Int64 newChoice = 0;    // the choice variable's new value
  Int64 firstBox = 0;     // the boxes among which one is hidden
  Int64 lastBox = 0;
  SwapRect repaint{};
};

// The box swap: when the field stands on the box about to be hidden (or Tab
// put it away from there), commits it there (getValue) and puts it on the box
// hidden so far with that box's text, shown; then the choice variable takes its new value, only the new box
// of the range is hidden, the rectangle is repainted and the field focused.
void swapSolvedBox(MainWindow& w, const BoxSwap& s);

// The box swap of the box-column calculators whose radio button i solves for
// box i + 1 (gChoice = i), the range being every box of the column; a button
// past the column's last box does nothing.
void chooseVariable(MainWindow& w, Int64 index);

// The box swap of the six-box columns whose radio button i (0 or 1) solves
// for box i + 5 (gChoice = i + 1), on the entry screen only (Bonds, Options).
void chooseBox5Or6(MainWindow& w, Int64 index);
