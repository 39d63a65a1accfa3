// The Loan Shopper screens driven from the menu: the entry screen, a refused
// entry, the table of horizons (values from tests/oracles/loan_shop.py, which
// follows the same steps), Data, a Help round trip, and the printed page.

#include <string>
#include <vector>

#include "loan_screen_fixture.h"

namespace {

using Row = std::vector<std::string>;
// The six entry boxes in the order the screen asks for them: amount, annual rate, years, payments
// a year, fees, penalty. Three tests type these, and the Data round trip expects the same numbers
// back. Changing one moves every expected figure below; the 85.92 annual payment is 12 x 7.16.
const std::vector<std::string> kMortgage = {"1000", "7.75", "30", "12", "45", "50"};

// The menu's calculator choice leaves program 10 on its entry screen, under the calculator's own
// title.
TEST_F(LoanShopScreens, EntryScreenHasSixBoxesAndPrompts) {
  MainWindow& m = w();
  EXPECT_EQ(m.gProgram, 10);
  EXPECT_EQ(m.controls.window.title, "Loan Shopper");
  // The box area begins 20 below the y of the heading's last line, gLast(1).
  EXPECT_EQ(m.gMinY, m.gY(m.gLast(1)) + 20);
  EXPECT_EQ(m.graphModule.gNumBoxes, 6);
  // All six boxes share one left edge, 540, and all are shown together rather than one at a time.
  for (Int64 i = 1; i <= 6; ++i) {
    EXPECT_EQ(m.gBoxLeft(i), 540);
    EXPECT_EQ(m.gBoxVisible(i), 1);
  }
  // Eight characters fit in the edit box. That is enough for 99999999, .0054451 or 36.35554, the
  // widest entries typed in the extreme cases below.
  EXPECT_EQ(m.controls.editBox.limitText, 8);
  // This screen shows none of the choice buttons or the first color button.
  for (const Control& b : m.controls.choiceButton) EXPECT_FALSE(b.visible);
  EXPECT_FALSE(m.controls.colorButton[0].visible);

  RecordingContext& g = paint();
  const char* prompts[] = {"Amount borrowed (e.g., 100000):",
                           "Annual interest rate on loan (if 7.75%, enter 7.75):",
                           "Length of loan, in years (e.g., 30):",
                           "Number of payments per year (if monthly, enter 12):",
                           "Points, closing costs, and other loan fees (e.g., 4500):",
                           "Prepayment penalty on loan (e.g., 5000):"};
  // Prompt k, counted from 0, is drawn at x 20, 35 below the heading's last line and 30 lower for
  // each box, so the sixth sits at +185. Prompts are matched on their exact text.
  for (Int64 k = 0; k < 6; ++k) {
    const DrawOp* op = g.findText(prompts[k]);
    ASSERT_NE(op, nullptr) << prompts[k];
    EXPECT_EQ(op->x1, 20);
    EXPECT_EQ(op->y1, m.gY(m.gLast(1)) + 35 + 30 * k);
  }
  // Exactly six rectangles, one frame per box, so any other rectangle drawn on this screen changes
  // the count.
  Int64 frames = 0;
  for (const DrawOp& op : g.ops) frames += op.kind == DrawOp::Rect ? 1 : 0;
  EXPECT_EQ(frames, 6);
}

TEST_F(LoanShopScreens, ARefusedEntryShowsItsWarningUnderTheBoxes) {
  MainWindow& m = w();
  // Fees equal to the amount borrowed are refused on box 5, although the penalty box after it
  // holds a valid 0.
  shop({"1000", "7.75", "30", "12", "1000", "0"});
  // Both positions given for the warning are tied to gMaxY, at 10 and 30 below it, so the warning
  // follows the box area when that moves.
  expectEntryRefused(5, "The fees must be smaller than the amount borrowed.", m.gMaxY + 10, m.gMaxY + 30);
}

TEST_F(LoanShopScreens, ResultsTableOneRowPerHorizon) {
  MainWindow& m = w();
  shop(kMortgage);
  // A gCheck of -1 means the entries were accepted. Streaming gWarning makes a refusal explain
  // itself in the failure.
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  // Acceptance switches to window 2. The boxes and edit box are hidden, Okay becomes Data, no
  // scroll bar is needed, gPrint becomes 1, and the results heading starts at y 32.
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_EQ(m.gBoxShow, 0);
  EXPECT_FALSE(m.controls.editBox.visible);
  EXPECT_EQ(m.controls.okayButton.caption, "Data");
  EXPECT_FALSE(m.controls.colorButton[0].visible);
  EXPECT_FALSE(m.controls.resultsScrollBar.visible);
  EXPECT_EQ(m.gPrint, 1);
  EXPECT_EQ(m.gY(m.gFirst(2)), 32);

  RecordingContext& g = paint();
  // The column heading takes two lines, at +30 and +45 below the y of gLast(2), and the rows
  // follow from +60, 15 apart.
  const Int64 headY = m.gY(m.gLast(2)) + 30;
  EXPECT_EQ(textsAt(g, headY), (Row{"year", "annual", "loan", "implicit loan"}));
  EXPECT_EQ(textsAt(g, headY + 15), (Row{"repaid", "payment ($)", "balance ($)", "rate (%)"}));
  // Headings are aligned on their right edges, 130 apart, from 119 to 509.
  const Int64 rights[] = {119, 249, 379, 509};
  const char* heads[] = {"year", "annual", "loan", "implicit loan"};
  for (int c = 0; c < 4; ++c) EXPECT_EQ(textRight(*g.findText(heads[c])), rights[c]);

  // The 30-year monthly loan gets 13 horizons: 1 to 5, odd years to 15, then 20, 25 and 30. Row
  // index 4 is therefore year 5, index 9 year 15, and index 12 the full term, whose balance is
  // 0.00 with nothing drawn after it.
  const Int64 y0 = m.gY(m.gLast(2)) + 60;
  EXPECT_EQ(textsAt(g, y0), (Row{"1.00", "85.92", "990.65", "17.28"}));
  EXPECT_EQ(textsAt(g, y0 + 15 * 4), (Row{"5.00", "85.92", "947.93", "9.69"}));
  EXPECT_EQ(textsAt(g, y0 + 15 * 9), (Row{"15.00", "85.92", "760.67", "8.49"}));
  EXPECT_EQ(textsAt(g, y0 + 15 * 12), (Row{"30.00", "85.92", "0.00", "8.23"}));
  EXPECT_TRUE(textsAt(g, y0 + 15 * 13).empty());
  // Figures share the headings' right edges: 947.93 ends at 379, like "loan".
  EXPECT_EQ(textRight(*g.findText("947.93")), 379);
  Int64 rows = 0;
  // Twenty row positions are scanned and only full four-cell rows are counted, so a missing or a
  // stray row within that span both change the count.
  for (Int64 k = 0; k < 20; ++k) rows += textsAt(g, y0 + 15 * k).size() == 4 ? 1 : 0;
  EXPECT_EQ(rows, 13);
  // Headings and figures alike are drawn in black.
  for (const DrawOp& op : g.texts()) EXPECT_EQ(op.color, kBlack);
}

TEST_F(LoanShopScreens, HorizonsWithoutARateShowADash) {
  // A negative penalty is a rebate of 2,000 on early repayment. Every horizon before the full term
  // has no rate and shows a dash; row index 11 is year 25.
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

// Whole tables at the extremes of the boxes: 99,999,999 payments a year for
// 100 years (9,999,999,900 payments), rates of 3,652.63%, a millionth of a
// percent, 99,999,999% and -99.9999%, a fee larger than the penalty's rebate
// is not. 93,031,800 payments a year for 22.4 years are 2,083,912,320
// payments, one more than the doubles' product gives: the balances show
// it. A penalty of 99,999,999 on a loan of 50 puts every rate far above
// the search's start. Every figure is its exact value taken to 15 digits,
// then to cents.
// Reference values: tests/oracles/loan_shop.py
TEST_F(LoanShopScreens, TablesAtTheExtremesOfTheBoxesAreExact) {
  // One case per set of typed boxes, with each expected row given as its four formatted cells:
  // years to two places, money and rates with thousands separators.
  struct Case {
    std::vector<std::string> boxes;
    std::vector<Row> rows;
  };
  const Case cases[] = {
      {{"99999999", "3652.63", "100", "99999999", "0", "0"},
       {
           {"1.00", "3,652,999,963.47", "100,010,128.69", "3,652.63"},
           {"2.00", "3,652,999,963.47", "100,010,128.69", "3,652.63"},
           {"3.00", "3,652,999,963.47", "100,010,128.69", "3,652.63"},
           {"4.00", "3,652,999,963.47", "100,010,128.69", "3,652.63"},
           {"5.00", "3,652,999,963.47", "100,010,128.69", "3,652.63"},
           {"7.00", "3,652,999,963.47", "100,010,128.69", "3,652.63"},
           {"9.00", "3,652,999,963.47", "100,010,128.69", "3,652.63"},
           {"11.00", "3,652,999,963.47", "100,010,128.69", "3,652.63"},
           {"13.00", "3,652,999,963.47", "100,010,128.69", "3,652.63"},
           {"15.00", "3,652,999,963.47", "100,010,128.69", "3,652.63"},
           {"25.00", "3,652,999,963.47", "100,010,128.69", "3,652.63"},
           {"35.00", "3,652,999,963.47", "100,010,128.69", "3,652.63"},
           {"45.00", "3,652,999,963.47", "100,010,128.69", "3,652.63"},
           {"55.00", "3,652,999,963.47", "100,010,128.69", "3,652.63"},
           {"65.00", "3,652,999,963.47", "100,010,128.69", "3,652.63"},
           {"75.00", "3,652,999,963.47", "100,010,128.69", "3,652.63"},
           {"85.00", "3,652,999,963.47", "100,010,128.69", "3,652.63"},
           {"95.00", "3,652,999,963.47", "100,010,128.69", "3,652.63"},
           {"100.00", "3,652,999,963.47", "0.00", "3,652.63"},
       }},
      {{"99999999", "7.75", "22.4", "93031800", "0", "0"},
       {
           {"1.00", "9,303,180.00", "97,182,290.39", "6.57"},
           {"2.00", "9,303,180.00", "95,340,281.94", "7.13"},
           {"3.00", "9,303,180.00", "93,349,840.34", "7.32"},
           {"4.00", "9,303,180.00", "91,199,004.50", "7.41"},
           {"5.00", "9,303,180.00", "88,874,849.52", "7.47"},
           {"7.00", "9,303,180.00", "83,649,590.87", "7.53"},
           {"9.00", "9,303,180.00", "77,548,276.01", "7.56"},
           {"11.00", "9,303,180.00", "70,424,027.14", "7.58"},
           {"13.00", "9,303,180.00", "62,105,341.22", "7.58"},
           {"15.00", "9,303,180.00", "52,391,961.39", "7.60"},
           {"20.00", "9,303,180.00", "20,374,132.85", "7.60"},
           {"22.40", "9,303,180.00", "0.00", "7.60"},
       }},
      {{"100000", ".000001", "100", "12", "3000", "2000"},
       {
           {"1.00", "999.96", "98,995.99", "5.06"},
           {"2.00", "999.96", "97,996.03", "2.54"},
           {"3.00", "999.96", "96,996.07", "1.69"},
           {"4.00", "999.96", "95,996.11", "1.28"},
           {"5.00", "999.96", "94,996.15", "1.03"},
           {"7.00", "999.96", "92,996.24", "0.74"},
           {"9.00", "999.96", "90,996.32", "0.58"},
           {"11.00", "999.96", "88,996.40", "0.48"},
           {"13.00", "999.96", "86,996.48", "0.41"},
           {"15.00", "999.96", "84,996.56", "0.36"},
           {"25.00", "999.96", "74,996.97", "0.23"},
           {"35.00", "999.96", "64,997.38", "0.17"},
           {"45.00", "999.96", "54,997.78", "0.14"},
           {"55.00", "999.96", "44,998.19", "0.13"},
           {"65.00", "999.96", "34,998.59", "0.11"},
           {"75.00", "999.96", "24,999.00", "0.11"},
           {"85.00", "999.96", "14,999.40", "0.10"},
           {"95.00", "999.96", "4,999.80", "0.10"},
           {"100.00", "999.96", "0.00", "0.06"},
       }},
      {{"100000", "99999999", "30", "12", "4500", "5000"},
       {
           {"1.00", "99,999,999,000.00", "100,000.00", "104,711,611.45"},
           {"2.00", "99,999,999,000.00", "100,000.00", "104,711,611.45"},
           {"3.00", "99,999,999,000.00", "100,000.00", "104,711,611.45"},
           {"4.00", "99,999,999,000.00", "100,000.00", "104,711,611.45"},
           {"5.00", "99,999,999,000.00", "100,000.00", "104,711,611.45"},
           {"7.00", "99,999,999,000.00", "100,000.00", "104,711,611.45"},
           {"9.00", "99,999,999,000.00", "100,000.00", "104,711,611.45"},
           {"11.00", "99,999,999,000.00", "100,000.00", "104,711,611.45"},
           {"13.00", "99,999,999,000.00", "100,000.00", "104,711,611.45"},
           {"15.00", "99,999,999,000.00", "100,000.00", "104,711,611.45"},
           {"20.00", "99,999,999,000.00", "100,000.00", "104,711,611.45"},
           {"25.00", "99,999,999,000.00", "100,000.00", "104,711,611.45"},
           {"30.00", "99,999,999,000.00", "0.00", "104,711,611.45"},
       }},
      {{"1000", "5", "1.4", "365", "10", "5"},
       {
           {"1.00", "740.95", "293.42", "7.57"},
           {"1.40", "740.95", "0.00", "6.71"},
       }},
      {{"99999999", "2.43", "99.99999", "99999999", "1000000", "-5000000"},
       {
           {"1.00", "2,999,999.97", "112,320,695.94", "10.98"},
           {"2.00", "2,999,999.97", "112,046,774.21", "6.82"},
           {"3.00", "2,999,999.97", "111,766,114.65", "5.41"},
           {"4.00", "2,999,999.97", "111,478,551.52", "4.74"},
           {"5.00", "2,999,999.97", "111,183,915.02", "4.33"},
           {"7.00", "2,999,999.97", "110,572,721.65", "3.85"},
           {"9.00", "2,999,999.97", "109,931,090.63", "3.59"},
           {"11.00", "2,999,999.97", "109,257,506.17", "3.43"},
           {"13.00", "2,999,999.97", "108,550,376.97", "3.31"},
           {"15.00", "2,999,999.97", "107,808,032.49", "3.23"},
           {"25.00", "2,999,999.97", "103,503,550.60", "3.01"},
           {"35.00", "2,999,999.97", "98,015,040.79", "2.93"},
           {"45.00", "2,999,999.97", "91,016,814.15", "2.89"},
           {"55.00", "2,999,999.97", "82,093,594.94", "2.86"},
           {"65.00", "2,999,999.97", "70,715,878.09", "2.85"},
           {"75.00", "2,999,999.97", "56,208,508.32", "2.85"},
           {"85.00", "2,999,999.97", "37,710,616.31", "2.85"},
           {"95.00", "2,999,999.97", "14,124,534.60", "2.85"},
           {"100.00", "2,999,999.97", "0.00", "2.86"},
       }},
      {{"99999999", "-99.9999", "100", "1", "0", "0"},
       {
           {"1.00", "0.00", "0.00", "-"},
           {"2.00", "0.00", "0.00", "-"},
           {"3.00", "0.00", "0.00", "-"},
           {"4.00", "0.00", "0.00", "-"},
           {"5.00", "0.00", "0.00", "-"},
           {"7.00", "0.00", "0.00", "-"},
           {"9.00", "0.00", "0.00", "-"},
           {"11.00", "0.00", "0.00", "-"},
           {"13.00", "0.00", "0.00", "-"},
           {"15.00", "0.00", "0.00", "-"},
           {"25.00", "0.00", "0.00", "-"},
           {"35.00", "0.00", "0.00", "-"},
           {"45.00", "0.00", "0.00", "-"},
           {"55.00", "0.00", "0.00", "-"},
           {"65.00", "0.00", "0.00", "-"},
           {"75.00", "0.00", "0.00", "-"},
           {"85.00", "0.00", "0.00", "-"},
           {"95.00", "0.00", "0.00", "-"},
           {"100.00", "0.00", "0.00", "-"},
       }},
      {{"50", "50", "12", "100", "2", "99999999"},
       {
           {"1.00", "25.00", "49.79", "1,569.97"},
           {"2.00", "25.00", "49.66", "758.39"},
           {"3.00", "25.00", "49.44", "500.75"},
           {"4.00", "25.00", "49.08", "374.30"},
           {"5.00", "25.00", "48.48", "299.19"},
           {"6.00", "25.00", "47.49", "249.45"},
           {"7.00", "25.00", "45.87", "214.09"},
           {"8.00", "25.00", "43.20", "187.67"},
           {"9.00", "25.00", "38.80", "167.19"},
           {"10.00", "25.00", "31.56", "150.86"},
           {"11.00", "25.00", "19.64", "137.53"},
           {"12.00", "25.00", "0.00", "51.97"},
       }},
      // Payments of 0.00 against a penalty of 0.32: 300% is year 2's rate
      // exactly, at the upper end of its bracket, and year 3's steps start
      // there (at 0.32 / 4^2 less 0.02 in long double they started from
      // 299.9995% and ended at 151.98%).
      {{".04", ".0054451", "36.35554", "1", ".02", ".32"},
       {
           {"1.00", "0.00", "0.00", "1,499.80"},
           {"2.00", "0.00", "0.00", "300.00"},
           {"3.00", "0.00", "0.00", "151.93"},
           {"4.00", "0.00", "0.00", "100.00"},
           {"5.00", "0.00", "0.00", "74.11"},
           {"7.00", "0.00", "0.00", "48.60"},
           {"9.00", "0.00", "0.00", "36.08"},
           {"11.00", "0.00", "0.00", "28.66"},
           {"13.00", "0.00", "0.00", "23.77"},
           {"15.00", "0.00", "0.00", "20.30"},
           {"20.00", "0.00", "0.00", "14.87"},
           {"25.00", "0.00", "0.00", "11.73"},
           {"30.00", "0.00", "0.00", "9.68"},
           {"35.00", "0.00", "0.00", "8.24"},
           {"36.00", "0.00", "0.00", "-"},
       }},
  };
  for (const Case& c : cases) {
    // The trace lists all six boxes, so a failing row points back to its case.
    SCOPED_TRACE(testing::Message() << c.boxes[0] << ", " << c.boxes[1] << ", " << c.boxes[2] << ", " << c.boxes[3]
                                    << ", " << c.boxes[4] << ", " << c.boxes[5]);
    // Choosing the calculator again before each case brings back the entry screen, since the case
    // before leaves its table showing.
    p.app.choose("LoanShop");
    MainWindow& m = w();
    shop(c.boxes);
    ASSERT_EQ(m.gCheck, -1) << m.gWarning;
    const RecordingContext& g = paint();
    // Rows are read from the same origin as in the mortgage test, 60 below the heading's last
    // line.
    const Int64 y0 = m.gY(m.gLast(2)) + 60;
    for (std::size_t k = 0; k < c.rows.size(); ++k) {
      // The streamed k + 1 is the row's 1-based number in the table.
      EXPECT_EQ(textsAt(g, y0 + 15 * static_cast<Int64>(k)), c.rows[k]) << k + 1;
    }
    // The position after the last expected row must be empty, so an extra horizon fails the case.
    EXPECT_TRUE(textsAt(g, y0 + 15 * static_cast<Int64>(c.rows.size())).empty());
  }
}

TEST_F(LoanShopScreens, DataReturnsWithTheValuesAndHelpComesBack) {
  MainWindow& m = w();
  shop(kMortgage);
  // Help switches to program 2. One press comes back to program 10 with the table still up and its
  // first rate, 17.28, unchanged.
  p.app.choose("WindowHelp");
  EXPECT_EQ(m.gProgram, 2);
  press();
  EXPECT_EQ(m.gProgram, 10);
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_EQ(m.controls.okayButton.caption, "Data");
  EXPECT_EQ(textsAt(paint(), m.gY(m.gLast(2)) + 60).back(), "17.28");

  // The second press, on Data, returns to window 1 with the boxes shown, the Okay caption and the
  // edit box visible and focused on box 6.
  press();  // Data
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_EQ(m.gBoxShow, 1);
  EXPECT_EQ(m.controls.okayButton.caption, "Okay");
  EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
  EXPECT_EQ(m.gBoxNumber, 6);
  // Every box keeps the value it had when the table was made.
  const double kept[6] = {1000, 7.75, 30, 12, 45, 50};
  for (Int64 i = 1; i <= 6; ++i) EXPECT_DOUBLE_EQ(m.gBoxVal(i), kept[i - 1]);

  // Again with a shorter term: the heading is rebuilt in place.
  const Int64 last = m.gLast(2);
  // Three years of 2.5 give horizons 1, 2 and 2.5, so the third row, two steps of 15 below the
  // first, starts with 2.50. The unchanged gLast(2) shows the heading reused its lines rather than
  // adding more.
  fill({{3, "2.5"}});
  press();
  ASSERT_EQ(m.gCheck, -1);
  EXPECT_EQ(m.gLast(2), last);
  EXPECT_EQ(textsAt(paint(), m.gY(m.gLast(2)) + 60 + 30).front(), "2.50");
}

TEST_F(LoanShopScreens, PrintedTableMovesLeft) {
  MainWindow& m = w();
  shop(kMortgage);
  // print() records the page apart from the screen, and gPrinting is back to 0 once the page is
  // done.
  RecordingContext& page = print();
  EXPECT_EQ(m.gPrinting, 0);
  // On paper the heading starts at x 20, in size 9.
  const DrawOp* heading = page.findText(m.gMsg(m.gFirst(2)));
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->x1, 20);
  EXPECT_EQ(heading->size, 9);
  // Printed columns keep the 130 spacing, but each right edge is 75 further left than on screen,
  // 44 against 119.
  const Int64 rights[] = {44, 174, 304, 434};
  const char* cells[] = {"5.00", "85.92", "947.93", "9.69"};
  const Int64 y = m.gY(m.gLast(2)) + 60 + 15 * 4;
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE(cells[c]);
    const DrawOp* op = nullptr;
    // Cells are matched on both text and row y, since 85.92 repeats in every row. The last match
    // found is the one kept.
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
