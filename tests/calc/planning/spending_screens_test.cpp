// Spending Wealth driven from the menu: the entry screen, the results of
// each choice with the solved line highlighted, Data, the refusals on the
// warning line and the printed results.

#include <string>
#include <vector>

#include "calc/planning/spending_screens.h"
#include "planning_screen_checks.h"

namespace {

// Index of each solvable quantity, matching the radio button order; the box holding that quantity
// is the index plus one, so kHorizon is box 1 and kSpending is box 5.
constexpr Int64 kHorizon = 0, kWealth = 1, kReturn = 2, kGrowth = 3, kSpending = 4;

class SpendingScreens : public CalculatorScreens {
 protected:
  SpendingScreens() : CalculatorScreens("Spending") {}

  // Chooses the solved quantity, then types the other four boxes.
  void solve(Int64 choice, const char* years, const char* wealth, const char* ret, const char* growth,
             const char* spending) {
    // The choice is clicked before typing so that the solved quantity's box is the hidden one when
    // the other four are filled; on the entry screen the default choice 4 leaves box 5 hidden.
    choiceButtonClicked(p.w, choice);
    const char* texts[5] = {years, wealth, ret, growth, spending};
    // Box i takes texts[i - 1], and the solved box choice + 1 is skipped, so the text given for
    // the solved quantity is never typed: solve(0, "", ...) leaves box 1 untouched.
    for (Int64 i = 1; i <= 5; ++i) {
      if (i != choice + 1) fill({{i, texts[i - 1]}});
    }
    // Submits the four typed boxes; on success the OK button's caption becomes "Data".
    press();
  }
};

TEST_F(SpendingScreens, EntryScreenPromptsBesideTheRadioButtons) {
  MainWindow& m = w();
  EXPECT_EQ(m.gProgram, 4);
  EXPECT_EQ(m.controls.window.title, "Spending Wealth");
  EXPECT_EQ(m.gChoice, 4);
  EXPECT_EQ(m.gBoxVisible(5), 0);
  // Ten characters is exactly enough for the largest entries typed in these tests, such as
  // 9999999999.
  EXPECT_EQ(m.controls.editBox.limitText, 10);
  const char* prompts[5] = {"Horizon (if 20 years, enter 20):", "Current wealth (if $500,000, enter 500000):",
                            "Annual rate of return earned on wealth (if 7%, enter 7):",
                            "Annual rate of increase in spending (if 2%, enter 2):",
                            "Current monthly spending (if $3000, enter 3000):"};
  RecordingContext& g = paint();
  for (Int64 k = 0; k < 5; ++k) {
    const Control& b = m.controls.choiceButton[static_cast<std::size_t>(k)];
    EXPECT_EQ(b.left, 70);
    EXPECT_EQ(b.top, m.gMinY + 30 * k);
    // Only the fifth button starts set, matching gChoice 4 on the fresh screen.
    EXPECT_EQ(b.value, k == 4);
    const DrawOp* op = g.findText(prompts[k]);
    ASSERT_NE(op, nullptr) << prompts[k];
    EXPECT_EQ(op->x1, 100);
    EXPECT_EQ(op->y1, m.gMinY + 12 + 30 * k);
  }
  EXPECT_EQ(countOps(g, DrawOp::Rect), 4);
}

// Every case types the same prompt examples, so only the solved line differs from what was typed;
// the horizon shows 22 years because 272 whole months hold 22 whole years.
TEST_F(SpendingScreens, ResultsOfEachChoiceFromThePromptExamples) {
  struct Case {
    Int64 choice;
    const char* shown[5];
  };
  const Case cases[] = {
      {4, {"20 years", "$500,000.00", "7.00%", "2.00%", "$3,230.55"}},
      {1, {"20 years", "$464,316.81", "7.00%", "2.00%", "$3,000.00"}},
      {0, {"22 years", "$500,000.00", "7.00%", "2.00%", "$3,000.00"}},
      {2, {"20 years", "$500,000.00", "6.07%", "2.00%", "$3,000.00"}},
      {3, {"20 years", "$500,000.00", "7.00%", "2.89%", "$3,000.00"}},
  };
  const char* labels[5] = {"Horizon:", "Current Wealth:", "Annual rate of return earned on wealth:",
                           "Annual rate of increase in spending:", "Current monthly spending:"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown[c.choice]);
    // Chosen again from the menu so each case starts from the entry screen, with nothing left over
    // from the case before.
    p.app.choose("Spending");
    MainWindow& m = w();
    solve(c.choice, "20", "500000", "7", "2", "3000");
    // gCheck is -1 when no box was refused; a refusal sets it to the refused box and fills
    // gWarning, which is printed here.
    ASSERT_EQ(m.gCheck, -1) << m.gWarning;
    EXPECT_EQ(m.controls.okayButton.caption, "Data");
    for (const Control& b : m.controls.choiceButton) EXPECT_FALSE(b.visible);
    RecordingContext& g = paint();
    std::vector<ExpectedLine> lines;
    // Each result line is expected with its label and shown value, highlighted only when k is the
    // solved quantity.
    for (Int64 k = 0; k < 5; ++k) lines.push_back({labels[k], c.shown[k], k == c.choice});
    EXPECT_EQ(expectResultLines(g, lines, 82, 25, 610), 5);

    // Data: back with the solved value in its hidden box.
    press();
    EXPECT_EQ(m.gWindow, 1);
    EXPECT_EQ(m.gBoxEntry(c.choice + 1), 1);
    const SpendingPlan& plan = m.calculator.get<SpendingState>().plan;
    // kBoxes maps a choice index to the plan field it solves, so the hidden box must hold the
    // solved value exactly, not a rounded display.
    EXPECT_EQ(m.gBoxVal(c.choice + 1), plan.*SpendingPlan::kBoxes[static_cast<std::size_t>(c.choice)]);
    if (c.choice == 0) {
      // The horizon box gets the whole years, 22, not the 22.67 that 272 months would make.
      EXPECT_EQ(m.gBoxVal(1), 22);  // whole years
    }
    // After Data the solved box stays hidden while all five choice buttons return, with the same
    // choice still set.
    EXPECT_EQ(m.gBoxVisible(c.choice + 1), 0);
    for (Int64 k = 0; k <= 4; ++k) EXPECT_TRUE(m.controls.choiceButton[static_cast<std::size_t>(k)].visible);
    EXPECT_TRUE(m.controls.choiceButton[static_cast<std::size_t>(c.choice)].value);
  }
}

// Round trip: the wealth solved for one year is reused to solve the horizon, which must come back
// as 1 year rather than falling to 0 because of rounding in the solved wealth.
TEST_F(SpendingScreens, AWealthSolvedForAYearLastsAYear) {
  MainWindow& m = w();
  solve(1, "1", "", "7", "2", "3000");
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  press();  // "Data"
  // Switching to the horizon leaves the solved wealth in box 2, where Data put it.
  choiceButtonClicked(m, 0);
  press();
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  // The unit is shown as "years" even for one year.
  EXPECT_EQ(shownLine(paint(), "Horizon:").value, "1 years");
  EXPECT_EQ(m.gBoxVal(1), 1);
}

// Entries at the extremes the boxes take: horizons of thousands to a billion
// years, rates in the thousands of percent and next to -100%, nearly equal
// rates, the largest amounts. The solved figure as shown is worked out in
// 80-digit arithmetic from the typed texts and rounded as the screen rounds.
// Reference values: tests/oracles/spending.py
TEST_F(SpendingScreens, SolvedFiguresAreExactAtTheExtremes) {
  struct Case {
    const char* what;
    Int64 choice;
    const char *years, *wealth, *ret, *growth, *spending;
    const char* shown;
  };
  // Each shown string is the exact figure rounded as the screen rounds; very large amounts appear
  // in exponent form, as in "$3.01188425e+18".
  const Case cases[] = {
      {"1,300 years of spending", kWealth, "1300", "", "1", "0.9", "1300", "$11,403,956.56"},
      {"a billion years at tiny rates", kWealth, "999999999", "", "0.0000002", "0.0000001", "1", "$7,585,446,706.60"},
      {"thousands of percent", kWealth, "5", "", "3652.63", "2000", "99999999", "$2,001,306,533.82"},
      {"return next to -100%", kWealth, "2", "", "-99.999999", "5", "1000", "$3.01188425e+18"},
      {"nearly equal rates over 10,000 years", kWealth, "10000", "", "0.0500001", "0.05", "100", "$11,999,940.03"},
      {"both next to -100%", kWealth, "40", "", "-99.99999", "-99.999999", "3000", "$17,182.54"},
      {"spending over 1,300 years", kSpending, "1300", "9999999999", "0.5", "1", "", "$6,537.54"},
      {"spending of the largest wealth", kSpending, "30", "9999999999", "7", "2", "", "$52,228,564.26"},
      {"spending at thousands of percent", kSpending, "3", "500000", "2500", "2400", "", "$14,697.97"},
      {"years of a wealth at nearly equal rates", kHorizon, "", "99999999", "3.0000001", "3", "1", "8,367,227 years"},
      {"years at thousands of percent", kHorizon, "", "9999999999", "1000", "1500", "1000", "33 years"},
      {"return over 1,300 years", kReturn, "1300", "1000000", "", "1", "100", "1.08%"},
      {"growth in the thousands of percent", kGrowth, "2", "9999999999", "3000", "", "1000", "9,572,120.21%"},
  };
  const char* labels[5] = {"Horizon:", "Current Wealth:", "Annual rate of return earned on wealth:",
                           "Annual rate of increase in spending:", "Current monthly spending:"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p.app.choose("Spending");
    solve(c.choice, c.years, c.wealth, c.ret, c.growth, c.spending);
    ASSERT_EQ(w().gCheck, -1) << w().gWarning;
    // The solved quantity's label picks the line to read, so only the solved figure is checked.
    EXPECT_EQ(shownLine(paint(), labels[c.choice]).value, c.shown);
  }
}

// The refused box is the box the warning points to, not always the solved one: solving the horizon
// at 600,000, 7% and 0% is refused on box 2, the wealth.
TEST_F(SpendingScreens, RefusalsReopenTheirBox) {
  struct Case {
    Int64 choice;
    const char *years, *wealth, *ret, *growth, *spending;
    Int64 box;
    const char* warning;
  };
  const Case cases[] = {
      {4, "2.5", "500000", "7", "2", "", 1, "Please choose an integer (whole) number for the horizon."},
      {4, "20", "500000", "-100", "2", "", 3, "Please choose a rate of return larger than -100%."},
      {0, "", "600000", "7", "0", "3000", 2, "The earnings on this wealth pay for this spending for ever."},
      {2, "20", "2000", "", "2", "3000", 2, "No rate of return above -100% fits a wealth this small."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    p.app.choose("Spending");
    solve(c.choice, c.years, c.wealth, c.ret, c.growth, c.spending);
    expectRefusedUnderBoxes(p, c.box, c.warning);
  }
}

// A minus sign pasted from typeset text (U+2212) is the minus it shows: the
// growth rate typed with it is refused as the one typed with "-" is.
TEST_F(SpendingScreens, APastedMinusSignReadsAsAMinus) {
  std::vector<std::string> warnings;
  // The second text is U+2212 followed by 2, so both runs type the same growth, once with each
  // minus sign.
  for (const char* growth : {"-2", "\u22122"}) {
    SCOPED_TRACE(growth);
    p.app.choose("Spending");
    // The amounts are typed with thousands separators; the refusal that follows shows the whole
    // entry was read.
    solve(0, "", "500,000", "7", growth, "3,000");
    EXPECT_EQ(w().gBoxVal(4), -2);
    EXPECT_EQ(w().gWindow, 1);
    // Both runs must stop on the wealth box, giving the same refusal as "-2".
    EXPECT_EQ(w().gCheck, 2);
    warnings.push_back(w().gWarning);
  }
  EXPECT_EQ(warnings[0], "The earnings on this wealth pay for this spending for ever.");
  EXPECT_EQ(warnings[1], warnings[0]);
}

// With equal return and growth the solved wealth is just the 240 spendings added: 240 × 3,000 =
// 720,000.
TEST_F(SpendingScreens, PrintedResultsAndAHelpRoundTrip) {
  MainWindow& m = w();
  solve(1, "20", "", "7", "7", "3000");
  ASSERT_EQ(m.gCheck, -1);
  p.app.choose("WindowHelp");
  // Pressing from help must return to this calculator with its results kept, so the printed page
  // still shows them.
  press();
  EXPECT_EQ(m.gProgram, 4);
  RecordingContext& page = print();
  const ShownLine wealth = shownLine(page, "Current Wealth:");
  EXPECT_EQ(wealth.value, "$720,000.00");
  // On the printed page values end at x 490, and the solved line keeps its highlight color.
  EXPECT_EQ(wealth.valueRight, 490);
  EXPECT_EQ(wealth.labelColor, ResultHighlightColor);
  EXPECT_EQ(shownLine(page, "Horizon:").value, "20 years");
}

}  // namespace
