// The Amortized Loans screens driven from the menu: the entry screen and its
// radio buttons, refused entries, the results with the solved line
// highlighted, the schedule with its scroll bar and totals row, the Data
// button, a Help round trip, and the printed layouts. Money values were
// worked out independently (level-payment formulas and a cent-rounded
// schedule walked payment by payment).
// Reference values: tests/oracles/loan_payments.py

#include <string>
#include <vector>

#include "calc/loans/amortized_results.h"
#include "core/numeric.h"
#include "flow/table_scroll.h"
#include "loan_screen_fixture.h"

namespace {

using Row = std::vector<std::string>;

// The loan the last accepted press stored.
const SolvedLoan& loan(const MainWindow& m) { return m.calculator.get<AmortizedState>().loan; }
const std::vector<std::string> kLoan = {"500", "14.25", "12", "60", "11.70"};
const char* const kRepaidBeforeLast =
    "At the nearest whole number of payments a year, these payments repay the loan long before the last of them!";

TEST_F(AmortizedScreens, EntryScreenHasFiveBoxesWithThePaymentSolved) {
  MainWindow& m = w();
  EXPECT_EQ(m.gProgram, 14);
  EXPECT_EQ(m.controls.window.title, "Amortized Loans");
  EXPECT_EQ(m.gMinY, m.gY(m.gLast(1)) + 30);
  EXPECT_EQ(m.graphModule.gNumBoxes, 5);
  EXPECT_EQ(m.gWidth, 100);
  for (Int64 i = 1; i <= 5; ++i) {
    EXPECT_EQ(m.gBoxLeft(i), 510);
    EXPECT_EQ(m.gBoxTop(i), m.gMinY + 30 * (i - 1));
    EXPECT_EQ(m.gBoxVisible(i), i == 5 ? 0 : 1);
    const Control& b = m.controls.choiceButton[static_cast<std::size_t>(i - 1)];
    EXPECT_TRUE(b.visible);
    EXPECT_EQ(b.left, 30);
    EXPECT_EQ(b.top, m.gBoxTop(i));
    EXPECT_EQ(b.value, i == 5);
  }
  EXPECT_EQ(m.gChoice, 4);
  EXPECT_EQ(m.controls.editBox.limitText, 10);
  EXPECT_EQ(m.gBoxNumber, 1);
  EXPECT_FALSE(m.controls.colorButton[0].visible);

  RecordingContext& g = paint();
  const char* prompts[] = {"Amount borrowed (if $100,000, enter 100000):",
                           "Annual interest rate on loan (if 14.25%, enter 14.25):",
                           "Number of payments per year (if monthly, enter 12):",
                           "Total number of payments (if 60 monthly payments, enter 60):",
                           "Size of periodic payments (if $1,000/month, enter 1000):"};
  for (Int64 k = 0; k < 5; ++k) {
    const DrawOp* op = g.findText(prompts[k]);
    ASSERT_NE(op, nullptr) << prompts[k];
    EXPECT_EQ(op->x1, 60);
    EXPECT_EQ(op->y1, m.gMinY + 12 + 30 * k);
  }
  Int64 frames = 0;
  for (const DrawOp& op : g.ops) frames += op.kind == DrawOp::Rect ? 1 : 0;
  EXPECT_EQ(frames, 4);  // box 5 hidden
}

TEST_F(AmortizedScreens, RefusedEntriesReopenTheBoxUnderTheirWarning) {
  struct Case {
    Int64 choice;
    std::vector<std::string> boxes;
    Int64 box;
    const char* warning;
  };
  const Case cases[] = {
      {4, {"", "14.25", "12", "60", ""}, 1, "The amount borrowed must be a positive number."},
      {4, {"500", "14.25", "2.5", "60", ""}, 3, "The number of payments per year must be an integer (whole) number."},
      {3, {"1000", "12", "12", "", "10"}, 5,
       "These payments don't cover the interest and thus are not large enough to ever pay off this loan!"},
      {2, {"1000", "0", "", "4", "250"}, 4,
       "Because the sum of the payments equals the amount borrowed, this loan must be repaid immediately!"},
      // 1 a year, the nearest whole number: -20.25 years, the last payment
      // -16,578.61 (tests/oracles/loan_repaid_before_last.py).
      {2, {"1000", "5", "", "60", "100"}, 5, kRepaidBeforeLast},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    p.app.choose("AmortizedLoans");
    MainWindow& m = w();
    solve(c.choice, c.boxes);
    expectEntryRefused(c.box, c.warning, m.gY(m.gLast(1)) + 180, m.gY(m.gLast(1)) + 195);
    EXPECT_TRUE(m.controls.choiceButton[0].visible);
    EXPECT_EQ(m.gPrint, 0);
  }
}

TEST_F(AmortizedScreens, EachRadioChoiceSolvesItsBoxAndHighlightsItsLine) {
  // The loan of 60 monthly payments on $500 at 14.25%, each attribute solved
  // from the other four.
  struct Case {
    Int64 choice;
    const char* label;
    const char* value;
    const char* duration;
  };
  const Case cases[] = {
      {0, "Amount borrowed:", "$500.04", "2.25 years"},
      {1, "Annual interest rate on loan:", "14.25%", "2.25 years"},
      {2, "Number of payments per year:", "12", "2.25 years"},
      {3, "Total number of monthly payments:", "60", "2.25 years"},
      {4, "Size of monthly payments:", "$11.70", "2.25 years"},
  };
  const char* labels[] = {"Amount borrowed:", "Annual interest rate on loan:", "Number of payments per year:",
                          "Total number of monthly payments:", "Size of monthly payments:"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    p.app.choose("AmortizedLoans");
    MainWindow& m = w();
    solve(c.choice, kLoan);
    ASSERT_EQ(m.gCheck, -1) << m.gWarning;
    EXPECT_EQ(m.gWindow, 2);
    EXPECT_EQ(m.gBoxEntry(c.choice + 1), 1);
    RecordingContext& g = paint();
    const Int64 y1 = m.gY(m.gLast(2)) + 30;
    for (Int64 k = 0; k < 5; ++k) {
      const ShownLine s = shownLine(g, labels[k]);
      ASSERT_TRUE(s.found) << labels[k];
      EXPECT_EQ(s.y, y1 + 25 * k);
      EXPECT_EQ(s.labelX, 30);
      EXPECT_EQ(s.valueRight, 610);
      const Rgb colour = k == c.choice ? ResultHighlightColor : kBlack;
      EXPECT_EQ(s.labelColor, colour) << labels[k];
      EXPECT_EQ(s.valueColor, colour) << labels[k];
    }
    EXPECT_EQ(shownLine(g, c.label).value, c.value);
    const ShownLine duration = shownLine(g, "Duration of this loan:");
    EXPECT_EQ(duration.value, c.duration);
    EXPECT_EQ(duration.y, y1 + 125);
    EXPECT_EQ(duration.valueColor, kBlack);
  }
}

// Every figure of the results at the extremes the boxes accept: ten-digit
// counts, 99,999,999 payments a year, rates in the thousands of percent and
// of a billionth, amounts of $9,999,999,999, and counts of
// payments decided in cents (10 payments of $0.04 leave a fraction of a cent
// of $1,000 at 0.00000038%; 10 of $100 leave exactly half a cent of
// $1,000.005; 11 of $0.10 repay $1.10 exactly, though the doubles' quotient
// is 11.000000000000002). Each figure is the exact value of its formula,
// taken to 15 digits and then to its decimals; a solved rate is Newton's
// iterate taken in exact arithmetic (in the bracket, on doubles: each step
// the double nearest the exact one).
// Reference values: tests/oracles/loan_payments.py
TEST_F(AmortizedScreens, FiguresAtTheExtremesOfTheBoxesAreExact) {
  struct Case {
    Int64 choice;
    std::vector<std::string> boxes;
    // amount, rate, payments a year, payments, payment, duration
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {4, {"9999999999", "7.25", "99999999", "9999999999", ""},
       {"$9,999,999,999.00", "7.25%", "99999999", "9999999999", "$7.26", "13.66 years"}},
      {3, {"9999999999", "7.25", "99999999", "", "10"},
       {"$9,999,999,999.00", "7.25%", "99999999", "1780667856", "$10.00", "7.04 years"}},
      {4, {"9999999999", "3652.63", "365", "720", ""},
       {"$9,999,999,999.00", "3,652.63%", "365", "720", "$1,000,720,547.85", "0.03 years"}},
      {0, {"", "2.43", "99999999", "9999999999", "1"},
       {"$3,752,934,816.42", "2.43%", "99999999", "9999999999", "$1.00", "31.50 years"}},
      {3, {"1000", ".00000038", "12", "", ".04"},
       {"$1,000.00", "0.00%", "12", "25000", "$0.04", "1,041.71 years"}},
      {3, {"1000.005", "0", "12", "", "100"}, {"$1,000.01", "0.00%", "12", "11", "$100.00", "0.46 years"}},
      {3, {"1.1", "0", "1", "", ".1"}, {"$1.10", "0.00%", "1", "11", "$0.10", "6.00 years"}},
      {1, {"9999999999", "", "99999999", "9999999999", "100.00001"},
       {"$9,999,999,999.00", "100.00%", "99999999", "9999999999", "$100.00", "1.00 years"}},
      {1, {"1000", "", "365", "36500", ".03"}, {"$1,000.00", "0.18%", "365", "36500", "$0.03", "48.47 years"}},
      {2, {"100000", "6", "", "360", "599.55"}, {"$100,000.00", "6.00%", "12", "360", "$599.55", "10.78 years"}},
      {4, {"1000", "-99.99", "1", "1", ""}, {"$1,000.00", "-99.99%", "1", "1", "$0.10", "1.00 years"}},
      {4, {"100000", ".000000001", "12", "360", ""},
       {"$100,000.00", "0.00%", "12", "360", "$277.78", "15.04 years"}},
      // Newton's steps leave the bracket, and its search on doubles once took
      // a step that the long double quotient rounded to the wrong double
      // (shown -555,460.48%).
      {1, {"123343359", "", "59389163", "100000", "1"},
       {"$123,343,359.00", "-555,460.43%", "59389163", "100000", "$1.00", "0.00 years"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.choice << ": " << c.boxes[0] << ", " << c.boxes[1] << ", " << c.boxes[2]
                                    << ", " << c.boxes[3] << ", " << c.boxes[4]);
    p.app.choose("AmortizedLoans");
    MainWindow& m = w();
    solve(c.choice, c.boxes);
    ASSERT_EQ(m.gCheck, -1) << m.gWarning;
    const RecordingContext& g = paint();
    const Int64 y1 = m.gY(m.gLast(2)) + 30;
    for (Int64 k = 0; k < 6; ++k) {
      const std::vector<std::string> line = textsAt(g, y1 + 25 * k);
      ASSERT_EQ(line.size(), 2u) << k;
      EXPECT_EQ(line.back(), c.shown[static_cast<std::size_t>(k)]) << line.front();
    }
  }
}

// The payments per year solved, for payments from just above the amount
// over the count up to 200 (the loan of the worked examples, 130 and 200)
// and to 110, in steps of a dollar, and of a cent around where the whole
// number changes from 2 to 1 a year, where the duration at 1 a year crosses
// 0 and where the root falls below half a payment a year: every result
// shows a duration above 0, and only the payments beyond the crossing are
// refused at the payment box.
// Reference values: tests/oracles/loan_repaid_before_last.py
TEST_F(AmortizedScreens, PaymentsPerYearSolvedNeverShowADurationOfZeroOrBelow) {
  struct Loan {
    double amount, rate;
    Int64 count;
    double twoToOne;  // the payment at which the root is 1.5 a year
    double zeroAt;    // the payment whose duration at 1 a year is 0
    double halfAt;    // the payment at which the root is 0.5 a year
  };
  struct Sweep {
    Int64 fromCents, toCents;
    Loan loan;
  };
  const Sweep sweeps[] = {
      {10100, 20000, {1000, 10, 10, 140.1916416379854, 308.5490121839468, 238.5227568828591}},
      {1700, 11000, {1000, 5, 60, 38.7516422965826, 74.76776012436381, 100.3295092255041}},
  };
  for (const auto& [fromCents, toCents, s] : sweeps) {
    std::vector<Int64> cents;
    for (Int64 c = fromCents; c <= toCents; c += 100) cents.push_back(c);
    for (double at : {s.twoToOne, s.zeroAt, s.halfAt}) {
      const Int64 mid = truncToInt64(at * 100);
      for (Int64 c = mid - 20; c <= mid + 20; ++c) {
        if (c >= fromCents && c <= toCents) cents.push_back(c);
      }
    }
    for (Int64 c : cents) {
      const double payment = static_cast<double>(c) / 100;
      const std::string typed = std::to_string(c / 100) + "." + (c % 100 < 10 ? "0" : "") + std::to_string(c % 100);
      SCOPED_TRACE(testing::Message() << s.amount << " at " << s.rate << "%, " << s.count << " of " << typed);
      p.app.choose("AmortizedLoans");
      MainWindow& m = w();
      solve(2, {std::to_string(truncToInt64(s.amount)), std::to_string(truncToInt64(s.rate)), "",
                std::to_string(s.count), typed});
      if (payment > s.halfAt) {
        EXPECT_EQ(m.gCheck, 4) << m.gWarning;
        continue;
      }
      if (payment > s.zeroAt) {
        EXPECT_EQ(m.gCheck, 5);
        EXPECT_EQ(m.gWarning, kRepaidBeforeLast);
        continue;
      }
      ASSERT_EQ(m.gCheck, -1) << m.gWarning;
      const RecordingContext& g = paint();
      const Int64 perYear = std::stoll(shownLine(g, "Number of payments per year:").value);
      if (payment > s.twoToOne) {
        EXPECT_EQ(perYear, 1);
      } else {
        EXPECT_GE(perYear, 2);
      }
      std::string duration = shownLine(g, "Duration of this loan:").value;
      std::erase(duration, ',');
      EXPECT_GT(std::stod(duration), 0) << duration;
    }
  }
}

TEST_F(AmortizedScreens, RadioButtonsMoveTheFieldOffTheBoxTheyHide) {
  MainWindow& m = w();
  fill({{4, "60"}});
  p.host.rects.clear();
  choiceButtonClicked(m, 3);  // the field stands on box 4, about to be hidden
  EXPECT_EQ(m.gChoice, 3);
  EXPECT_EQ(m.gBoxVal(4), 60);
  EXPECT_EQ(m.gBoxEntry(4), 1);
  EXPECT_EQ(m.gBoxVisible(4), 0);
  EXPECT_EQ(m.gBoxVisible(5), 1);
  EXPECT_EQ(m.gBoxNumber, 5);  // the box hidden until now, never given a value
  EXPECT_EQ(m.controls.editBox.text, " ");
  EXPECT_EQ(m.controls.editBox.top, m.gBoxTop(5) + 2);
  EXPECT_TRUE(m.controls.editBoxFocused);
  EXPECT_FALSE(p.host.rects.empty());  // the column repainted

  // With the field on another box, only the boxes change.
  clickBox(1);
  type("500");
  choiceButtonClicked(m, 1);
  EXPECT_EQ(m.gBoxNumber, 1);
  EXPECT_EQ(m.gChoice, 1);
  EXPECT_EQ(m.gBoxVisible(2), 0);
  EXPECT_EQ(m.gBoxVisible(4), 1);
  EXPECT_EQ(m.controls.editBox.text, "500");  // not committed yet
  EXPECT_EQ(m.gBoxEntry(1), 0);
}

TEST_F(AmortizedScreens, ResultsScreenPlacesTheNoteAndTheHints) {
  solve(4, kLoan);
  MainWindow& m = w();
  ASSERT_EQ(m.gCheck, -1);
  EXPECT_EQ(m.gBoxShow, 0);
  EXPECT_EQ(m.controls.okayButton.caption, "Table");
  EXPECT_TRUE(m.controls.colorButton[0].visible);
  for (const Control& b : m.controls.choiceButton) EXPECT_FALSE(b.visible);
  EXPECT_EQ(m.gPrint, 1);

  RecordingContext& g = paint();
  const DrawOp* heading = g.findText(m.gMsg(m.gFirst(2)));
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->y1, 32);
  EXPECT_EQ(heading->x1, 30);
  // The note's first line 15 pixels under the duration line.
  const Int64 durationY = m.gY(m.gLast(2)) + 155;
  const DrawOp* note = g.findText(m.gDurMsg(1));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->y1, durationY + 15);
  EXPECT_EQ(note->x1, 30);
  EXPECT_EQ(note->color, kBlack);
  const Int64 noteBottom = durationY + 15 * m.gDurLast;
  const DrawOp* early = g.findText(m.gMsg(m.gFirst(3)));
  ASSERT_NE(early, nullptr);
  EXPECT_EQ(early->y1, noteBottom + 40);
  EXPECT_EQ(early->color, kBlack);
  const Int64 earlyBottom = noteBottom + 40 + 15 * (m.gLast(3) - m.gFirst(3));
  const DrawOp* tableHint = g.findText(m.gMsg(m.gFirst(4)));
  ASSERT_NE(tableHint, nullptr);
  EXPECT_EQ(tableHint->y1, earlyBottom + 40);
  EXPECT_EQ(tableHint->color, ResultHighlightColor);
  EXPECT_EQ(m.gY(m.gLast(4)), earlyBottom + 40 + 15 * (m.gLast(4) - m.gFirst(4)));
}

TEST_F(AmortizedScreens, TableScrollsToTheTotalsRowAndBack) {
  solve(4, kLoan);
  MainWindow& m = w();
  press();  // Table
  ASSERT_EQ(m.gWindow, 5);
  EXPECT_EQ(m.controls.okayButton.caption, "Results");
  EXPECT_FALSE(m.controls.colorButton[0].visible);
  EXPECT_EQ(headingOf(5), "A $500.00 loan at a 14.25% annual percentage rate, repaid in 60 monthly installments: ");

  // 61 rows in pages of gNumLines.
  const ScrollBar& bar = m.controls.resultsScrollBar;
  const Int64 lines = m.gNumLines;
  ASSERT_EQ(lines, (480 - 90 - m.gY(m.gLast(5))) / 15);
  ASSERT_LT(lines, 61);
  ASSERT_TRUE(bar.visible);
  EXPECT_EQ(bar.top, m.gY(m.gLast(5)) + 50);
  EXPECT_EQ(bar.height, 15 * lines + 5);
  EXPECT_EQ(bar.maximum, 62 - lines);
  EXPECT_EQ(bar.value, 1);

  RecordingContext& g = paint();
  EXPECT_EQ(rulesOf(g), (std::vector<Int64>{bar.top, bar.top + bar.height}));
  const Int64 headY = m.gY(m.gLast(5)) + 30;
  EXPECT_EQ(textsAt(g, headY), (Row{"payment", "total", "interest", "principal", "unpaid"}));
  EXPECT_EQ(textsAt(g, headY + 15), (Row{"number", "payment ($)", "payment ($)", "payment ($)", "balance ($)"}));
  EXPECT_EQ(textsAt(g, rowY(1)), (Row{"1", "11.70", "5.94", "5.76", "494.24"}));
  EXPECT_EQ(textsAt(g, rowY(2)), (Row{"2", "11.70", "5.87", "5.83", "488.41"}));
  EXPECT_EQ(textsAt(g, rowY(lines)).front(), std::to_string(lines));
  EXPECT_TRUE(textsAt(g, rowY(lines + 1)).empty());
  EXPECT_FALSE(g.hasText("Total"));

  m.controls.resultsScrollBar.value = bar.maximum;
  ResultsScrollBar_ValueChanged(m);
  RecordingContext& end = paint();
  EXPECT_EQ(textsAt(end, rowY(1)).front(), std::to_string(62 - lines));
  EXPECT_EQ(textsAt(end, rowY(lines - 2)), (Row{"59", "11.70", "0.27", "11.43", "11.49"}));
  EXPECT_EQ(textsAt(end, rowY(lines - 1)), (Row{"60", "11.63", "0.14", "11.49", "0.00"}));
  EXPECT_EQ(textsAt(end, rowY(lines)), (Row{"Total", "701.93", "201.93", "500.00"}));
  // Column places: the number centred in 70..129, amounts right-aligned.
  const DrawOp* total = end.findText("701.93");
  EXPECT_EQ(textRight(*total), 70 + 169);
  EXPECT_EQ(end.findText("Total")->x1, 70 + (59 - 30) / 2 + 1);

  // A value beyond the last page shows the last page.
  m.controls.resultsScrollBar.value = bar.maximum + 5;
  EXPECT_EQ(textsAt(paint(), rowY(lines)).front(), "Total");

  press();  // Results
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_FALSE(bar.visible);
  EXPECT_TRUE(m.controls.colorButton[0].visible);
  EXPECT_EQ(m.controls.okayButton.caption, "Table");
  const Int64 lastEntry = m.gLast(5);
  press();  // Table again: the heading rebuilt in place, row 1 first
  EXPECT_EQ(m.gLast(5), lastEntry);
  EXPECT_EQ(bar.value, 1);
  EXPECT_TRUE(bar.visible);
}

TEST_F(AmortizedScreens, HelpOverTheTableKeepsItsRows) {
  solve(4, kLoan);
  MainWindow& m = w();
  press();
  m.controls.resultsScrollBar.value = 10;
  p.app.choose("WindowHelp");
  EXPECT_EQ(m.gProgram, 2);
  EXPECT_FALSE(m.controls.resultsScrollBar.visible);
  press();
  EXPECT_EQ(m.gProgram, 14);
  EXPECT_EQ(m.gWindow, 5);
  EXPECT_TRUE(m.controls.resultsScrollBar.visible);
  EXPECT_EQ(m.controls.resultsScrollBar.value, 10);
  EXPECT_EQ(m.controls.okayButton.caption, "Results");
  EXPECT_EQ(textsAt(paint(), rowY(1)), (Row{"10", "11.70", "5.29", "6.41", "439.20"}));
}

TEST_F(AmortizedScreens, ShortTablesShowEveryRowWithoutAScrollBar) {
  // 12 payments: 13 rows fit. The rows that just fit and one more.
  solve(4, {"1200", "0", "12", "12", ""});
  MainWindow& m = w();
  press();
  EXPECT_FALSE(m.controls.resultsScrollBar.visible);
  RecordingContext& g = paint();
  EXPECT_TRUE(rulesOf(g).empty());
  EXPECT_EQ(textsAt(g, rowY(1)), (Row{"1", "100.00", "0.00", "100.00", "1,100.00"}));
  EXPECT_EQ(textsAt(g, rowY(12)), (Row{"12", "100.00", "0.00", "100.00", "0.00"}));
  EXPECT_EQ(textsAt(g, rowY(13)), (Row{"Total", "1,200.00", "0.00", "1,200.00"}));

  const Int64 lines = m.gNumLines;
  for (Int64 n : {lines - 1, lines}) {
    p.app.choose("AmortizedLoans");
    solve(4, {"1000", "5", "12", std::to_string(n), ""});
    press();
    SCOPED_TRACE(n);
    EXPECT_EQ(m.controls.resultsScrollBar.visible, n == lines);
    if (n == lines) {
      EXPECT_EQ(m.controls.resultsScrollBar.maximum, 2);
    }
    EXPECT_EQ(textsAt(paint(), rowY(lines)).front(), n == lines ? std::to_string(lines) : "Total");
  }
}

TEST_F(AmortizedScreens, DataButtonKeepsTheValuesAndTheChoice) {
  solve(4, kLoan);
  MainWindow& m = w();
  const Int64 fieldBox = m.gBoxNumber;
  ColorButton_Action(m, 0);
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_EQ(m.gBoxShow, 1);
  EXPECT_EQ(m.controls.okayButton.caption, "Okay");
  EXPECT_FALSE(m.controls.colorButton[0].visible);
  EXPECT_FALSE(m.controls.resultsScrollBar.visible);
  for (Int64 i = 0; i < 5; ++i) EXPECT_TRUE(m.controls.choiceButton[static_cast<std::size_t>(i)].visible);
  EXPECT_TRUE(m.controls.choiceButton[4].value);
  EXPECT_EQ(m.gChoice, 4);
  EXPECT_EQ(m.gBoxNumber, fieldBox);
  EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
  const double kept[5] = {500, 14.25, 12, 60, 11.70};
  for (Int64 i = 1; i <= 5; ++i) {
    EXPECT_EQ(m.gBoxEntry(i), 1) << i;
    EXPECT_DOUBLE_EQ(m.gBoxVal(i), kept[i - 1]) << i;
  }
  EXPECT_EQ(m.gPrint, 1);

  // Repaying early: the number of payments solved for a larger payment. At
  // 20.00 a month, ln(1 - 500 x 0.011875 / 20) / ln(1.011875) is 29.8.
  choiceButtonClicked(m, 3);
  EXPECT_EQ(m.gBoxVisible(5), 1);
  EXPECT_TRUE(paint().hasText("11.7"));  // the solved payment, now an input
  fill({{5, "20"}});
  press();
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  EXPECT_EQ(m.gBoxVal(4), 30);
  EXPECT_EQ(shownLine(paint(), "Total number of monthly payments:").value, "30");
}

// Data keeps the field as it stood, so Okay with nothing changed commits the
// rate as typed, not the 7.13 its box shows: 100,000 x i / (1 - (1 + i)^-360)
// with i = 0.07125 / 12 is 673.7185 both times (at 7.13% it is 674.0560).
TEST_F(AmortizedScreens, DataThenOkayWithNothingChangedShowsThePaymentAgain) {
  MainWindow& m = w();
  fill({{1, "100000"}, {3, "12"}, {4, "360"}, {2, "7.125"}});
  press();
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  EXPECT_EQ(shownLine(paint(), "Size of monthly payments:").value, "$673.72");

  ColorButton_Action(m, 0);
  EXPECT_EQ(m.gBoxNumber, 2);
  EXPECT_EQ(m.controls.editBox.text, "7.125");
  press();
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  EXPECT_EQ(m.gBoxVal(2), 7.125);
  EXPECT_EQ(shownLine(paint(), "Size of monthly payments:").value, "$673.72");
}

// Data gives the field back with its text selected, so what the user types
// replaces it: 6 typed over 7.125 is a rate of 6%, and 100,000 x 0.005 /
// (1 - 1.005^-360) is 599.5505 (tests/oracles/loan_payments.py).
TEST_F(AmortizedScreens, DataGivesTheFieldBackSelectedSoTypingReplacesTheRate) {
  MainWindow& m = w();
  fill({{1, "100000"}, {3, "12"}, {4, "360"}, {2, "7.125"}});
  press();
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  const Int64 selected = m.controls.editBox.selectAllCount;
  ColorButton_Action(m, 0);
  EXPECT_EQ(m.gBoxNumber, 2);
  EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
  EXPECT_EQ(m.controls.editBox.selectAllCount, selected + 1);
  type("6");
  press();
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  const RecordingContext& g = paint();
  EXPECT_EQ(shownLine(g, "Annual interest rate on loan:").value, "6.00%");
  EXPECT_EQ(shownLine(g, "Size of monthly payments:").value, "$599.55");
}

TEST_F(AmortizedScreens, PeriodWordsNegativeAndZeroRates) {
  MainWindow& m = w();
  solve(4, {"1000", "6", "24", "24", ""});
  ASSERT_EQ(m.gCheck, -1);
  RecordingContext& g = paint();
  EXPECT_EQ(shownLine(g, "Total number of payments:").value, "24");
  EXPECT_EQ(shownLine(g, "Size of payments:").value, "$42.98");
  press();
  EXPECT_NE(headingOf(5).find(" repaid in 24 installments: "), std::string::npos);

  p.app.choose("AmortizedLoans");
  solve(1, {"1300", "", "12", "12", "100"});
  ASSERT_EQ(m.gCheck, -1);
  EXPECT_EQ(shownLine(paint(), "Annual interest rate on loan:").value, "-14.53%");
  press();
  EXPECT_NE(headingOf(5).find("A $1,300.00 loan at a -14.53% annual"), std::string::npos);

  // A rate within a hair of zero is shown without a sign.
  p.app.choose("AmortizedLoans");
  solve(1, {"1200", "", "12", "12", "100.00001"});
  ASSERT_EQ(m.gCheck, -1);
  ASSERT_LT(loan(m).terms.rate, 0);
  EXPECT_EQ(shownLine(paint(), "Annual interest rate on loan:").value, "0.00%");
}

TEST_F(AmortizedScreens, TheMortgageScheduleIsExactToTheCent) {
  // $100,000 at 6% over 360 months; the balance before the last payment is
  // 597.01, whose interest 2.98505 rounds up (worked out with exact
  // fractions: tests/oracles/loan_payments.py).
  MainWindow& m = w();
  solve(4, {"100000", "6", "12", "360", ""});
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  EXPECT_EQ(shownLine(paint(), "Size of monthly payments:").value, "$599.55");
  press();
  ASSERT_EQ(m.gWindow, 5);
  EXPECT_EQ(lastRows(3), (std::vector<Row>{{"359", "599.55", "5.95", "593.60", "597.01"},
                                           {"360", "600.00", "2.99", "597.01", "0.00"},
                                           {"Total", "215,838.45", "115,838.45", "100,000.00"}}));
}

TEST_F(AmortizedScreens, ATableAfterNewDataShowsTheNewLoan) {
  MainWindow& m = w();
  solve(4, kLoan);
  press();
  EXPECT_EQ(textsAt(paint(), rowY(1)), (Row{"1", "11.70", "5.94", "5.76", "494.24"}));
  press();  // Results
  ColorButton_Action(m, 0);
  // The same count and payment at 12%.
  fill({{2, "12"}});
  press();
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  EXPECT_EQ(shownLine(paint(), "Size of monthly payments:").value, "$11.12");
  press();
  EXPECT_EQ(textsAt(paint(), rowY(1)), (Row{"1", "11.12", "5.00", "6.12", "493.88"}));
}

TEST_F(AmortizedScreens, ARefusalKeepsThePreviousResults) {
  MainWindow& m = w();
  solve(4, kLoan);
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  const double duration = loan(m).durationYears;
  press();  // Table
  press();  // Results
  ColorButton_Action(m, 0);
  // 100 yearly payments at 100%: compounding beyond 10^30.
  fill({{2, "100"}, {3, "1"}, {4, "100"}});
  press();
  EXPECT_EQ(m.gCheck, 2);
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_EQ(loan(m).durationYears, duration);
  EXPECT_EQ(loan(m).periodWord, "monthly ");
  EXPECT_EQ(loan(m).terms, (LoanTerms{500, 14.25, 12, 60, 11.70}));
  EXPECT_DOUBLE_EQ(m.gBoxVal(5), 11.70);
}

TEST_F(AmortizedScreens, ASchedulePastTheLongestListedWarnsAndTheResultsStay) {
  MainWindow& m = w();
  solve(4, {"9999999999", "0", "12", "9999999999", ""});
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  EXPECT_DOUBLE_EQ(loan(m).terms.payment, 1.0);
  p.host.rects.clear();
  press();  // Table
  const std::string warning = "This loan has more than 100,000 payments: too many to list in a table.";
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_EQ(m.gWarning, warning);
  EXPECT_EQ(m.controls.okayButton.caption, "Table");
  EXPECT_TRUE(m.controls.colorButton[0].visible);
  EXPECT_FALSE(m.controls.resultsScrollBar.visible);
  EXPECT_EQ(m.gCheck, -1);  // no box to correct

  // The band under the Table hint is repainted, above the buttons.
  const Int64 baseline = m.gY(m.gLast(4)) + 35;
  ASSERT_FALSE(p.host.rects.empty());
  const RectRequest band = p.host.rects.back();
  EXPECT_EQ(band.x, 0);
  EXPECT_EQ(band.y, baseline - 15);
  EXPECT_EQ(band.w, m.width());
  EXPECT_EQ(band.h, 25);
  EXPECT_LT(band.y + band.h, m.controls.okayButton.top);
  RecordingContext& g = paint();
  const DrawOp* shown = g.findText(warning);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->y1, baseline);
  EXPECT_EQ(shown->color, ResultHighlightColor);
  EXPECT_GE(shown->x1, 0);
  EXPECT_LE(textRight(*shown), m.width());
  EXPECT_EQ(shownLine(g, "Total number of monthly payments:").value, "9999999999");
  EXPECT_TRUE(g.hasText(m.gMsg(m.gFirst(4))));

  // It stays over Help, is left off the page, and Data clears it.
  p.app.choose("WindowHelp");
  press();
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_TRUE(paint().hasText(warning));
  EXPECT_FALSE(print().hasText(warning));
  ColorButton_Action(m, 0);
  EXPECT_FALSE(paint().hasText(warning));

  // The longest schedule listed: 100,000 payments of $100,000.00, the last
  // one the $99,999.00 left.
  fill({{4, "100000"}});
  press();
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  EXPECT_FALSE(paint().hasText(warning));
  press();
  ASSERT_EQ(m.gWindow, 5);
  EXPECT_EQ(lastRows(3), (std::vector<Row>{{"99999", "100,000.00", "0.00", "100,000.00", "99,999.00"},
                                           {"100000", "99,999.00", "0.00", "99,999.00", "0.00"},
                                           {"Total", "9,999,999,999.00", "0.00", "9,999,999,999.00"}}));
}

TEST_F(AmortizedScreens, AmountsTooLargeForTheTableWarn) {
  MainWindow& m = w();
  // The amount solved: 100,000 payments of $9,999,999,999 at 0%.
  solve(0, {"", "0", "1", "100000", "9999999999"});
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  ASSERT_DOUBLE_EQ(loan(m).terms.amount, 999999999900000);
  press();
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_TRUE(paint().hasText("The amounts of this loan are too large to list in a table."));
}

TEST_F(AmortizedScreens, PrintedLayouts) {
  MainWindow& m = w();
  fill({{1, "500"}});
  RecordingContext& entry = print();
  Int64 frames = 0;
  for (const DrawOp& op : entry.ops) {
    if (op.kind == DrawOp::Rect) {
      ++frames;
      EXPECT_EQ(op.x1, 510 - 120);
    }
  }
  EXPECT_EQ(frames, 4);
  EXPECT_EQ(entry.findText("Amount borrowed (if $100,000, enter 100000):")->size, 9);

  solve(4, kLoan);
  RecordingContext& results = print();
  EXPECT_EQ(m.gPrinting, 0);
  const ShownLine payment = shownLine(results, "Size of monthly payments:");
  EXPECT_EQ(payment.value, "$11.70");
  EXPECT_EQ(payment.valueRight, 640 - 150);
  EXPECT_TRUE(results.hasText(m.gDurMsg(1)));
  EXPECT_FALSE(results.hasText(m.gMsg(m.gFirst(3))));  // no hints on paper
  EXPECT_FALSE(results.hasText(m.gMsg(m.gFirst(4))));

  press();
  m.controls.resultsScrollBar.value = 3;
  RecordingContext& table = print();
  const DrawOp* heading = table.findText(m.gMsg(m.gFirst(5)));
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->x1, 10);
  // The rows then on screen, 80 pixels further left.
  const std::vector<std::string> row = textsAt(table, rowY(1));
  ASSERT_FALSE(row.empty());
  EXPECT_EQ(row.front(), "3");
  const DrawOp* balance = table.findText("482.51");
  ASSERT_NE(balance, nullptr);
  EXPECT_EQ(textRight(*balance), 70 - 80 + 499);
  EXPECT_EQ(rulesOf(table).size(), 2u);
  // Back on screen the table stands where it stood.
  const DrawOp* shown = paint().findText("482.51");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(textRight(*shown), 70 + 499);
}

}  // namespace
