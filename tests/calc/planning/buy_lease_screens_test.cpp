// The Buy or Lease a Car? screens driven from the menu: set-up, refused
// entries, the results lines, Data, Help and printing.

#include <string>
#include <vector>

#include "calc/planning/buy_lease_results.h"
#include "retirement_lease_screens.h"
#include "support/screen_fixture.h"

namespace {

// Fixture for the calculator the menu opens as "BuyLease". Each test starts on its entry screen,
// and every case that needs a fresh start chooses it again.
class BuyLeaseScreens : public CalculatorScreens {
 protected:
  BuyLeaseScreens() : CalculatorScreens("BuyLease") {}

  // Fills boxes 1 to 6 in prompt order with the given texts and presses once, so every call sets
  // all six entries together. An empty text leaves its box blank, which is how the refusal cases
  // leave the price or a payment count missing.
  void lease(const char* price, const char* immediate, const char* perYear, const char* count, const char* payment,
             const char* residual) {
    fill({{1, price}, {2, immediate}, {3, perYear}, {4, count}, {5, payment}, {6, residual}});
    press();
  }
};

// The prompts in box order: index i labels box i + 1. The entry screen test and the printed page
// both look prompts up by this order.
const char* const kPrompts[6] = {
    "Price of car, if purchased with cash (e.g., 25000):",
    "Immediate payment, if lease (e.g., $1000):",
    "Number of periodic lease payments per year (1 if annual, 12 if monthly):",
    "Total number of periodic lease payments (e.g., 36):",
    "Size of periodic lease payments (e.g., 500):",
    "Final residual payment (e.g., 12500):",
};

TEST_F(BuyLeaseScreens, EntryScreenHasSixBoxesAndTheirPrompts) {
  MainWindow& m = w();
  EXPECT_EQ(m.gProgram, 8);
  EXPECT_EQ(m.controls.window.title, "Buy or Lease a Car?");
  EXPECT_EQ(m.gMinY, m.gY(m.gLast(1)) + 20);
  EXPECT_EQ(m.graphModule.gNumBoxes, 6);
  EXPECT_EQ(m.controls.editBox.limitText, 8);
  RecordingContext& g = paint();
  // For i = 2 the prompt sits at gY(gLast(1)) + 95 and box 3's top at +80. Prompts are 30 pixels
  // apart, and each box starts 15 above its prompt's baseline.
  for (Int64 i = 0; i < 6; ++i) {
    const DrawOp* op = g.findText(kPrompts[i]);
    ASSERT_NE(op, nullptr) << kPrompts[i];
    EXPECT_EQ(op->x1, 20);
    EXPECT_EQ(op->y1, m.gY(m.gLast(1)) + 35 + 30 * i);
    EXPECT_EQ(m.gBoxTop(i + 1), op->y1 - 15);
    EXPECT_EQ(m.gBoxLeft(i + 1), 540);
  }
  // The six frames drawn all stand in the box column at 540, the same as gBoxLeft.
  EXPECT_EQ(boxFrameLefts(g), std::vector<Int64>(6, 540));
}

TEST_F(BuyLeaseScreens, RefusedEntriesReopenTheirBoxUnderTheWarning) {
  struct Case {
    const char *price, *immediate, *perYear, *count, *payment, *residual;
    Int64 box;
    const char* warning;
  };
  // In each case the boxes before the broken one are acceptable, so the refused box is the one the
  // case names. In the last case, 12 monthly payments of 0 and a residual of 0 can never repay a
  // price of 10000, so no rate fits and box 5 is reopened.
  const Case cases[] = {
      {"", "", "12", "36", "500", "12500", 1, "The car's price must be a positive number."},
      {"25000", "25000", "12", "36", "500", "12500", 2,
       "The initial lease payment must be smaller than the car's price!"},
      {"25000", "", "", "36", "500", "12500", 3, "The number of payments per year must be a positive integer."},
      {"25000", "", "12", "", "500", "12500", 4, "The total number of payments must be a positive integer."},
      {"10000", "0", "12", "12", "0", "0", 5, "No interest rate fits these lease payments."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    // Choosing the calculator again before each case starts it afresh, so one case's refusal
    // cannot carry into the next.
    p.app.choose("BuyLease");
    lease(c.price, c.immediate, c.perYear, c.count, c.payment, c.residual);
    MainWindow& m = w();
    EXPECT_EQ(m.gCheck, c.box);
    EXPECT_EQ(m.gWarning, c.warning);
    EXPECT_EQ(m.gWindow, 1);
    EXPECT_EQ(m.gBoxNumber, c.box);
    EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
    ASSERT_FALSE(p.host.rects.empty());
    // The warning is drawn below the lowest box: its area starts 10 below gMaxY and its text sits
    // 30 below.
    EXPECT_EQ(p.host.rects.back().y, m.gMaxY + 10);
    const DrawOp* shown = paint().findText(c.warning);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->y1, m.gMaxY + 30);
  }
}

TEST_F(BuyLeaseScreens, ResultsShowTheInputsAndTheHighlightedRate) {
  MainWindow& m = w();
  lease("25000", "1000", "12", "36", "500", "12500");
  // A gCheck of -1 means the entries were accepted. On failure the warning is printed to name the
  // refused box.
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_EQ(m.gBoxShow, 0);
  EXPECT_FALSE(m.controls.editBox.visible);
  EXPECT_FALSE(m.controls.colorButton[0].visible);
  EXPECT_EQ(m.controls.okayButton.caption, "Data");
  EXPECT_EQ(m.gPrint, 1);
  // The results heading's lines are numbered straight on from the entry screen's.
  EXPECT_EQ(m.gFirst(2), m.gLast(1) + 1);

  RecordingContext& g = paint();
  EXPECT_EQ(g.findText(m.gMsg(m.gFirst(2)))->x1, 30);
  struct Expected {
    const char* label;
    const char* value;
  };
  const Expected lines[] = {
      {"Price of car:", "$25,000.00"},
      {"Immediate lease payment:", "$1,000.00"},
      {"Number of lease payments per year:", "12"},
      {"Total number of monthly payments:", "36"},
      {"Periodic lease payments:", "$500.00"},
      {"Final residual payment:", "$12,500.00"},
      {"Implicit interest rate on lease:", "11.56%"},
  };
  // The seven lines are 25 pixels apart and start 30 below the last heading line, so the rate line
  // sits at y0 + 150. Labels start at 30 and values end at 610.
  const Int64 y0 = m.gY(m.gLast(2)) + 30;
  for (std::size_t k = 0; k < std::size(lines); ++k) {
    SCOPED_TRACE(lines[k].label);
    const ShownLine s = shownLine(g, lines[k].label);
    ASSERT_TRUE(s.found);
    EXPECT_EQ(s.value, lines[k].value);
    EXPECT_EQ(s.y, y0 + 25 * static_cast<Int64>(k));
    EXPECT_EQ(s.labelX, 30);
    EXPECT_EQ(s.valueRight, 610);
    // Only the seventh line, the rate, takes the highlight colour, in both its label and its
    // value.
    const Rgb colour = k == 6 ? ResultHighlightColor : kBlack;
    EXPECT_EQ(s.labelColor, colour);
    EXPECT_EQ(s.valueColor, colour);
  }
}

TEST_F(BuyLeaseScreens, PeriodWordsCountsAndNegativeAmounts) {
  struct Case {
    const char *price, *immediate, *perYear, *count, *payment, *residual;
    const char* countLabel;
    const char* count_;
    const char* immediateShown;
    const char* rate;
  };
  // The count label follows payments per year: 1 gives "annual", 12 gives "monthly", and 3 gives
  // no period word. A blank immediate payment shows as $0.00 and a negative one as $-1,000.00. The
  // last case has no expected rate, so only its count (1200, with no separator) and its amounts
  // are checked.
  const Case cases[] = {
      {"30000", "2000", "1", "3", "5000", "20000", "Total number of annual payments:", "3", "$2,000.00", "9.15%"},
      {"25000", "1000", "3", "9", "2000", "12500", "Total number of payments:", "9", "$1,000.00", "11.28%"},
      {"25000", "", "12", "36", "400", "10000", "Total number of monthly payments:", "36", "$0.00", "-1.13%"},
      {"25000", "1000", "12", "36", "2000", "-50000", "Total number of monthly payments:", "36", "$1,000.00", "6.15%"},
      // 1200 payments: counts without separators.
      {"900000", "-1000", "12", "1200", "1000", "", "Total number of monthly payments:", "1200", "$-1,000.00",
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.countLabel);
    p.app.choose("BuyLease");
    lease(c.price, c.immediate, c.perYear, c.count, c.payment, c.residual);
    ASSERT_EQ(w().gCheck, -1) << w().gWarning;
    RecordingContext& g = paint();
    EXPECT_EQ(shownLine(g, c.countLabel).value, c.count_);
    EXPECT_EQ(shownLine(g, "Immediate lease payment:").value, c.immediateShown);
    // A null rate skips the rate check for that case.
    if (c.rate != nullptr) {
      EXPECT_EQ(shownLine(g, "Implicit interest rate on lease:").value, c.rate);
    }
  }
  // The screen still holds the last case, so its price of 900000 is shown with thousands
  // separators.
  EXPECT_EQ(shownLine(paint(), "Price of car:").value, "$900,000.00");
}

TEST_F(BuyLeaseScreens, EightDigitCountAndSinglePaymentAnswer) {
  MainWindow& m = w();
  // With 99999999 payments the lease acts as a perpetuity. After the immediate payment, 24000 is
  // financed and repaid at 500 a month, which gives 500 / 24000 = 1/48 a month; times 12 that is
  // 25.00%.
  lease("25000", "1000", "12", "99999999", "500", "12500");
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  EXPECT_EQ(shownLine(paint(), "Implicit interest rate on lease:").value, "25.00%");
  // Presses Data to return to the boxes before the second lease.
  press();
  // One payment of 100 falls due with the residual of 100, so 10000 = 200 / (1 + i) and i = -0.98
  // a period. Times 12 payments a year that is -1,176.00%, so the rate shown is the period rate
  // times the payments per year.
  lease("10000", "0", "12", "1", "100", "100");
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  EXPECT_EQ(shownLine(paint(), "Implicit interest rate on lease:").value, "-1,176.00%");
}

// Entries at the extremes the boxes take: counts of 99,999,999, amounts from
// a thousandth of a cent to 99,999,999, rates in the thousands of percent.
// The rate as shown is worked out from Newton's iterates taken at 80 digits
// from the typed texts, rounded as the screen rounds.
// Reference values: tests/oracles/buy_lease.py
TEST_F(BuyLeaseScreens, RateIsExactAtTheExtremes) {
  struct Case {
    const char* what;
    const char *price, *immediate, *perYear, *count, *payment, *residual;
    const char* rate;
  };
  // Two worked cases. "The residual alone" grows 10000 into 20000 over ten annual periods:
  // 2^(1/10) - 1 = 7.18%. "Thousands of percent" repays 1000 with five annual payments of 30000,
  // which fits a rate of about 30 a period, shown as 3,000.00%.
  const Case cases[] = {
      {"99,999,999 payments a year", "25000", "1000", "99999999", "36", "500", "12500", "96,348,714.43%"},
      {"99,999,999 payments", "25000", "1000", "12", "99999999", "500", "12500", "25.00%"},
      {"an eight-digit price", "99999999", "0", "12", "360", "600000", "0", "6.01%"},
      {"cents and less", "0.01", "0", "12", "36", "0.0003", "0.001", "10.25%"},
      {"the residual alone", "10000", "0", "1", "10", "0", "20000", "7.18%"},
      {"thousands of percent", "1000", "0", "1", "5", "30000", "0", "3,000.00%"},
      {"cents over millions of payments", "99999.99", "0.01", "4", "9999999", "2500.5", "0", "10.00%"},
      {"the largest amounts", "99999999", "0", "12", "360", "699999", "9999999", "7.62%"},
      {"a negative immediate payment", "25000", "-5000", "2", "10", "1500", "8000", "-7.20%"},
      {"a negative residual", "25000", "1000", "12", "36", "900", "-2000", "17.12%"},
      // Newton's steps climb from -98% a period to a root at -63.4% where
      // the worth's slope is 3.8e+23: no double's worth lies within the
      // tolerance of 7.1, and the step stops moving the rate one double
      // from the root (not the second root, at -9.4%, of a bracket).
      {"a root nearer than the next double", "65476", "-5492.04", "26859655", "49", "62", "-97.78", "-1,703,107,598.69%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p.app.choose("BuyLease");
    lease(c.price, c.immediate, c.perYear, c.count, c.payment, c.residual);
    ASSERT_EQ(w().gCheck, -1) << w().gWarning;
    EXPECT_EQ(shownLine(paint(), "Implicit interest rate on lease:").value, c.rate);
  }
}

TEST_F(BuyLeaseScreens, DataReturnsToTheBoxesAndHelpComesBack) {
  MainWindow& m = w();
  lease("25000", "1000", "12", "36", "500", "12500");
  // Opening Help and pressing its button brings back the results screen, not the entry boxes.
  p.app.choose("WindowHelp");
  press();
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_FALSE(m.controls.editBox.visible);
  EXPECT_EQ(m.controls.okayButton.caption, "Data");

  press();  // Data
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_EQ(m.gBoxShow, 1);
  EXPECT_EQ(m.controls.okayButton.caption, "Okay");
  EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
  const double kept[6] = {25000, 1000, 12, 36, 500, 12500};
  // Data puts the six values of the accepted lease back in their boxes.
  for (Int64 i = 1; i <= 6; ++i) EXPECT_EQ(m.gBoxVal(i), kept[i - 1]) << i;

  // Again with other payments: the heading is rebuilt in place.
  const Int64 last = m.gLast(2);
  // Only box 5 changes; the other five keep the values Data restored.
  fill({{5, "450"}});
  press();
  ASSERT_EQ(m.gWindow, 2);
  // The recomputed results keep the same gLast(2), so the heading is rebuilt over its old lines
  // rather than appended.
  EXPECT_EQ(m.gLast(2), last);
  EXPECT_EQ(m.calculator.get<BuyLeaseState>().lease.entries.payment, 450);
  EXPECT_EQ(shownLine(paint(), "Periodic lease payments:").value, "$450.00");

  // A refused entry keeps the last results.
  press();  // Data
  // An immediate payment equal to the price is refused at box 2.
  fill({{2, "25000"}});
  press();
  ASSERT_EQ(m.gCheck, 2);
  // The stored analysis still holds the accepted lease with payments of 450, including its period
  // word with its trailing space.
  const LeaseAnalysis& stored = m.calculator.get<BuyLeaseState>().lease;
  EXPECT_EQ(stored.entries.payment, 450);
  EXPECT_EQ(stored.entries.immediate, 1000);
  EXPECT_EQ(stored.entries.perYear, 12);
  EXPECT_EQ(stored.entries.count, 36);
  EXPECT_EQ(stored.periodWord, "monthly ");

  // Entering the calculator from its menu starts afresh.
  p.app.choose("BuyLease");
  // A count of 0 shows that the stored analysis was reset.
  EXPECT_EQ(w().calculator.get<BuyLeaseState>().lease.entries.count, 0);
}

TEST_F(BuyLeaseScreens, PrintedEntryAndResultsScreens) {
  MainWindow& m = w();
  lease("25000", "1000", "12", "36", "500", "12500");
  RecordingContext& page = print();
  // Printing leaves gPrinting at 0 afterwards.
  EXPECT_EQ(m.gPrinting, 0);
  const ShownLine rate = shownLine(page, "Implicit interest rate on lease:");
  EXPECT_EQ(rate.value, "11.56%");
  // On paper, values end at 490, 120 left of the screen's 610. The rate line keeps its screen
  // height: 30 + 6 × 25 = 180 below the last heading line.
  EXPECT_EQ(rate.valueRight, 640 - 150);
  EXPECT_EQ(rate.y, m.gY(m.gLast(2)) + 180);
  EXPECT_EQ(page.findText("Price of car:")->size, 9);

  // Data, then a refused entry, leaves the entry screen showing so that it can be printed.
  press();
  fill({{2, "25000"}});
  press();  // refused: the entry screen prints with its warning
  RecordingContext& entry = print();
  EXPECT_EQ(boxFrameLefts(entry), std::vector<Int64>(6, 540 - 120));  // boxes 120 further left on paper
  EXPECT_EQ(entry.findText(kPrompts[0])->x1, 20);
  EXPECT_TRUE(entry.hasText("The initial lease payment must be smaller than the car's price!"));
}

}  // namespace
