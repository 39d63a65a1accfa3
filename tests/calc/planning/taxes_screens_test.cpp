// Federal Income Taxes driven from the menu: the entry screen with its
// filing-status buttons and labels, the status choice, the results, a
// refused income warned under the buttons, Data and the printed pages.

#include <string>

#include "calc/planning/taxes_screens.h"
#include "planning_screen_checks.h"

namespace {

// Every test here starts on the "TaxRates" calculator.
class TaxScreens : public CalculatorScreens {
 protected:
  TaxScreens() : CalculatorScreens("TaxRates") {}
};

// Indexed by status number, the same index as choiceButton and gChoice.
const char* const kStatus[4] = {"single", "married filing jointly, or qualifying widow(er)",
                                "married filing separately", "head of household"};

TEST_F(TaxScreens, EntryScreenHasOneBoxAndFourStatusButtons) {
  MainWindow& m = w();
  EXPECT_EQ(m.gProgram, 5);
  EXPECT_EQ(m.controls.window.title, "Federal Income Taxes");
  EXPECT_EQ(m.gMinY, m.gY(m.gLast(1)) + 30);
  EXPECT_EQ(m.graphModule.gNumBoxes, 1);
  EXPECT_EQ(m.gBoxTop(1), m.gMinY);
  EXPECT_EQ(m.gWidth, 70);
  EXPECT_EQ(m.controls.editBox.limitText, 12);
  EXPECT_EQ(m.gChoice, 0);
  // The buttons sit in two columns, x 40 and 280. They form two rows 30 apart, starting 60 below
  // the box top: single and jointly on top, separately and head of household below.
  const Int64 lefts[4] = {40, 280, 40, 280};
  const Int64 tops[4] = {m.gMinY + 60, m.gMinY + 60, m.gMinY + 90, m.gMinY + 90};
  for (std::size_t i = 0; i < 4; ++i) {
    const Control& b = m.controls.choiceButton[i];
    EXPECT_TRUE(b.visible);
    // Only button 0 starts set, in line with gChoice 0.
    EXPECT_EQ(b.value, i == 0);
    EXPECT_EQ(b.left, lefts[i]);
    EXPECT_EQ(b.top, tops[i]);
  }

  RecordingContext& g = paint();
  const Int64 y0 = m.gY(m.gLast(1)) + 35;
  EXPECT_EQ(g.findText("Taxable income (if $45,000, enter 45000):")->y1, y0);
  EXPECT_EQ(g.findText("Filing status:")->y1, y0 + 30);
  EXPECT_EQ(g.findText("Filing status:")->x1, 20);
  for (std::size_t i = 0; i < 4; ++i) {
    const DrawOp* label = g.findText(kStatus[i]);
    ASSERT_NE(label, nullptr) << kStatus[i];
    // Each status label is drawn 20 right of its button and 12 below the button's top.
    EXPECT_EQ(label->x1, lefts[i] + 20);
    EXPECT_EQ(label->y1, tops[i] + 12);
  }
  // The box area ends 22 below the bottom row of buttons. The refusal test places its warning from
  // this same point.
  EXPECT_EQ(m.gMaxY, tops[3] + 22);
  EXPECT_EQ(countOps(g, DrawOp::Rect), 1);
}

TEST_F(TaxScreens, StatusButtonsChooseWithoutRepaintingAndResultsFollow) {
  struct Case {
    Int64 status;
    const char* income;
    const char *taxes, *average, *marginal, *incomeShown;
  };
  // The average rate is tax over income, for example 5648.50 / 45000 = 12.55%. The incomes 628300
  // and 628301 straddle the top bound for status 1. The marginal rate moves from 35% to 37% there,
  // while the average stays at 26.90%.
  const Case cases[] = {
      {0, "45000", "$5,648.50", "12.55%", "22.00%", "$45,000.00"},
      {0, "9950.01", "$995.00", "10.00%", "12.00%", "$9,950.01"},
      {1, "628300", "$168,993.50", "26.90%", "35.00%", "$628,300.00"},
      {1, "628301", "$168,993.87", "26.90%", "37.00%", "$628,301.00"},
      {2, "400000", "$116,261.25", "29.07%", "37.00%", "$400,000.00"},
      {3, "86360", "$13,295.40", "15.40%", "24.00%", "$86,360.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.income);
    p.app.choose("TaxRates");
    MainWindow& m = w();
    // These counts are taken before the click, so a click that refreshed or drew a rectangle would
    // change them.
    const int repaints = p.host.refreshes;
    const std::size_t rects = p.host.rects.size();
    choiceButtonClicked(m, c.status);
    EXPECT_EQ(m.gChoice, c.status);
    EXPECT_EQ(p.host.refreshes, repaints);
    EXPECT_EQ(p.host.rects.size(), rects);

    type(c.income);
    press();
    // -1 means the income was accepted. The rest of the case needs the results screen, so it stops
    // here otherwise.
    ASSERT_EQ(m.gCheck, -1);
    EXPECT_EQ(m.controls.okayButton.caption, "Data");
    // On the results screen the okay button reads "Data" and the status buttons are hidden.
    for (const Control& b : m.controls.choiceButton) EXPECT_FALSE(b.visible);
    RecordingContext& g = paint();
    EXPECT_EQ(expectResultLines(g,
                                {{"Filing status:", kStatus[c.status]},
                                 {"Taxable income:", c.incomeShown},
                                 {"Taxes:", c.taxes, true},
                                 {"Average tax rate:", c.average, true},
                                 {"Marginal tax rate:", c.marginal, true}},
                                82, 30, 610),
              5);
  }
}

// Incomes of up to twelve typed characters, from a cent to 999,999,999,999: the
// tax and the average rate as shown, worked out in exact fractions from the
// typed income and rounded as the screen rounds.
// Reference values: tests/oracles/taxes.py
TEST_F(TaxScreens, TaxAndAverageRateAreExactForEveryTypedIncome) {
  struct Case {
    Int64 status;
    const char *income, *taxes, *average;
  };
  // Taxes are rounded to cents. Status 2 at 0.01 owes 0.001, shown as $0.00. Status 1 at 628300.99
  // owes 168993.5 + 0.99 x 0.37 = 168993.8663, shown as $168,993.87. Status 2 at 314150.005 adds
  // only 0.00185, so it stays at $84,496.75. "9.99e11" shows that the exponent form is accepted.
  const Case cases[] = {
      {0, "999999999999", "$369,999,964,071.88", "37.00%"},
      {1, "123456789.01", "$45,615,534.43", "36.95%"},
      {2, "0.01", "$0.00", "10.00%"},
      {3, "9950.01", "$995.00", "10.00%"},
      {1, "628300.99", "$168,993.87", "26.90%"},
      {2, "314150.005", "$84,496.75", "26.90%"},
      {0, "9999999999.9", "$3,699,964,072.21", "37.00%"},
      {3, "9.99e11", "$369,629,962,623.00", "37.00%"},
      {1, "99999999999", "$36,999,936,522.13", "37.00%"},
      {0, "86375.4449", "$14,751.11", "17.08%"},
      {3, "54200.125", "$6,220.03", "11.48%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.income);
    p.app.choose("TaxRates");
    choiceButtonClicked(w(), c.status);
    type(c.income);
    press();
    ASSERT_EQ(w().gCheck, -1);
    const RecordingContext& g = paint();
    EXPECT_EQ(shownLine(g, "Taxes:").value, c.taxes);
    EXPECT_EQ(shownLine(g, "Average tax rate:").value, c.average);
  }
}

TEST_F(TaxScreens, RefusedIncomeIsWarnedUnderTheButtons) {
  MainWindow& m = w();
  paint();
  // The warning is placed from 22 below the bottom row's top, the same point where gMaxY ends.
  const Int64 underLabels = m.controls.choiceButton[3].top + 22;
  // An empty box is refused just like 0 and -5.
  for (const char* income : {"0", "", "-5"}) {
    SCOPED_TRACE(income);
    type(income);
    press();
    // The refusal names box 1 and keeps the entry screen, with its box and all four buttons still
    // shown.
    EXPECT_EQ(m.gCheck, 1);
    EXPECT_EQ(m.gWindow, 1);
    EXPECT_EQ(m.gBoxNumber, 1);
    EXPECT_TRUE(m.controls.editBox.visible);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(m.controls.choiceButton[i].visible);
    expectWarningBand(p.host, underLabels + 10);
    const DrawOp* shown = paint().findText("You don't pay income taxes unless your income is greater than 0!");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->y1, underLabels + 30);
  }
}

TEST_F(TaxScreens, DataKeepsIncomeAndStatusAndPagesPrint) {
  MainWindow& m = w();
  type("45000");
  press();
  // On the results screen the same button acts as "Data". It returns to entry with the status and
  // the typed income kept.
  press();  // "Data"
  EXPECT_EQ(m.gWindow, 1);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(m.controls.choiceButton[i].visible);
  EXPECT_TRUE(m.controls.choiceButton[0].value);
  EXPECT_EQ(m.gBoxVal(1), 45000);

  // Another status, the same income: recomputed at "Okay".
  choiceButtonClicked(m, 3);
  press();
  // Head of household at 45000 owes 1420 + 0.12 x (45000 - 14200) = 5116.
  EXPECT_EQ(shownLine(paint(), "Taxes:").value, "$5,116.00");
  EXPECT_EQ(shownLine(paint(), "Filing status:").value, "head of household");
  const ShownLine printed = shownLine(print(), "Taxes:");
  EXPECT_EQ(printed.valueRight, 490);

  // The entry page: labels and the warning line at the page's text size.
  press();
  type("0");
  press();
  // The refused income leaves the last result as it was.
  const TaxResult& kept = m.calculator.get<TaxState>().result;
  EXPECT_EQ(kept.entries.income, 45000);
  EXPECT_EQ(kept.tax, 5116);
  RecordingContext& page = print();
  const Int64 top3 = m.controls.choiceButton[3].top;
  const DrawOp* label = page.findText("head of household");
  ASSERT_NE(label, nullptr);
  // On the printed page the labels sit 9 below the button top, against 12 on screen, at size 9.
  EXPECT_EQ(label->y1, top3 + 9);
  EXPECT_EQ(label->size, 9);
  // The page leaves the window's box area as it was.
  EXPECT_EQ(m.gMaxY, top3 + 22);
  const DrawOp* warning = page.findText("You don't pay income taxes unless your income is greater than 0!");
  ASSERT_NE(warning, nullptr);
  // The page measures its warning from 19 below the bottom row's top, where the window uses 22.
  EXPECT_EQ(warning->y1, top3 + 19 + 30);
  for (const DrawOp& op : page.ops) {
    if (op.kind == DrawOp::Rect) {
      EXPECT_EQ(op.x1, 540 - 120);
    }
  }
}

}  // namespace
