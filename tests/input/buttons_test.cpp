/*
 * Tests the choice buttons and color buttons on the frame calculator's fixture. A choice click
 * clears only the other visible buttons of its own set. Choosing to solve for another box commits
 * the field's box, hides it, and moves the field to the box shown in its place. Codes without a
 * calculator, or button indexes its handler does not take, change nothing.
 */
#include "input/buttons.h"

#include <gtest/gtest.h>

#include "calc/all_calculators.h"
#include "input/boxes.h"
#include "support/frame_calculator.h"
#include "window/screen_table.h"

namespace {

using ButtonsTest = FrameTest;

TEST_F(ButtonsTest, ASelectionClearsOnlyTheOtherVisibleButtons) {
  auto& b = w.controls.choiceButton;
  b[5].value = true;  // hidden, outside the row shown
  choiceButtonClicked(w, 0);
  EXPECT_TRUE(b[0].value);
  EXPECT_FALSE(b[1].value);
  EXPECT_TRUE(b[5].value);
  choiceButtonClicked(w, 1);
  EXPECT_FALSE(b[0].value);
  EXPECT_TRUE(b[1].value);
}

TEST_F(ButtonsTest, IndependentSetsKeepTheirOwnSelection) {
  registerFrameCalculator(true);  // buttons 0-1 and 2-3 are separate sets
  auto& b = w.controls.choiceButton;
  // Buttons 0 to 3 are shown first, because a set clears only its visible members.
  setChoiceButtonsVisible(w, 0, 3, true);
  b[0].value = true;
  b[2].value = true;
  // Clicking 3 clears 2 in its own set but leaves 0, in the other set, selected.
  choiceButtonClicked(w, 3);
  EXPECT_TRUE(b[0].value);
  EXPECT_FALSE(b[2].value);
  EXPECT_TRUE(b[3].value);
  choiceButtonClicked(w, 1);
  EXPECT_FALSE(b[0].value);
  EXPECT_TRUE(b[1].value);
  EXPECT_TRUE(b[3].value);
}

TEST_F(ButtonsTest, SwapMovesTheFieldOffTheBoxBeingHidden) {
  // Field on box 3 with a typed 7; box 4, hidden so far, holds a solved value.
  w.gBoxVal(4) = 150;
  w.gBoxEntry(4) = 1;
  clickBox(3);
  type("7");
  w.controls.editBoxFocused = false;
  // Cleared so the rectangles checked below come only from the swap.
  host.rects.clear();

  choiceButtonClicked(w, 0);  // solve for box 3

  EXPECT_EQ(w.gChoice, 1);
  EXPECT_EQ(w.gBoxEntry(3), 1);
  EXPECT_EQ(w.gBoxVal(3), 7);
  EXPECT_EQ(w.gBoxVisible(3), 0);
  EXPECT_EQ(w.gBoxVisible(4), 1);
  EXPECT_EQ(w.gBoxNumber, 4);
  EXPECT_EQ(w.controls.editBox.text, "150");
  EXPECT_EQ(w.controls.editBox.left, w.gBoxLeft(4) + 2);
  EXPECT_EQ(w.controls.editBox.top, w.gBoxTop(4) + 2);
  EXPECT_TRUE(w.controls.editBox.visible);
  EXPECT_TRUE(w.controls.editBoxFocused);
  ASSERT_EQ(host.rects.size(), 2u);  // box 3 committed, then the swap rectangle
  EXPECT_EQ(host.rects[0].y, w.gBoxTop(3) - 1);
  // The swap rectangle starts a pixel left of the column and a pixel above box 3, and is two
  // pixels wider than a box.
  EXPECT_EQ(host.rects[1].x, w.gMinX - 1);
  EXPECT_EQ(host.rects[1].y, w.gBoxTop(3) - 1);
  EXPECT_EQ(host.rects[1].w, kFrameBoxWidth + 2);
  EXPECT_EQ(host.rects[1].h, 2 * 18 + 32);

  // Back to box 4: the field is on box 4, so it moves to box 3 with its 7.
  choiceButtonClicked(w, 1);
  EXPECT_EQ(w.gChoice, 2);
  EXPECT_EQ(w.gBoxNumber, 3);
  EXPECT_EQ(w.controls.editBox.text, "7");
  EXPECT_EQ(w.gBoxVisible(3), 1);
  EXPECT_EQ(w.gBoxVisible(4), 0);
}

TEST_F(ButtonsTest, SwapLeavesAFieldElsewhereWithItsText) {
  type("12");
  // Focus is dropped so the later check shows the swap gives it back.
  w.controls.editBoxFocused = false;
  host.rects.clear();
  choiceButtonClicked(w, 0);
  EXPECT_EQ(w.gBoxNumber, 1);
  EXPECT_EQ(w.controls.editBox.text, "12");
  EXPECT_EQ(w.gBoxEntry(1), 0);  // not committed
  EXPECT_EQ(w.gBoxVisible(3), 0);
  EXPECT_EQ(w.gBoxVisible(4), 1);
  EXPECT_TRUE(w.controls.editBoxFocused);
  // Only the swap rectangle is repainted, because nothing was committed.
  EXPECT_EQ(host.rects.size(), 1u);
}

TEST_F(ButtonsTest, ChooseVariableSwapsInTheWholeColumn) {
  // Accumulating Wealth's five-box column of 100-pixel boxes solving for
  // box 5, field on box 3 with a typed 7.
  registerAllCalculators();
  w.gProgram = 3;
  w.graphModule.gNumBoxes = 5;
  w.gMinY = 100;
  setUpBoxes(w);
  w.gBoxVisible(5) = 0;
  // Choice 4, with box 5 hidden, stands for solving for box 5; choice 2 then hides box 3, as the
  // checks below show.
  w.gChoice = 4;
  w.gBoxNumber = 3;
  type("7");
  host.rects.clear();

  chooseVariable(w, 2);

  EXPECT_EQ(w.gChoice, 2);
  EXPECT_EQ(w.gBoxVal(3), 7);
  for (Int64 i = 1; i <= 5; ++i) EXPECT_EQ(w.gBoxVisible(i), i == 3 ? 0 : 1) << i;
  // The field leaves the hidden box 3 for box 5, which holds no entry, so it shows a blank.
  EXPECT_EQ(w.gBoxNumber, 5);
  EXPECT_EQ(w.controls.editBox.text, " ");
  ASSERT_EQ(host.rects.size(), 2u);
  // The column's left edge is 640 - 30 - 100, less one pixel; y is a pixel above gMinY.
  EXPECT_EQ(host.rects[1].x, 640 - 30 - 100 - 1);
  EXPECT_EQ(host.rects[1].y, 99);
  EXPECT_EQ(host.rects[1].w, 102);
  EXPECT_EQ(host.rects[1].h, 5 * 18 + 122);
}

TEST_F(ButtonsTest, ButtonsOfCodesWithoutActionsChangeNothing) {
  int pressed = 0;
  CalculatorEntry e;
  // Counts only the presses that reach the calculator's extra-button handler.
  e.extraButton = [&](MainWindow&, Int64) { ++pressed; };
  registerCalculator(kFrameCode, e);
  // Indexes 4 and -1 do not reach the handler; index 3 does.
  ColorButton_Action(w, 4);
  ColorButton_Action(w, -1);
  EXPECT_EQ(pressed, 0);
  ColorButton_Action(w, 3);
  EXPECT_EQ(pressed, 1);

  // Code 9 has no calculator, so choice clicks, even the out-of-range index 12, leave gChoice as
  // it was.
  w.gProgram = 9;
  const Int64 choice = w.gChoice;
  choiceButtonClicked(w, 0);
  ColorButton_Action(w, 0);
  choiceButtonClicked(w, 12);
  EXPECT_EQ(w.gChoice, choice);
  EXPECT_EQ(pressed, 1);
}

}  // namespace
