/*
 * Tests the calculator's screen flow by pressing its buttons as a user would. The tests drive the
 * main button, the Data button, a choice button and the results scroll bar, and check the window's
 * fields, captions and control visibility after each press. They also check which rectangles the
 * host was asked to repaint and what a paint then draws. The fixture supplies the window `w`, the
 * recording `host`, the painted `page`, and the `type`, `clickBox` and `paint` helpers.
 */
#include <gtest/gtest.h>

#include "flow/okay_button.h"
#include "flow/table_scroll.h"
#include "help/help_screen.h"
#include "input/buttons.h"
#include "support/frame_calculator.h"

namespace {

class ScreenFlowTest : public FrameTest {
 protected:
  // Types the three inputs box by box, leaving the field on box 3.
  void enter(const char* amount, const char* rate, const char* years) {
    // The amount is typed with no click first, so this relies on the field standing on box 1 when
    // a test begins.
    type(amount);
    clickBox(2);
    type(rate);
    clickBox(3);
    type(years);
  }
};

TEST_F(ScreenFlowTest, RejectedEntryReopensTheBadBoxUnderARepaintedWarning) {
  enter("1000", "-5", "3");
  // The refresh count is kept so that a full repaint can be told apart from rectangle
  // invalidations, and the rectangles are cleared so that only this press's rectangles are
  // counted.
  const int refreshes = host.refreshes;
  host.rects.clear();
  OkayButton_Action(w);

  EXPECT_EQ(w.gBoxVal(3), 3);  // committed before the check
  EXPECT_EQ(w.gCheck, 2);
  EXPECT_EQ(w.gBoxNumber, 2);
  EXPECT_EQ(w.controls.editBox.text, "-5");
  // The field sits two pixels below its box's top, so this shows the field has moved back onto box
  // 2.
  EXPECT_EQ(w.controls.editBox.top, w.gBoxTop(2) + 2);
  EXPECT_TRUE(w.controls.editBox.visible);
  EXPECT_TRUE(w.controls.editBoxFocused);
  EXPECT_EQ(host.refreshes, refreshes);  // no full repaint
  ASSERT_EQ(host.rects.size(), 2u);      // the committed box, the warning band
  // The first rectangle begins one pixel above box 3, so the box just committed is repainted by
  // itself.
  EXPECT_EQ(host.rects[0].y, w.gBoxTop(3) - 1);
  EXPECT_EQ(host.rects[1].x, 0);
  // The warning band runs the full 640-pixel width and is 25 high, starting 10 below gMaxY; its
  // text is drawn 20 lower, at gMaxY + 30.
  EXPECT_EQ(host.rects[1].y, w.gMaxY + 10);
  EXPECT_EQ(host.rects[1].w, 640);
  EXPECT_EQ(host.rects[1].h, 25);
  EXPECT_EQ(w.gWindow, 1);
  EXPECT_EQ(w.controls.okayButton.caption, "Okay");
  EXPECT_EQ(w.gPrint, 0);
  EXPECT_TRUE(w.controls.choiceButton[0].visible);

  paint();
  const DrawOp* warning = page.findText("Please enter a positive rate.");
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->y1, w.gMaxY + 30);
  EXPECT_EQ(warning->color, ResultHighlightColor);

  // A second rejection moves the field to the new first bad box, empty here.
  clickBox(1);
  // Box 1 is left empty and box 2 is fixed, so box 1 is now the first one checked that fails; the
  // field reopens on it showing a single space.
  type("");
  clickBox(2);
  type("5");
  host.rects.clear();
  OkayButton_Action(w);
  EXPECT_EQ(w.gCheck, 1);
  EXPECT_EQ(w.gBoxNumber, 1);
  EXPECT_EQ(w.controls.editBox.text, " ");
  ASSERT_FALSE(host.rects.empty());
  EXPECT_EQ(host.rects.back().y, w.gMaxY + 10);
}

TEST_F(ScreenFlowTest, AcceptedEntryMovesToResultsWithItsHeadings) {
  enter("1000", "5", "3");
  const int refreshes = host.refreshes;
  OkayButton_Action(w);

  EXPECT_EQ(w.gCheck, -1);
  // 1000 × 0.05 × 3 = 150, and the entry flag of 1 marks box 4 as holding a value.
  EXPECT_DOUBLE_EQ(w.gBoxVal(4), 150.0);  // 1000 x 5% x 3 years
  EXPECT_EQ(w.gBoxEntry(4), 1);
  EXPECT_EQ(w.gWindow, 2);
  EXPECT_EQ(w.gBoxShow, 0);
  // Changing screens costs exactly one full repaint.
  EXPECT_EQ(host.refreshes, refreshes + 1);
  EXPECT_EQ(w.controls.okayButton.caption, "Table");
  EXPECT_EQ(w.gPrint, 1);
  EXPECT_FALSE(w.controls.choiceButton[0].visible);
  EXPECT_FALSE(w.controls.choiceButton[1].visible);
  EXPECT_TRUE(w.controls.colorButton[0].visible);

  // Block 2 follows the description; block 3 follows block 2.
  EXPECT_EQ(w.gFirst(2), w.gLast(1) + 1);
  EXPECT_EQ(w.gMsg(w.gFirst(2)), "For the values you entered, the result is: ");
  EXPECT_EQ(w.gLeft(w.gFirst(2)), 30);
  EXPECT_EQ(w.gRight(w.gFirst(2)), 610);
  EXPECT_EQ(w.gY(w.gFirst(2)), 32);
  EXPECT_EQ(w.gFirst(3), w.gLast(2) + 1);
  EXPECT_EQ(w.gMsg(w.gFirst(3)), "Enter a number of rows and click Table. ");

  paint();
  EXPECT_TRUE(page.hasText("For the values you entered, the result is: "));
  EXPECT_TRUE(page.hasText("Result: 150.00"));
}

TEST_F(ScreenFlowTest, DataButtonRoundTripKeepsEveryValue) {
  enter("1000", "5", "3");
  OkayButton_Action(w);
  // The heading's index is saved so that a second solve can be shown to rebuild block 2 at the
  // same place.
  const Int64 headingAt = w.gFirst(2);
  // Text typed on the results screen must not reach the boxes; after Data the field shows box 3's
  // own "3".
  type("abc");  // the results screen's own use of the field

  ColorButton_Action(w, 0);

  EXPECT_EQ(w.gWindow, kFrameDataScreen);  // the calculator's own screen for its data
  EXPECT_EQ(w.gBoxShow, 1);
  EXPECT_EQ(w.controls.okayButton.caption, "Okay");
  EXPECT_FALSE(w.controls.colorButton[0].visible);
  EXPECT_TRUE(w.controls.choiceButton[0].visible);
  EXPECT_TRUE(w.controls.choiceButton[1].visible);
  EXPECT_EQ(w.gBoxNumber, 3);
  EXPECT_EQ(w.controls.editBox.text, "3");
  EXPECT_TRUE(w.controls.editBox.visible);
  EXPECT_TRUE(w.controls.editBoxFocused);
  EXPECT_EQ(w.gPrint, 1);
  const double expected[4] = {1000, 5, 3, 150};
  for (Int64 i = 1; i <= 4; ++i) {
    EXPECT_EQ(w.gBoxEntry(i), 1) << i;
    EXPECT_DOUBLE_EQ(w.gBoxVal(i), expected[i - 1]) << i;
  }

  // Solving for the years next: 300 = 1000 x 5% x years gives 6 years.
  choiceButtonClicked(w, 0);
  EXPECT_EQ(w.gBoxNumber, 4);
  EXPECT_EQ(w.controls.editBox.text, "150");
  type("300");
  OkayButton_Action(w);
  EXPECT_EQ(w.gWindow, 2);
  EXPECT_DOUBLE_EQ(w.gBoxVal(3), 6.0);
  EXPECT_EQ(w.gFirst(2), headingAt);  // the heading is rebuilt in its place
}

TEST_F(ScreenFlowTest, PaintPlacedHeadingPlacesTheResultsScreenWarning) {
  enter("1000", "5", "3");
  OkayButton_Action(w);
  paint();  // the paint puts block 3 below the result line
  const Int64 resultLine = w.gY(w.gLast(2)) + 30;
  const Int64 block3Lines = w.gLast(3) - w.gFirst(3) + 1;
  const Int64 block3Bottom = resultLine + 30 + 15 * (block3Lines - 1);
  ASSERT_EQ(w.gY(w.gLast(3)), block3Bottom);

  // Zero rows is rejected with check 6, and the warning is placed 40 below block 3's bottom. Only
  // that one band is invalidated.
  type("0");
  host.rects.clear();
  OkayButton_Action(w);
  EXPECT_EQ(w.gCheck, 6);
  EXPECT_EQ(w.gWindow, 2);
  ASSERT_EQ(host.rects.size(), 1u);
  EXPECT_EQ(host.rects[0].y, block3Bottom + 40);
  EXPECT_EQ(w.controls.editBox.top, w.gBoxTop(3) + 2);  // no box reopened
  EXPECT_EQ(w.gPrint, 1);
}

TEST_F(ScreenFlowTest, TableScreenScrollsAndComesBackAtRowOne) {
  enter("1000", "5", "3");
  OkayButton_Action(w);
  type("30");
  OkayButton_Action(w);

  EXPECT_EQ(w.gWindow, TableScreen);
  EXPECT_EQ(w.gFirst(5), w.gLast(3) + 1);
  EXPECT_EQ(w.gY(w.gLast(5)), 24);
  // (480 - 90 - 24) / 15 = 24 rows fit of 30.
  EXPECT_EQ(w.gNumLines, 24);
  const ScrollBar& bar = w.controls.resultsScrollBar;
  EXPECT_TRUE(bar.visible);
  EXPECT_EQ(bar.top, 74);
  EXPECT_EQ(bar.height, 365);
  // With 24 of 30 rows showing, the highest value is 30 − 24 + 1 = 7. The bar's top is the
  // heading's 24 + 50, and its height is 24 × 15 + 5.
  EXPECT_EQ(bar.maximum, 7);
  EXPECT_EQ(bar.value, 1);
  EXPECT_EQ(w.controls.okayButton.caption, "Results");
  EXPECT_FALSE(w.controls.colorButton[0].visible);
  EXPECT_FALSE(w.controls.editBox.visible);

  paint();
  EXPECT_TRUE(page.hasText("Row 1"));
  EXPECT_TRUE(page.hasText("Row 24"));
  EXPECT_FALSE(page.hasText("Row 25"));
  // Row 1 is drawn one line below the bar's top: 74 + 15 = 89.
  EXPECT_EQ(page.findText("Row 1")->y1, 89);

  const int refreshes = host.refreshes;
  w.controls.resultsScrollBar.value = 7;
  ResultsScrollBar_ValueChanged(w);
  EXPECT_EQ(host.refreshes, refreshes + 1);
  paint();
  EXPECT_FALSE(page.hasText("Row 6"));
  EXPECT_EQ(page.findText("Row 7")->y1, 89);
  // Row 30 is the 24th row on the page, at 74 + 15 × 24 = 434.
  EXPECT_EQ(page.findText("Row 30")->y1, 74 + 15 * 24);

  OkayButton_Action(w);  // "Results"
  EXPECT_EQ(w.gWindow, 2);
  EXPECT_FALSE(w.controls.resultsScrollBar.visible);
  EXPECT_TRUE(w.controls.colorButton[0].visible);
  EXPECT_EQ(w.controls.okayButton.caption, "Table");
  OkayButton_Action(w);  // "Table" again with the same 30 rows
  // Opening the table again sets the bar back to row 1 rather than keeping the earlier scroll.
  EXPECT_EQ(w.controls.resultsScrollBar.value, 1);
  EXPECT_EQ(w.gFirst(5), w.gLast(3) + 1);
}

TEST_F(ScreenFlowTest, MainButtonOfScreensWithoutAFlowDoesNothing) {
  // Each code is tried in turn on the same window; none may repaint, change screen or change
  // gProgram.
  for (Int64 code : {kAboutCode, Int64{9}, Int64{0}, Int64{23}, Int64{99}}) {
    w.gProgram = code;
    const int refreshes = host.refreshes;
    const Int64 screen = w.gWindow;
    OkayButton_Action(w);
    EXPECT_EQ(host.refreshes, refreshes) << code;
    EXPECT_EQ(w.gWindow, screen) << code;
    EXPECT_EQ(w.gProgram, code) << code;
  }
}

TEST_F(ScreenFlowTest, MainButtonOnHelpGivesTheCalculatorBack) {
  enter("1000", "5", "3");
  OkayButton_Action(w);
  // Help hides the Data button, and the main button on Help must bring back the results screen
  // with its controls.
  helpCommand(w);
  EXPECT_FALSE(w.controls.colorButton[0].visible);
  const int refreshes = host.refreshes;
  OkayButton_Action(w);
  EXPECT_EQ(w.gProgram, kFrameCode);
  EXPECT_EQ(w.gWindow, 2);
  EXPECT_EQ(host.refreshes, refreshes + 1);
  EXPECT_EQ(w.controls.okayButton.caption, "Table");
  EXPECT_TRUE(w.controls.colorButton[0].visible);
  EXPECT_TRUE(w.controls.editBox.visible);
  EXPECT_EQ(w.gPrint, 0);
}

}  // namespace
