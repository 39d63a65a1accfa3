// The Loan Shopper screens driven from the menu: the entry screen, a refused
// entry, the table of horizons (values from tests/oracles/loan_shop.py, which
// follows the same steps), Data, a Help round trip, and the printed page.

#include <string>
#include <vector>

#include "loan_screen_fixture.h"

namespace {

using Row = std::vector<std::string>;
const std::vector<std::string> kMortgage = {"1000", "7.75", "30", "12", "45", "50"};

TEST_F(LoanShopScreens, EntryScreenHasSixBoxesAndPrompts) {
  MainWindow& m = w();
  EXPECT_EQ(m.gProgram, 10);
  EXPECT_EQ(m.controls.window.title, "Loan Shopper");
  EXPECT_EQ(m.gMinY, m.gY(m.gLast(1)) + 20);
  EXPECT_EQ(m.graphModule.gNumBoxes, 6);
  for (Int64 i = 1; i <= 6; ++i) {
    EXPECT_EQ(m.gBoxLeft(i), 540);
    EXPECT_EQ(m.gBoxVisible(i), 1);
  }
  EXPECT_EQ(m.controls.editBox.limitText, 8);
  for (const Control& b : m.controls.choiceButton) EXPECT_FALSE(b.visible);
  EXPECT_FALSE(m.controls.colorButton[0].visible);

  RecordingContext& g = paint();
  const char* prompts[] = {"Amount borrowed (e.g., 100000):",
                           "Annual interest rate on loan (if 7.75%, enter 7.75):",
                           "Length of loan, in years (e.g., 30):",
                           "Number of payments per year (if monthly, enter 12):",
                           "Points, closing costs, and other loan fees (e.g., 4500):",
                           "Prepayment penalty on loan (e.g., 5000):"};
  for (Int64 k = 0; k < 6; ++k) {
    const DrawOp* op = g.findText(prompts[k]);
    ASSERT_NE(op, nullptr) << prompts[k];
    EXPECT_EQ(op->x1, 20);
    EXPECT_EQ(op->y1, m.gY(m.gLast(1)) + 35 + 30 * k);
  }
  Int64 frames = 0;
  for (const DrawOp& op : g.ops) frames += op.kind == DrawOp::Rect ? 1 : 0;
  EXPECT_EQ(frames, 6);
}

TEST_F(LoanShopScreens, ARefusedEntryShowsItsWarningUnderTheBoxes) {
  MainWindow& m = w();
  shop({"1000", "7.75", "30", "12", "1000", "0"});
  expectEntryRefused(5, "The fees must be smaller than the amount borrowed.", m.gMaxY + 10, m.gMaxY + 30);
}

TEST_F(LoanShopScreens, ResultsTableOneRowPerHorizon) {
  MainWindow& m = w();
  shop(kMortgage);
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_EQ(m.gBoxShow, 0);
  EXPECT_FALSE(m.controls.editBox.visible);
  EXPECT_EQ(m.controls.okayButton.caption, "Data");
  EXPECT_FALSE(m.controls.colorButton[0].visible);
  EXPECT_FALSE(m.controls.resultsScrollBar.visible);
  EXPECT_EQ(m.gPrint, 1);
  EXPECT_EQ(m.gY(m.gFirst(2)), 32);

  RecordingContext& g = paint();
  const Int64 headY = m.gY(m.gLast(2)) + 30;
  EXPECT_EQ(textsAt(g, headY), (Row{"year", "annual", "loan", "implicit loan"}));
  EXPECT_EQ(textsAt(g, headY + 15), (Row{"repaid", "payment ($)", "balance ($)", "rate (%)"}));
  const Int64 rights[] = {119, 249, 379, 509};
  const char* heads[] = {"year", "annual", "loan", "implicit loan"};
  for (int c = 0; c < 4; ++c) EXPECT_EQ(textRight(*g.findText(heads[c])), rights[c]);

  const Int64 y0 = m.gY(m.gLast(2)) + 60;
  EXPECT_EQ(textsAt(g, y0), (Row{"1.00", "85.92", "990.65", "17.28"}));
  EXPECT_EQ(textsAt(g, y0 + 15 * 4), (Row{"5.00", "85.92", "947.93", "9.69"}));
  EXPECT_EQ(textsAt(g, y0 + 15 * 9), (Row{"15.00", "85.92", "760.67", "8.49"}));
  EXPECT_EQ(textsAt(g, y0 + 15 * 12), (Row{"30.00", "85.92", "0.00", "8.23"}));
  EXPECT_TRUE(textsAt(g, y0 + 15 * 13).empty());
  EXPECT_EQ(textRight(*g.findText("947.93")), 379);
  Int64 rows = 0;
  for (Int64 k = 0; k < 20; ++k) rows += textsAt(g, y0 + 15 * k).size() == 4 ? 1 : 0;
  EXPECT_EQ(rows, 13);
  for (const DrawOp& op : g.texts()) EXPECT_EQ(op.color, kBlack);
}

TEST_F(LoanShopScreens, HorizonsWithoutARateShowADash) {
  shop({"1000", "7.75", "30", "12", "0", "-2000"});
  MainWindow& m = w();
  ASSERT_EQ(m.gCheck, -1);
  RecordingContext& g = paint();
  const Int64 y0 = m.gY(m.gLast(2)) + 60;
  EXPECT_EQ(textsAt(g, y0), (Row{"1.00", "85.92", "990.65", "-"}));
  EXPECT_EQ(textsAt(g, y0 + 15 * 11), (Row{"25.00", "85.92", "355.21", "-"}));
  // The full term pays no penalty: its search starts from the first start
  // rate, 7.75% less 2,000 / (100 x 12 x 1,000) a month, and stops at 7.7373%.
  EXPECT_EQ(textsAt(g, y0 + 15 * 12), (Row{"30.00", "85.92", "0.00", "7.74"}));
}

TEST_F(LoanShopScreens, DataReturnsWithTheValuesAndHelpComesBack) {
  MainWindow& m = w();
  shop(kMortgage);
  p.app.choose("WindowHelp");
  EXPECT_EQ(m.gProgram, 2);
  press();
  EXPECT_EQ(m.gProgram, 10);
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_EQ(m.controls.okayButton.caption, "Data");
  EXPECT_EQ(textsAt(paint(), m.gY(m.gLast(2)) + 60).back(), "17.28");

  press();  // Data
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_EQ(m.gBoxShow, 1);
  EXPECT_EQ(m.controls.okayButton.caption, "Okay");
  EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
  EXPECT_EQ(m.gBoxNumber, 6);
  const double kept[6] = {1000, 7.75, 30, 12, 45, 50};
  for (Int64 i = 1; i <= 6; ++i) EXPECT_DOUBLE_EQ(m.gBoxVal(i), kept[i - 1]);

  // Again with a shorter term: the heading is rebuilt in place.
  const Int64 last = m.gLast(2);
  fill({{3, "2.5"}});
  press();
  ASSERT_EQ(m.gCheck, -1);
  EXPECT_EQ(m.gLast(2), last);
  EXPECT_EQ(textsAt(paint(), m.gY(m.gLast(2)) + 60 + 30).front(), "2.50");
}

TEST_F(LoanShopScreens, PrintedTableMovesLeft) {
  MainWindow& m = w();
  shop(kMortgage);
  RecordingContext& page = print();
  EXPECT_EQ(m.gPrinting, 0);
  const DrawOp* heading = page.findText(m.gMsg(m.gFirst(2)));
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->x1, 20);
  EXPECT_EQ(heading->size, 9);
  const Int64 rights[] = {44, 174, 304, 434};
  const char* cells[] = {"5.00", "85.92", "947.93", "9.69"};
  const Int64 y = m.gY(m.gLast(2)) + 60 + 15 * 4;
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE(cells[c]);
    const DrawOp* op = nullptr;
    for (const DrawOp& d : page.ops) {
      if (d.kind == DrawOp::Text && d.text == cells[c] && d.y1 == y) op = &d;
    }
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(textRight(*op), rights[c]);
  }
  // The screen's table stays where it was.
  EXPECT_EQ(textRight(*paint().findText("947.93")), 379);
}

}  // namespace
