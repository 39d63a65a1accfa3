// The College Planner driven from the menu: the entry screen, the results
// with the wrapped heading and the nine lines, refusals, Data, a Help round
// trip and the printed page.

#include <string>

#include "calc/planning/college_screens.h"
#include "planning_screen_checks.h"

namespace {

// Fixture for the calculator the menu opens as "College". Each test starts on its entry screen.
class CollegeScreens : public CalculatorScreens {
 protected:
  CollegeScreens() : CalculatorScreens("College") {}

  // Fills boxes 1 to 5 in prompt order and presses once, so each call sets all five entries.
  void plan(const char* cost, const char* growth, const char* years, const char* saved, const char* ret) {
    fill({{1, cost}, {2, growth}, {3, years}, {4, saved}, {5, ret}});
    press();
  }
};

TEST_F(CollegeScreens, EntryScreenHasFivePromptedBoxes) {
  MainWindow& m = w();
  EXPECT_EQ(m.gProgram, 6);
  EXPECT_EQ(m.controls.window.title, "College Planner");
  EXPECT_EQ(m.gMinY, m.gY(m.gLast(1)) + 20);
  EXPECT_EQ(m.controls.editBox.limitText, 8);
  // None of the choice buttons are shown on this calculator's entry screen.
  for (const Control& b : m.controls.choiceButton) EXPECT_FALSE(b.visible);
  const char* prompts[5] = {"Current cost of one year of college (e.g., 25000):",
                            "Assumed annual growth rate of cost (if 5% a year, enter 5):",
                            "Number of years until begin college (e.g., 17):",
                            "Amount already saved for college (e.g., 7500):",
                            "Assumed after-tax annual rate of return on investments (if 7%, enter 7):"};
  RecordingContext& g = paint();
  for (Int64 k = 0; k < 5; ++k) {
    EXPECT_EQ(m.gBoxLeft(k + 1), 540);
    const DrawOp* op = g.findText(prompts[k]);
    ASSERT_NE(op, nullptr) << prompts[k];
    EXPECT_EQ(op->x1, 20);
    // Each prompt's baseline is 15 below its box's top, at x 20.
    EXPECT_EQ(op->y1, m.gBoxTop(k + 1) + 15);
  }
  // The only five rectangles drawn are the box frames.
  EXPECT_EQ(countOps(g, DrawOp::Rect), 5);
}

TEST_F(CollegeScreens, ResultsShowTheCostAndBothPlans) {
  struct Case {
    const char *cost, *growth, *years, *saved, *ret;
    // As shown: the five inputs, then the first year's cost and the plans.
    const char *costShown, *growthShown, *yearsShown, *savedShown, *retShown;
    const char *firstYear, *level, *growing;
  };
  // Growth is shown without its percent sign, which the results line adds. Years show as "17" when
  // whole and "2.50" when not, and the return carries its "%". Saving more than needed shows
  // negative plans such as $-873.96.
  const Case cases[] = {
      {"25000", "5", "17", "7500", "7", "$25,000.00", "5.00", "17", "$7,500.00", "7.00%", "$57,300.46", "$480.72",
       "$316.92"},
      {"25000", "5", "17", "7500", "5", "$25,000.00", "5.00", "17", "$7,500.00", "5.00%", "$57,300.46", "$604.80",
       "$386.99"},
      {"20000", "3", "2.5", "1000", "6", "$20,000.00", "3.00", "2.50", "$1,000.00", "6.00%", "$21,533.92",
       "$1,248.98", "$1,156.63"},
      {"10000", "5", "5", "100000", "7", "$10,000.00", "5.00", "5", "$100,000.00", "7.00%", "$12,762.82",
       "$-873.96", "$-728.61"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    p.app.choose("College");
    MainWindow& m = w();
    plan(c.cost, c.growth, c.years, c.saved, c.ret);
    ASSERT_EQ(m.gCheck, -1) << m.gWarning;
    EXPECT_EQ(m.controls.okayButton.caption, "Data");
    EXPECT_EQ(m.gPrint, 1);

    RecordingContext& g = paint();
    // The heading: three fragments wrapped in one paragraph, 20 pixels apart.
    ASSERT_GE(m.gLast(2) - m.gFirst(2), 1);
    for (Int64 i = m.gFirst(2); i <= m.gLast(2); ++i) {
      // Heading lines sit at 32, 52, 72 and so on, each spanning 20 to 620.
      EXPECT_EQ(m.gY(i), 32 + 20 * (i - m.gFirst(2)));
      EXPECT_EQ(m.gLeft(i), 20);
      EXPECT_EQ(m.gRight(i), 620);
      EXPECT_TRUE(g.hasText(m.gMsg(i)));
    }
    const Int64 y0 = m.gY(m.gLast(2)) + 50;
    const std::string years = c.yearsShown;
    // The labels embed the typed years, as in "Cost of first year of college 17 years from now:".
    // Each call's count is compared with the number of lines it was given.
    EXPECT_EQ(expectResultLines(g,
                                {{"Current cost of 1 year of college:", c.costShown},
                                 {"Assumed annual growth rate of cost:", std::string(c.growthShown) + "%"},
                                 {"Number of years until begin college:", years + " years"},
                                 {"Amount already saved for college:", c.savedShown},
                                 {"Assumed after-tax annual rate of return on investments:", c.retShown},
                                 {"Cost of first year of college " + years + " years from now:", c.firstYear, true}},
                                y0, 30, 610),
              6);
    // This line carries only its label; the two plans follow from y0 + 200.
    EXPECT_EQ(expectResultLines(g, {{"Needed monthly saving, beginning one month from now", "", true}}, y0 + 180, 0,
                                610),
              1);
    EXPECT_EQ(expectResultLines(g,
                                {{"if you save a constant amount every month:", c.level, true, 50},
                                 {"if you increase your saving each year at a " + std::string(c.growthShown) +
                                      "% annual rate:",
                                  c.growing, true, 50}},
                                y0 + 200, 20, 610),
              2);
  }
}

// The first text drawn that starts with `prefix`.
const DrawOp* startingWith(const RecordingContext& g, const std::string& prefix) {
  for (const DrawOp& op : g.ops) {
    // rfind(prefix, 0) == 0 holds only when the text begins with prefix. Non-text operations are
    // skipped, and the first match in drawing order is returned.
    if (op.kind == DrawOp::Text && op.text.rfind(prefix, 0) == 0) return &op;
  }
  return nullptr;
}

// Entries at the extremes the boxes take: horizons of up to 99,999,999
// years, rates in the thousands of percent and next to -100%, nearly equal
// rates, the largest amounts. The three figures as shown are worked out in
// 80-digit arithmetic from the typed texts and rounded as the screen rounds.
// Reference values: tests/oracles/college.py
TEST_F(CollegeScreens, FiguresAreExactAtTheExtremes) {
  struct Case {
    const char* what;
    const char *cost, *growth, *years, *saved, *ret;
    const char *firstYear, *level, *growing;
  };
  // "Rates in the thousands of percent" has a first-year cost of 25000 × 31^3 = 25000 × 29791 =
  // 744,775,000.00. "A million years without growth" keeps the cost of 1 at $1.00.
  const Case cases[] = {
      {"99,999,999 years of shrinking payments", "25000", "-1", "99999999", "0", "-5", "$0.00", "$0.00", "$322.59"},
      {"rates in the thousands of percent",
       "25000", "3000", "3", "7500", "2500", "$744,775,000.00", "$67,835.31", "$2,249.14"},
      {"growth next to -100%", "25000", "-99.9999", "17", "7500", "7", "$0.00", "$-57.18", "$-5,170.70"},
      {"return next to -100%", "25000", "5", "17", "7500", "-99.9999", "$57,300.46", "$45,356.33", "$17,196.18"},
      {"nearly equal rates, both near -50%", "25000", "-50", "10000", "0", "-50.0001", "$0.00", "$0.00", "$0.79"},
      {"nearly equal rates over 99,999 years",
       "99999999", "-1.23456", "99999", "-9999999", "-1.23457", "$0.00", "$0.00", "$342.95"},
      {"the largest saving",
       "99999999", "5", "30", "99999999", "4", "$432,194,233.19", "$1,987,730.40", "$949,980.36"},
      {"a hundredth of a year", "12345.67", "4.5", "0.01", "0", "6.5", "$12,351.11", "$1,462.66", "$1,373.28"},
      {"a million years without growth", "1", "0", "1234567", "0", "0.0001", "$1.00", "$0.00", "$0.00"},
      {"equal rates over a million years",
       "99999999", "-2.5", "1000000", "-9999999", "-2.5", "$0.00", "$0.00", "$34.09"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p.app.choose("College");
    plan(c.cost, c.growth, c.years, c.saved, c.ret);
    ASSERT_EQ(w().gCheck, -1) << w().gWarning;
    const RecordingContext& g = paint();
    // Labels that embed the years or the growth rate are found by their fixed start, then read
    // through their full text.
    const DrawOp* firstYear = startingWith(g, "Cost of first year of college ");
    ASSERT_NE(firstYear, nullptr);
    EXPECT_EQ(shownLine(g, firstYear->text).value, c.firstYear);
    EXPECT_EQ(shownLine(g, "if you save a constant amount every month:").value, c.level);
    const DrawOp* growing = startingWith(g, "if you increase your saving each year at a ");
    ASSERT_NE(growing, nullptr);
    EXPECT_EQ(shownLine(g, growing->text).value, c.growing);
  }
}

TEST_F(CollegeScreens, RefusalsAndTooLongAWait) {
  struct Case {
    const char *cost, *growth, *years, *saved, *ret;
    Int64 box;
    const char* warning;
  };
  // Growth and return are both -100 in the second case, and box 2 is refused first. In the fourth,
  // the blank saved amount passes and the return of -101 is refused at box 5.
  const Case cases[] = {
      {"", "5", "17", "7500", "7", 1, "The current cost must be a positive number."},
      {"25000", "-100", "", "7500", "-100", 2, "Please choose a growth rate larger than -100%."},
      {"25000", "5", "", "7500", "7", 3, "Please choose a positive value for the number of years until college."},
      {"25000", "5", "17", "", "-101", 5, "Please choose a rate of return larger than -100%."},
      {"25000", "5", "99999999", "7500", "7", 3,
       "Please choose fewer years until college: the amounts grow too large to compute."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    p.app.choose("College");
    plan(c.cost, c.growth, c.years, c.saved, c.ret);
    expectRefusedUnderBoxes(p, c.box, c.warning);
  }
}

TEST_F(CollegeScreens, DataHelpAndPrint) {
  MainWindow& m = w();
  plan("25000", "5", "17", "7500", "7");
  // The Help round trip comes back to this calculator's results window.
  p.app.choose("WindowHelp");
  press();
  EXPECT_EQ(m.gProgram, 6);
  EXPECT_EQ(m.gWindow, 2);
  const ShownLine level = shownLine(print(), "if you save a constant amount every month:");
  EXPECT_EQ(level.value, "$480.72");
  // On paper the value ends at 490, 120 left of the screen's 610, while the plan's label keeps its
  // indent of 50.
  EXPECT_EQ(level.valueRight, 490);
  EXPECT_EQ(level.labelX, 50);

  press();  // "Data"
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_EQ(m.controls.okayButton.caption, "Okay");
  EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
  const double kept[5] = {25000, 5, 17, 7500, 7};
  // Data puts the five accepted values back in their boxes.
  for (Int64 i = 1; i <= 5; ++i) EXPECT_EQ(m.gBoxVal(i), kept[i - 1]);
  for (const Control& b : m.controls.choiceButton) EXPECT_FALSE(b.visible);
  // The entry screen prints too, boxes 120 pixels further left.
  int frames = 0;
  // Only rectangles are counted: the five box frames, each at 540 − 120 = 420.
  for (const DrawOp& op : print().ops) {
    if (op.kind != DrawOp::Rect) continue;
    ++frames;
    EXPECT_EQ(op.x1, 540 - 120);
  }
  EXPECT_EQ(frames, 5);

  // A refused press leaves the last plan as it was.
  fill({{3, "0"}});
  // Years of 0 is refused at box 3, and the stored plan keeps its level saving of 480.72.
  press();
  EXPECT_EQ(m.gCheck, 3);
  EXPECT_NEAR(m.calculator.get<CollegeState>().plan.levelSaving, 480.723593561907, 1e-8);
}

}  // namespace
