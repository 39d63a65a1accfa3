#include "input/boxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window_events.h"
#include "calc/all_calculators.h"
#include "flow/okay_button.h"
#include "help/help_screen.h"
#include "input/field_typing.h"
#include "input/setup.h"
#include "render/recording_context.h"
#include "support/frame_calculator.h"

namespace {

using BoxesTest = FrameTest;

TEST_F(BoxesTest, SetUpBuildsTheColumnUnderTheDescription) {
  // Boxes typed into before are emptied by a second set-up.
  type("12");
  clickBox(2);
  const int refreshesBefore = host.refreshes;
  start();
  EXPECT_EQ(host.refreshes, refreshesBefore + 1);

  EXPECT_EQ(w.gWindow, 1);
  EXPECT_EQ(w.gPrint, 0);
  EXPECT_EQ(w.gCheck, -1);
  EXPECT_EQ(w.gFirst(1), 1);
  EXPECT_EQ(w.gY(1), 32);
  EXPECT_EQ(w.gMinY, w.gY(w.gLast(1)) + 20);

  // The frame calculator's own measures: boxes 80 wide, a field of 9.
  EXPECT_EQ(w.gWidth, 80);
  EXPECT_EQ(w.gHeight, 18);
  EXPECT_EQ(w.gMinX, 530);
  EXPECT_EQ(w.gMaxX, 610);
  for (Int64 i = 1; i <= 4; ++i) {
    EXPECT_EQ(w.gBoxLeft(i), 530);
    EXPECT_EQ(w.gBoxTop(i), w.gMinY + 30 * (i - 1));
    EXPECT_EQ(w.gBoxEntry(i), 0);
    EXPECT_EQ(w.gBoxVal(i), 0.0);
  }
  EXPECT_EQ(w.gMaxY, w.gBoxTop(4) + 18);
  EXPECT_EQ(w.gBoxVisible(3), 1);
  EXPECT_EQ(w.gBoxVisible(4), 0);  // solved by default

  const TextField& f = w.controls.editBox;
  EXPECT_EQ(f.text, "");
  EXPECT_FALSE(f.heldProgramValue());
  EXPECT_EQ(f.left, 532);
  EXPECT_EQ(f.top, w.gMinY + 2);
  EXPECT_EQ(f.width, 77);
  EXPECT_EQ(f.limitText, 9);
  EXPECT_TRUE(f.visible);
  EXPECT_TRUE(w.controls.editBoxFocused);
  EXPECT_EQ(w.gBoxNumber, 1);
  EXPECT_EQ(w.gBoxShow, 1);

  EXPECT_TRUE(w.controls.choiceButton[0].visible);
  EXPECT_TRUE(w.controls.choiceButton[1].visible);
  EXPECT_FALSE(w.controls.choiceButton[0].value);
  EXPECT_TRUE(w.controls.choiceButton[1].value);
  EXPECT_EQ(w.gChoice, 2);
  EXPECT_EQ(w.controls.okayButton.caption, "Okay");
  EXPECT_EQ(w.controls.okayButton.left, 570);
  EXPECT_TRUE(w.controls.okayButton.visible);
  EXPECT_EQ(w.controls.colorButton[0].caption, "Data");
  EXPECT_EQ(w.controls.colorButton[0].left, 500);
  EXPECT_FALSE(w.controls.colorButton[0].visible);
}

TEST_F(BoxesTest, ColumnWidthAndFieldLengthAreTheCalculatorsOwn) {
  registerAllCalculators();
  struct Case {
    Int64 code, width, limit;
  };
  // Accumulating and Spending Wealth, Amortized Loans, Federal Income Taxes,
  // Bonds, the frame calculator, and a code without a calculator.
  for (const Case c : {Case{3, 100, 10}, Case{4, 100, 10}, Case{14, 100, 10}, Case{5, 70, 12}, Case{15, 70, 8},
                       Case{kFrameCode, 80, 9}, Case{9, 70, 8}}) {
    w.gProgram = c.code;
    w.graphModule.gNumBoxes = 5;
    w.gMinY = 100;
    setUpBoxes(w);
    EXPECT_EQ(w.gWidth, c.width) << c.code;
    EXPECT_EQ(w.controls.editBox.limitText, c.limit) << c.code;
    EXPECT_EQ(w.gMinX, 640 - 30 - c.width) << c.code;
    EXPECT_EQ(w.controls.editBox.width, c.width - 3) << c.code;
    EXPECT_EQ(w.gMaxY, 100 + 120 + 18) << c.code;
  }
}

TEST_F(BoxesTest, BoxCountsStayWithinTheArrays) {
  struct Case {
    Int64 asked, kept;
  };
  for (const Case c : {Case{60, 50}, Case{50, 50}, Case{0, 1}, Case{-3, 1}}) {
    w.graphModule.gNumBoxes = c.asked;
    w.gMinY = 10;
    ASSERT_NO_THROW(setUpBoxes(w)) << c.asked;
    EXPECT_EQ(w.graphModule.gNumBoxes, c.kept);
    EXPECT_EQ(w.gMaxY, 10 + 30 * (c.kept - 1) + 18);
  }
  // Grids that derive their counts from the window's width.
  EXPECT_EQ(countThatFits(640 - 150, 45, kMaxDatedFlows), 10);
  EXPECT_EQ(countThatFits(2000 - 150, 45, kMaxDatedFlows), 10);
  EXPECT_EQ(countThatFits(400 - 150, 45, kMaxDatedFlows), 5);
  EXPECT_EQ(countThatFits(100 - 150, 45, kMaxDatedFlows), 1);
  EXPECT_EQ(countThatFits(640 - 160, 90, kMaxReturnRows), 5);
  EXPECT_EQ(countThatFits(200 - 160, 90, kMaxReturnRows), 1);
  EXPECT_EQ(countThatFits(100, 0, 5), 1);
  // A count set past the arrays by a grid of its own is not looped past them.
  w.graphModule.gNumBoxes = 80;
  RecordingContext g;
  EXPECT_NO_THROW(showBoxes(w, g));
  EXPECT_NO_THROW(clickBoxArea(w, w.gMinX + 1, w.gMinY + 1));
}

TEST_F(BoxesTest, ClicksHitOnlyStrictlyInsideAnotherBox) {
  struct Case {
    const char* where;
    Int64 dx, dy;  // from the top-left corner of box 2
    bool hit;
  };
  const Int64 wd = kFrameBoxWidth, ht = 18;
  const std::vector<Case> cases = {
      {"left frame line", 0, 9, false},       {"just inside left", 1, 9, true},
      {"right frame line", wd, 9, false},     {"just inside right", wd - 1, 9, true},
      {"top frame line", 35, 0, false},       {"just inside top", 35, 1, true},
      {"bottom frame line", 35, ht, false},   {"just inside bottom", 35, ht - 1, true},
      {"between boxes 2 and 3", 35, ht + 6, false}, {"left of the column", -5, 9, false},
  };
  for (const Case& c : cases) {
    start();
    type("12.5");
    host.rects.clear();
    clickBoxArea(w, w.gBoxLeft(2) + c.dx, w.gBoxTop(2) + c.dy);
    EXPECT_EQ(w.gBoxNumber, c.hit ? 2 : 1) << c.where;
    EXPECT_EQ(w.gBoxEntry(1), c.hit ? 1 : 0) << c.where;
    EXPECT_EQ(host.rects.size(), c.hit ? 1u : 0u) << c.where;
  }
  // A click on the box under the field changes nothing.
  start();
  type("4");
  clickBoxArea(w, w.gBoxLeft(1) + 5, w.gBoxTop(1) + 5);
  EXPECT_EQ(w.gBoxNumber, 1);
  EXPECT_EQ(w.gBoxEntry(1), 0);
  EXPECT_EQ(w.controls.editBox.text, "4");
}

TEST_F(BoxesTest, ClickMovesTheFieldAndRepaintsTheBoxLeft) {
  type("12.5");
  host.rects.clear();
  clickBox(3);
  EXPECT_EQ(w.gBoxEntry(1), 1);
  EXPECT_EQ(w.gBoxVal(1), 12.5);
  EXPECT_EQ(w.gBoxNumber, 3);
  EXPECT_EQ(w.controls.editBox.text, " ");
  EXPECT_EQ(w.controls.editBox.left, w.gBoxLeft(3) + 2);
  EXPECT_EQ(w.controls.editBox.top, w.gBoxTop(3) + 2);
  ASSERT_EQ(host.rects.size(), 1u);
  EXPECT_EQ(host.rects[0].x, 529);
  EXPECT_EQ(host.rects[0].y, w.gBoxTop(1) - 1);
  EXPECT_EQ(host.rects[0].w, 82);
  EXPECT_EQ(host.rects[0].h, 20);

  // Back to box 1: its value; the blank left on box 3 keeps it empty.
  clickBox(1);
  EXPECT_EQ(w.controls.editBox.text, "12.5");
  EXPECT_EQ(w.gBoxEntry(3), 0);

  // The hidden solved box takes no click: the field stays where it is.
  clickBox(4);
  EXPECT_EQ(w.gBoxNumber, 1);
  EXPECT_EQ(w.controls.editBox.left, w.gBoxLeft(1) + 2);

  // No clicks reach the boxes while they are not live.
  w.gBoxShow = 0;
  clickBox(2);
  EXPECT_EQ(w.gBoxNumber, 1);
}

TEST_F(BoxesTest, ClicksGoToTheCalculatorsOwnHandlerWhereItHasOne) {
  // The frame calculator passes entry-screen clicks on to the boxes.
  type("12.5");
  clickBox(3);
  EXPECT_EQ(w.gBoxNumber, 3);
  EXPECT_EQ(w.calculator.get<FrameState>().resultClicks, 0);
  type("4");
  clickBox(2);
  type("5");
  clickBox(1);
  OkayButton_Action(w);
  ASSERT_EQ(w.gWindow, 2);

  // On its results screen it counts every click in the window, boxes or not.
  const Int64 field = w.gBoxNumber;
  Event_MouseDown(w, w.gBoxLeft(3) + 5, w.gBoxTop(3) + 5);
  Event_MouseDown(w, 5, 5);
  EXPECT_EQ(w.calculator.get<FrameState>().resultClicks, 2);
  EXPECT_EQ(w.gBoxNumber, field);
  Event_MouseDown(w, 640, 5);  // outside the window: no click at all
  EXPECT_EQ(w.calculator.get<FrameState>().resultClicks, 2);

  // Help over it takes no click.
  helpCommand(w);
  Event_MouseDown(w, 5, 5);
  EXPECT_EQ(w.calculator.get<FrameState>().resultClicks, 2);

  // A code without a calculator gets the usual click on live boxes.
  start();
  w.gProgram = 9;
  clickBox(2);
  EXPECT_EQ(w.gBoxNumber, 2);
  EXPECT_EQ(w.calculator.get<FrameState>().resultClicks, 0);
}

TEST_F(BoxesTest, CommitRulesOfAClickAndOfTheMainButton) {
  struct Case {
    const char* text;
    Int64 clickEntry;
    double clickValue;
    Int64 buttonEntry;
    double buttonValue;
  };
  const std::vector<Case> cases = {
      {"", 0, 0, 0, 0},
      {" ", 0, 0, 1, 0},
      {"12.5", 1, 12.5, 1, 12.5},
      {"7%", 1, 7, 1, 7},
      {"$-3", 1, -3, 1, -3},
      {"1,000,000", 1, 1000000, 1, 1000000},
      // An exponent reads as written, with or without its sign.
      {"1.5e+8", 1, 1.5e8, 1, 1.5e8},
      {"1e5", 1, 1e5, 1, 1e5},
      {"\u22124", 1, -4, 1, -4},  // a pasted minus sign
  };
  for (const Case& c : cases) {
    start();
    type(c.text);
    clickBox(2);
    EXPECT_EQ(w.gBoxEntry(1), c.clickEntry) << "click \"" << c.text << "\"";
    EXPECT_DOUBLE_EQ(w.gBoxVal(1), c.clickValue) << "click \"" << c.text << "\"";

    start();
    type(c.text);
    host.rects.clear();
    EXPECT_TRUE(getValue(w));
    EXPECT_EQ(w.gBoxEntry(1), c.buttonEntry) << "button \"" << c.text << "\"";
    EXPECT_DOUBLE_EQ(w.gBoxVal(1), c.buttonValue) << "button \"" << c.text << "\"";
    EXPECT_FALSE(w.controls.editBox.visible);
    EXPECT_EQ(w.controls.editBox.text, c.text);
    ASSERT_EQ(host.rects.size(), 1u);
    EXPECT_EQ(host.rects[0].y, w.gBoxTop(1) - 1);
  }
}

TEST_F(BoxesTest, ABoxRefusesWithWhatItIsDeclaredToTake) {
  // The frame declares nothing: its boxes take no negatives until a
  // declaration, which the next start of a calculator clears.
  const std::string noNegatives = "This box takes numbers from 0.00000001 to 999,999,999.";
  const std::string signedRange = "This box takes numbers from -99,999,999 to 999,999,999.";
  const struct {
    bool declare;
    const char* text;
    std::string warning;
  } cases[] = {
      {false, "1e9", noNegatives},
      {true, "1e9", signedRange},
      {true, "-1e8", signedRange},
      {true, "abc", "This box takes one number, such as 20.75."},
      {false, "-1e8", noNegatives},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    start();
    if (c.declare) declareBoxes(w, BoxNumbers::Signed, {1, 3});
    type(c.text);
    clickBox(2);
    EXPECT_EQ(w.gBoxNumber, 1);
    EXPECT_EQ(w.gWarning, c.warning);
  }
  start();
  declareBoxes(w, BoxNumbers::WholeCounts, {1});
  type("abc");
  clickBox(2);
  EXPECT_EQ(w.gWarning, "This box takes one whole number, such as 12.");
  // What a box takes goes with the box, not with the field.
  start();
  declareBoxes(w, BoxNumbers::Signed, {2});
  type("-1e9");
  clickBox(2);
  EXPECT_EQ(w.gWarning, noNegatives);
  type("");
  clickBox(2);
  ASSERT_EQ(w.gBoxNumber, 2);
  type("-1e9");
  clickBox(3);
  EXPECT_EQ(w.gBoxNumber, 2);
  EXPECT_EQ(w.gWarning, signedRange);
}

TEST_F(BoxesTest, ATextTheBoxDoesNotTakeIsRefusedWholeAndStays) {
  // The frame's field takes 9 characters: 999,999,999 at most.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"1,5", "Write 1.5, not 1,5: a comma only separates thousands."},
      {"1.2.3", "This box takes one number, such as 20.75."},
      {"5-3", "This box takes one number, such as 20.75."},
      {"abc", "This box takes one number, such as 20.75."},
      {"1e9", "This box takes numbers from 0.00000001 to 999,999,999."},
      {"1e400", "This box takes numbers from 0.00000001 to 999,999,999."},
      {"1e-300", "This box takes numbers from 0.00000001 to 999,999,999."},
  };
  for (const auto& [text, warning] : cases) {
    SCOPED_TRACE(text);
    start();
    w.gBoxVal(1) = 4;
    w.gBoxEntry(1) = 1;
    type(text);
    // A click on another box, and Tab: the field stays on box 1 with its text.
    clickBox(2);
    EXPECT_EQ(w.gBoxNumber, 1);
    EXPECT_EQ(w.controls.editBox.text, text);
    EXPECT_EQ(w.gBoxVal(1), 4);
    EXPECT_EQ(w.gCheck, 1);
    EXPECT_EQ(w.gWarning, warning);
    Event_KeyDown(w, "\t", WindowKey::Tab);
    EXPECT_EQ(w.gBoxNumber, 1);
    // The main button's commit: nothing of it is used, the field stays shown
    // and focused.
    EXPECT_FALSE(getValue(w));
    EXPECT_EQ(w.gBoxVal(1), 4);
    EXPECT_EQ(w.gBoxEntry(1), 1);
    EXPECT_TRUE(w.controls.editBox.visible);
    EXPECT_TRUE(w.controls.editBoxFocused);
    EXPECT_EQ(w.controls.editBox.text, text);
    // The warning goes with the next edit taken; the text then commits.
    acceptFieldEdit(w, "12");
    EXPECT_EQ(w.gCheck, -1);
    EXPECT_TRUE(w.gWarning.empty());
    clickBox(2);
    EXPECT_EQ(w.gBoxVal(1), 12);
  }
}

TEST_F(BoxesTest, ValuesTheProgramWroteCommitBackUnchanged) {
  // A solved value far beyond what the field's characters could write.
  clickBox(2);
  w.gBoxVal(1) = 1.5e13;
  w.gBoxEntry(1) = 1;
  clickBox(1);
  EXPECT_EQ(w.controls.editBox.text, "1.5e+13");
  clickBox(2);
  EXPECT_EQ(w.gBoxEntry(1), 1);
  EXPECT_EQ(w.gBoxVal(1), 1.5e13);

  // A solved value with more digits than the field shows.
  w.gBoxVal(3) = -12345678901234.56;
  w.gBoxEntry(3) = 1;
  clickBox(3);
  EXPECT_EQ(w.controls.editBox.text, "-1.23456789e+13");
  EXPECT_TRUE(getValue(w));
  EXPECT_EQ(w.gBoxVal(3), -12345678901234.56);

  // The same through the main button after the field came back on the box.
  clickBox(1);
  EXPECT_TRUE(getValue(w));
  EXPECT_EQ(w.gBoxVal(1), 1.5e13);

  // Once the user changes the text, the text is read as typed: within the
  // box's range it is taken, beyond it refused (a negative number: down to
  // -99,999,999, the minus sign taking one of the nine characters).
  clickBox(3);
  type("-1.2345e+7");
  clickBox(2);
  EXPECT_EQ(w.gBoxVal(3), -1.2345e7);
  clickBox(3);
  type("-1.2345e+8");
  clickBox(2);
  EXPECT_EQ(w.gBoxNumber, 3);
  EXPECT_EQ(w.gBoxVal(3), -1.2345e7);
  type("-1.23456789e+14");
  clickBox(2);
  EXPECT_EQ(w.gBoxNumber, 3);
  EXPECT_EQ(w.gBoxVal(3), -1.2345e7);

  // A value shown rounded to the calculator's three decimals commits back
  // exactly as well, by a click and by the main button, until the user types,
  // even the same text.
  type("1");
  clickBox(1);
  w.gBoxVal(4) = 7.123456;
  w.gBoxEntry(4) = 1;
  w.gBoxVisible(4) = 1;
  clickBox(4);
  EXPECT_EQ(w.controls.editBox.text, "7.123");
  clickBox(1);
  EXPECT_EQ(w.gBoxVal(4), 7.123456);
  clickBox(4);
  EXPECT_TRUE(getValue(w));
  EXPECT_EQ(w.gBoxVal(4), 7.123456);
  type("7.123");
  EXPECT_TRUE(getValue(w));
  EXPECT_EQ(w.gBoxVal(4), 7.123);

  // A value the program wrote does not outlive the calculator's set-up.
  clickBox(1);
  const std::string written = w.controls.editBox.text;
  ASSERT_TRUE(w.controls.editBox.heldProgramValue().has_value());
  start();
  w.controls.editBox.text = written;
  EXPECT_FALSE(w.controls.editBox.heldProgramValue());
}

TEST_F(BoxesTest, BadEntryReopensTheBoxOrShowsTheFieldWhereItIs) {
  w.gBoxVal(2) = -5;
  w.gBoxEntry(2) = 1;
  w.controls.editBox.visible = false;
  w.controls.editBoxFocused = false;
  w.gCheck = 2;
  badEntry(w);
  EXPECT_EQ(w.gBoxNumber, 2);
  EXPECT_EQ(w.controls.editBox.text, "-5");
  EXPECT_EQ(w.controls.editBox.top, w.gBoxTop(2) + 2);
  EXPECT_TRUE(w.controls.editBox.visible);
  EXPECT_TRUE(w.controls.editBoxFocused);

  w.gCheck = 3;  // empty box
  badEntry(w);
  EXPECT_EQ(w.controls.editBox.text, " ");

  for (Int64 check : {0, 5, 51, -1}) {
    w.controls.editBox.visible = false;
    w.controls.editBoxFocused = false;
    w.gCheck = check;
    ASSERT_NO_THROW(badEntry(w)) << check;
    EXPECT_EQ(w.gBoxNumber, 3) << check;
    EXPECT_EQ(w.controls.editBox.top, w.gBoxTop(3) + 2) << check;
    EXPECT_TRUE(w.controls.editBox.visible) << check;
    EXPECT_TRUE(w.controls.editBoxFocused) << check;
  }
}

TEST_F(BoxesTest, ShowBoxesDrawsFillFrameAndCentredValue) {
  w.gBoxVal(1) = 1234.5;
  w.gBoxEntry(1) = 1;
  w.gBoxVal(2) = 99;  // not an entry: drawn empty
  w.gBoxVal(3) = 7.0625;  // to three decimals, the half away from zero: 7.063
  w.gBoxEntry(3) = 1;
  w.gBoxVal(4) = 8;  // hidden
  w.gBoxEntry(4) = 1;

  struct Mode {
    Int64 boxShow, printing, shift;
  };
  for (const Mode m : {Mode{1, 0, 0}, Mode{0, 0, 0}, Mode{1, 1, 120}}) {
    w.gBoxShow = m.boxShow;
    w.gPrinting = m.printing;
    RecordingContext g;
    g.setColor(ResultHighlightColor);
    showBoxes(w, g);

    std::vector<DrawOp> expected;
    auto add = [&](DrawOp::Kind k, Int64 x, Int64 y, Int64 a, Int64 b, Rgb c, std::string text = "") {
      DrawOp op{};
      op.kind = k;
      op.x1 = x;
      op.y1 = y;
      op.x2 = a;
      op.y2 = b;
      op.color = c;
      op.text = std::move(text);
      expected.push_back(op);
    };
    const Int64 left = 530 - m.shift;
    for (Int64 i : {1, 2, 3}) {
      const Int64 top = w.gBoxTop(i);
      if (m.boxShow == 1) add(DrawOp::FillRect, left + 1, top + 1, 78, 16, kWhite);
      add(DrawOp::Rect, left, top, 80, 18, kBlack);
      // 6 pixels a character: "1234.5" is 36 wide, "7.063" 30, centred in 80.
      if (i == 1) add(DrawOp::Text, left + 22, top + 15, 0, 0, kBlack, "1234.5");
      if (i == 3) add(DrawOp::Text, left + 25, top + 15, 0, 0, kBlack, "7.063");
    }
    ASSERT_EQ(g.ops.size(), expected.size()) << "boxShow " << m.boxShow << " printing " << m.printing;
    for (std::size_t k = 0; k < expected.size(); ++k) {
      const DrawOp& a = g.ops[k];
      const DrawOp& e = expected[k];
      EXPECT_EQ(a.kind, e.kind) << k;
      EXPECT_EQ(a.x1, e.x1) << k;
      EXPECT_EQ(a.y1, e.y1) << k;
      EXPECT_EQ(a.text, e.text) << k;
      EXPECT_EQ(a.color, e.color) << k;
      if (a.kind != DrawOp::Text) {
        EXPECT_EQ(a.x2, e.x2) << k;
        EXPECT_EQ(a.y2, e.y2) << k;
      }
    }
    EXPECT_EQ(g.color(), kBlack);
  }
}

// A value wider than its box is drawn whole, smaller, inside the frame; one
// that fits keeps the full size, and the size in force is kept afterwards.
TEST_F(BoxesTest, AValueWiderThanItsBoxIsDrawnWholeInsideIt) {
  struct Case {
    double value;
    const char* text;
    Int64 size;  // 6 pixels a character at 12: 76 pixels fit inside the frame
  };
  for (const Case c : {Case{-1e12, "-1000000000000", 10}, Case{-123456789012.5, "-123456789012.5", 10},
                       Case{-1234567890.5, "-1234567890.5", 11}, Case{123456.25, "123456.25", 12}}) {
    w.gBoxVal(1) = c.value;
    w.gBoxEntry(1) = 1;
    RecordingContext g;
    showBoxes(w, g);
    const DrawOp* t = g.findText(c.text);
    ASSERT_NE(t, nullptr) << c.text;
    EXPECT_EQ(t->size, c.size) << c.text;
    const Int64 width = static_cast<Int64>(std::string(c.text).size()) * c.size / 2;
    EXPECT_GT(t->x1, 530) << c.text;
    EXPECT_LT(t->x1 + width, 530 + 80) << c.text;
    EXPECT_EQ(g.textSize(), 12) << c.text;
  }
}

TEST_F(BoxesTest, CommitsSurviveAFieldNotOnAnyBox) {
  w.gBoxNumber = 0;
  type("5");
  EXPECT_NO_THROW(getValue(w));
  EXPECT_FALSE(w.controls.editBox.visible);
  EXPECT_NO_THROW(clickBox(2));
  EXPECT_EQ(w.gBoxNumber, 2);
}

}  // namespace
