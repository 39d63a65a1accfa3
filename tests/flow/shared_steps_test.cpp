// Steps several calculators share, driven through the calculators that use
// them: the radio buttons of a five-box column, and the Data button.

#include <gtest/gtest.h>

#include <string>

#include "support/screen_fixture.h"
#include "window/screen_table.h"

namespace {

class FiveBoxColumn : public CalculatorScreens, public ::testing::WithParamInterface<const char*> {
 protected:
  FiveBoxColumn() : CalculatorScreens(GetParam()) {}
  // The calculator's own answer to a radio button, as the button row passes it on.
  void choose(Int64 i) { findCalculator(w().gProgram)->radio(w(), i); }
};

// Only buttons 0..4 stand beside the boxes; a selection reported for a
// button past them (5..8) leaves box 5 solved and repaints nothing.
TEST_P(FiveBoxColumn, ButtonsPastTheColumnChangeNothing) {
  MainWindow& m = w();
  ASSERT_EQ(m.gChoice, 4);
  for (Int64 i = 5; i <= 8; ++i) {
    p.host.rects.clear();
    choose(i);
    EXPECT_EQ(m.gChoice, 4) << i;
    for (Int64 box = 1; box <= 5; ++box) EXPECT_EQ(m.gBoxVisible(box), box == 5 ? 0 : 1) << i << " box " << box;
    EXPECT_TRUE(p.host.rects.empty()) << i;
  }
  // Button 0 still solves box 1.
  choose(0);
  EXPECT_EQ(m.gChoice, 0);
  EXPECT_EQ(m.gBoxVisible(1), 0);
  EXPECT_EQ(m.gBoxVisible(5), 1);
}

INSTANTIATE_TEST_SUITE_P(Calculators, FiveBoxColumn, ::testing::Values("AmortizedLoans", "Accumulating", "Spending"));

class RetirementData : public CalculatorScreens {
 protected:
  RetirementData() : CalculatorScreens("Retirement") {}
  void project() {
    const char* boxes[10] = {"100000", "40000", "30000", "5", "5", "5", "25", "65", "80", "7"};
    for (Int64 i = 1; i <= 10; ++i) fill({{i, boxes[i - 1]}});
    press();
  }
};

// The Data button acts on both result views (table 2, chart 3) and only as
// ColorButton 0; the other buttons and the entry screen do nothing.
TEST_F(RetirementData, DataActsOnBothResultViewsOnly) {
  MainWindow& m = w();
  ColorButton_Action(m, 0);
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_EQ(m.controls.okayButton.caption, "Okay");

  for (const Int64 view : {2, 3}) {
    project();
    if (view == 3) press();  // "Graph"
    ASSERT_EQ(m.gWindow, view);
    EXPECT_TRUE(m.controls.colorButton[0].visible) << view;
    for (Int64 other = 1; other <= 3; ++other) {
      ColorButton_Action(m, other);
      EXPECT_EQ(m.gWindow, view) << view << " button " << other;
    }
    ColorButton_Action(m, 0);
    EXPECT_EQ(m.gWindow, 1) << view;
    EXPECT_EQ(m.controls.okayButton.caption, "Okay") << view;
    EXPECT_FALSE(m.controls.colorButton[0].visible) << view;
    EXPECT_FALSE(m.controls.resultsScrollBar.visible) << view;
    EXPECT_TRUE(m.controls.editBox.visible) << view;
  }
}

}  // namespace
