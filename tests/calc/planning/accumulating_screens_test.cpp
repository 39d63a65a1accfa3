// Accumulating Wealth driven from the menu: the entry screen, each radio
// choice, the results with the solved line highlighted, Data and its kept
// values, a refusal, a Help round trip and the printed pages.

#include <string>

#include "calc/planning/accumulating_screens.h"
#include "planning_screen_checks.h"

namespace {

constexpr Int64 kHorizon = 0, kSaving = 1, kGrowth = 2, kReturn = 3, kWealth = 4;

class AccumulatingScreens : public CalculatorScreens {
 protected:
  AccumulatingScreens() : CalculatorScreens("Accumulating") {}

  // Chooses the solved quantity, then types the other four boxes.
  void solve(Int64 choice, const char* years, const char* saving, const char* growth, const char* ret,
             const char* wealth) {
    choiceButtonClicked(p.w, choice);
    const char* texts[5] = {years, saving, growth, ret, wealth};
    for (Int64 i = 1; i <= 5; ++i) {
      if (i != choice + 1) fill({{i, texts[i - 1]}});
    }
    press();
  }
};

const std::vector<std::string> kPrompts = {
    "Horizon (if 50 years, enter 50):",
    "Monthly saving (if $100, enter 100):",
    "Annual growth rate of saving (if 5% a year, enter 5):",
    "Annual rate of return earned on savings (if 7%, enter 7):",
    "Wealth at end of horizon (if $1,000,000, enter 1000000):",
};

TEST_F(AccumulatingScreens, EntryScreenHasFiveBoxesWithTheWealthSolved) {
  MainWindow& m = w();
  EXPECT_EQ(m.gProgram, 3);
  EXPECT_EQ(m.controls.window.title, "Accumulating Wealth");
  EXPECT_EQ(m.gMinY, m.gY(m.gLast(1)) + 30);
  EXPECT_EQ(m.gChoice, 4);
  EXPECT_EQ(m.controls.editBox.limitText, 10);
  EXPECT_EQ(m.gWidth, 100);
  for (Int64 i = 0; i <= 4; ++i) {
    const Control& b = m.controls.choiceButton[static_cast<std::size_t>(i)];
    EXPECT_TRUE(b.visible);
    EXPECT_EQ(b.value, i == 4);
    EXPECT_EQ(b.left, 70);
    EXPECT_EQ(b.top, m.gMinY + 30 * i);
    EXPECT_EQ(m.gBoxLeft(i + 1), 510);
    EXPECT_EQ(m.gBoxTop(i + 1), b.top);
    EXPECT_EQ(m.gBoxVisible(i + 1), i == 4 ? 0 : 1);
  }

  RecordingContext& g = paint();
  for (std::size_t k = 0; k < kPrompts.size(); ++k) {
    const DrawOp* op = g.findText(kPrompts[k]);
    ASSERT_NE(op, nullptr) << kPrompts[k];
    EXPECT_EQ(op->x1, 100);
    EXPECT_EQ(op->y1, m.gMinY + 12 + 30 * static_cast<Int64>(k));
  }
  EXPECT_EQ(countOps(g, DrawOp::Rect), 4);
}

TEST_F(AccumulatingScreens, EachRadioChoiceHidesItsBox) {
  MainWindow& m = w();
  for (Int64 i = 0; i <= 4; ++i) {
    choiceButtonClicked(m, i);
    EXPECT_EQ(m.gChoice, i);
    for (Int64 b = 1; b <= 5; ++b) EXPECT_EQ(m.gBoxVisible(b), b == i + 1 ? 0 : 1) << i << " " << b;
    EXPECT_NE(m.gBoxNumber, i + 1);  // the field never stays on the hidden box
    EXPECT_TRUE(m.controls.editBoxFocused);
  }

  // The field on the box about to be hidden: committed there, moved onto the
  // box solved so far.
  p.app.choose("Accumulating");
  fill({{3, "7"}});
  p.host.rects.clear();
  choiceButtonClicked(m, 2);
  EXPECT_EQ(m.gBoxVal(3), 7);
  EXPECT_EQ(m.gBoxEntry(3), 1);
  EXPECT_EQ(m.gBoxNumber, 5);
  EXPECT_EQ(m.controls.editBox.text, " ");
  EXPECT_EQ(m.controls.editBox.top, m.gBoxTop(5) + 2);
  EXPECT_TRUE(m.controls.editBox.visible);
  ASSERT_EQ(p.host.rects.size(), 2u);  // box 3, then the column
  const RectRequest r = p.host.rects.back();
  EXPECT_EQ(r.x, m.gMinX - 1);
  EXPECT_EQ(r.y, m.gBoxTop(1) - 1);
  EXPECT_EQ(r.w, m.gWidth + 2);
  EXPECT_EQ(r.h, 5 * m.gHeight + 122);

  // The field elsewhere keeps its uncommitted text.
  clickBox(1);
  type("12");
  choiceButtonClicked(m, 1);
  EXPECT_EQ(m.gBoxNumber, 1);
  EXPECT_EQ(m.controls.editBox.text, "12");
  EXPECT_EQ(m.gBoxEntry(1), 0);
}

TEST_F(AccumulatingScreens, ResultsHighlightTheSolvedQuantity) {
  struct Case {
    Int64 choice;
    const char *years, *saving, *growth, *ret, *wealth;
    const char* shown[5];
  };
  const Case cases[] = {
      {4, "50", "100", "5", "7", "", {"50 years", "$100.00", "5.00%", "7.00%", "$1,145,005.94"}},
      {1, "50", "", "5", "7", "1000000", {"50 years", "$87.34", "5.00%", "7.00%", "$1,000,000.00"}},
      {0, "", "100", "0", "0", "1200", {"0.92 years", "$100.00", "0.00%", "0.00%", "$1,200.00"}},
      // Seven months and 119 months: the target is met exactly.
      {0, "", "100", "0", "0", "800", {"0.58 years", "$100.00", "0.00%", "0.00%", "$800.00"}},
      {0, "", "100", "0", "0", "12000", {"9.92 years", "$100.00", "0.00%", "0.00%", "$12,000.00"}},
      {3, "5", "100", "2", "", "9068", {"5 years", "$100.00", "2.00%", "14.76%", "$9,068.00"}},
      {2, "40", "10", "", "6", "181440.89", {"40 years", "$10.00", "12.04%", "6.00%", "$181,440.89"}},
      {2, "50", "100", "", "7", "1000000", {"50 years", "$100.00", "4.31%", "7.00%", "$1,000,000.00"}},
      {3, "50", "100", "5", "", "1000000", {"50 years", "$100.00", "5.00%", "6.49%", "$1,000,000.00"}},
      {0, "", "100", "5", "7", "100", {" years", "$100.00", "5.00%", "7.00%", "$100.00"}},
  };
  const char* labels[5] = {"Horizon:", "Monthly saving:", "Annual growth rate of saving:",
                           "Annual rate of return earned on savings:", "Wealth at end of horizon:"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown[c.choice]);
    p.app.choose("Accumulating");
    MainWindow& m = w();
    solve(c.choice, c.years, c.saving, c.growth, c.ret, c.wealth);
    ASSERT_EQ(m.gCheck, -1) << m.gWarning;
    EXPECT_EQ(m.gWindow, 2);
    EXPECT_EQ(m.gBoxShow, 0);
    EXPECT_EQ(m.controls.okayButton.caption, "Data");
    EXPECT_EQ(m.gPrint, 1);
    for (const Control& b : m.controls.choiceButton) EXPECT_FALSE(b.visible);
    // The solved quantity is written into its box, as entered.
    const SavingPlan& plan = m.calculator.get<AccumulatingState>().plan;
    EXPECT_EQ(m.gBoxVal(c.choice + 1), plan.*SavingPlan::kBoxes[static_cast<std::size_t>(c.choice)]);
    EXPECT_EQ(m.gBoxEntry(c.choice + 1), 1);

    RecordingContext& g = paint();
    const DrawOp* heading = g.findText("Here are the results with your assumptions: ");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->y1, 32);
    EXPECT_EQ(heading->x1, 30);
    std::vector<ExpectedLine> lines;
    for (Int64 k = 0; k < 5; ++k) lines.push_back({labels[k], c.shown[k], k == c.choice});
    EXPECT_EQ(expectResultLines(g, lines, 82, 25, 610), 5);
  }
}

TEST_F(AccumulatingScreens, DataKeepsTheValuesAndTheSolvedOneBecomesAnInput) {
  MainWindow& m = w();
  solve(4, "50", "100", "5", "7", "");
  const double wealth = m.gBoxVal(5);
  press();  // "Data"
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_EQ(m.gBoxShow, 1);
  EXPECT_EQ(m.controls.okayButton.caption, "Okay");
  EXPECT_EQ(m.gPrint, 1);
  for (Int64 i = 0; i <= 4; ++i) {
    EXPECT_TRUE(m.controls.choiceButton[static_cast<std::size_t>(i)].visible);
    EXPECT_EQ(m.controls.choiceButton[static_cast<std::size_t>(i)].value, i == 4);
  }
  const double kept[4] = {50, 100, 5, 7};
  for (Int64 i = 1; i <= 4; ++i) EXPECT_EQ(m.gBoxVal(i), kept[i - 1]);
  EXPECT_EQ(m.gBoxEntry(5), 1);
  EXPECT_EQ(m.gBoxVisible(5), 0);
  EXPECT_FALSE(paint().hasText("1145005.94"));

  // The same press again gives the same results.
  press();
  EXPECT_EQ(m.gBoxVal(5), wealth);
  press();

  // The horizon solved from that wealth is the 50 years typed.
  choiceButtonClicked(m, 0);
  EXPECT_TRUE(paint().hasText("1145005.94"));
  press();
  ASSERT_EQ(m.gCheck, -1);
  EXPECT_EQ(shownLine(paint(), "Horizon:").value, "50 years");
  EXPECT_EQ(m.gBoxVal(1), 50);
}

// A wealth over 10^12 comes back in the box in exponent form and is kept as
// the program wrote it; once edited, the text is the user's, read by the
// box's rule: beyond what ten characters write it is refused whole, within
// it taken. The wealth of 90 years of $9,999,999 a month, growing 9% a year
// at a 30% return, is 12,339,408,981,141,814,415.21 (40 digits).
// Reference values: tests/oracles/accumulating.py
TEST_F(AccumulatingScreens, AnEditedExponentTextIsReadByTheBoxsRule) {
  MainWindow& m = w();
  solve(4, "90", "9999999", "9", "30", "");
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  EXPECT_EQ(shownLine(paint(), "Wealth at end of horizon:").value, "$1.23394090e+19");
  press();  // "Data"
  choiceButtonClicked(m, 3);  // the rate of return: the field moves onto the wealth
  ASSERT_EQ(m.gBoxNumber, 5);
  ASSERT_EQ(m.controls.editBox.text, "1.2339409e+19");
  const double solved = m.gBoxVal(5);
  // End, Backspace, 9: the same text, now typed.
  type("1.2339409e+1");
  type("1.2339409e+19");
  press();
  EXPECT_EQ(m.gCheck, 5);
  EXPECT_EQ(m.gWarning, "This box takes numbers from 0.000000001 to 9,999,999,999.");
  EXPECT_EQ(m.controls.editBox.text, "1.2339409e+19");
  EXPECT_TRUE(m.controls.editBox.visible);
  EXPECT_EQ(m.gBoxVal(5), solved);  // nothing of the text used
  EXPECT_EQ(m.gWindow, EntryScreen);
  // Shortened in place to a number ten characters write, it is taken.
  type("1.2339409e+9");
  press();
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  EXPECT_EQ(m.gBoxVal(5), 1.2339409e9);
}

// Entries at the extremes the boxes take: horizons of thousands to billions
// of years, rates in the thousands of percent and next to -100%, nearly
// equal rates, the largest amounts. The solved figure as shown is worked out
// in 80-digit arithmetic from the typed texts and rounded as the screen
// rounds; "1,300 years of a growing saving" is the figure once shown as
// $649,967,853,384.10.
// Reference values: tests/oracles/accumulating.py
TEST_F(AccumulatingScreens, SolvedFiguresAreExactAtTheExtremes) {
  struct Case {
    const char* what;
    Int64 choice;
    const char *years, *saving, *growth, *ret, *wealth;
    const char* shown;
  };
  const Case cases[] = {
      {"1,300 years of a growing saving", kWealth, "1300", "1300", "1", "0", "", "$649,967,853,384.79"},
      {"billions of years at tiny rates", kWealth, "9999999999", "1", "0.0000001", "0.00000002", "",
       "$3.30286149e+14"},
      {"thousands of percent", kWealth, "5", "100", "3652.63", "2000", "", "$141,900,081,253.25"},
      {"return next to -100%", kWealth, "10", "99999999", "5", "-99.999999", "", "$44,499,247.32"},
      {"growth next to -100%", kWealth, "30", "1000", "-99.999999", "7", "", "$9,687.66"},
      {"nearly equal rates over 10,000 years", kWealth, "10000", "100", "0.05", "0.0500001", "",
       "$1,778,742,732.83"},
      {"exponent form", kWealth, "100", "9.9e9", "10", "9", "", "$1.07299808e+17"},
      {"saving over 1,300 years", kSaving, "1300", "", "1", "0.5", "9999999999", "$9.99"},
      {"saving for the largest wealth", kSaving, "40", "", "3", "7", "9999999999", "$2,706,487.84"},
      {"saving next to -100%", kSaving, "2", "", "-99.99999", "-99.999999", "500", "$1.06832151e+16"},
      {"millions of months", kHorizon, "", "0.01", "0", "0", "99999.99", "833,333.17 years"},
      {"months at thousands of percent", kHorizon, "", "100", "2500", "0", "9999999999", "5.25 years"},
      {"growth over 1,300 years", kGrowth, "1300", "1300", "", "1", "9999999999", "-48.06%"},
      {"return over 10,000 years", kReturn, "10000", "100", "0.01", "", "10000000", "-0.02%"},
      {"return in the thousands of percent", kReturn, "3", "100", "3000", "", "50000000", "1,648.07%"},
  };
  const char* labels[5] = {"Horizon:", "Monthly saving:", "Annual growth rate of saving:",
                           "Annual rate of return earned on savings:", "Wealth at end of horizon:"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p.app.choose("Accumulating");
    solve(c.choice, c.years, c.saving, c.growth, c.ret, c.wealth);
    ASSERT_EQ(w().gCheck, -1) << w().gWarning;
    EXPECT_EQ(shownLine(paint(), labels[c.choice]).value, c.shown);
  }
}

TEST_F(AccumulatingScreens, RefusedEntriesWarnUnderTheBoxes) {
  MainWindow& m = w();
  press();  // all boxes empty
  expectRefusedUnderBoxes(p, 1, "Please plan over a horizon of at least one year.");
  EXPECT_EQ(m.gPrint, 0);
  EXPECT_TRUE(m.controls.choiceButton[4].visible);

  // Shrinking saving without a return never reaches the target: refused on
  // box 5, the field back there with the value typed.
  solve(0, "", "100", "-50", "0", "1000000");
  expectRefusedUnderBoxes(p, 5, "This wealth is never reached with this saving, growth rate and return.");
  EXPECT_EQ(m.controls.editBox.text, "1000000");
}

TEST_F(AccumulatingScreens, HelpRoundTripAndPrintedPages) {
  MainWindow& m = w();
  fill({{1, "50"}});
  RecordingContext& entry = print();
  EXPECT_EQ(entry.findText(kPrompts[0])->size, 9);
  int frames = 0;
  for (const DrawOp& op : entry.ops) {
    if (op.kind != DrawOp::Rect) continue;
    ++frames;
    EXPECT_EQ(op.x1, 510 - 120);
  }
  EXPECT_EQ(frames, 4);

  solve(4, "50", "100", "5", "7", "");
  p.app.choose("WindowHelp");
  EXPECT_EQ(m.gProgram, 2);
  press();
  EXPECT_EQ(m.gProgram, 3);
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_EQ(m.controls.okayButton.caption, "Data");
  EXPECT_EQ(shownLine(paint(), "Wealth at end of horizon:").value, "$1,145,005.94");

  RecordingContext& page = print();
  EXPECT_EQ(m.gPrinting, 0);
  const ShownLine wealth = shownLine(page, "Wealth at end of horizon:");
  EXPECT_EQ(wealth.value, "$1,145,005.94");
  EXPECT_EQ(wealth.valueRight, 640 - 150);
  EXPECT_EQ(wealth.valueColor, ResultHighlightColor);
}

}  // namespace
