// The Annuities screens driven from the menu: the entry column, the results
// with the duration note and the Table advice under it, the independent
// cases' values as shown and their refusals reopening the box, the
// future-value table against a payment-by-payment recursion with its scroll
// bar, Results and Data with every value kept, Help round trips and the
// printed screens.

#include <cmath>
#include <string>
#include <vector>

#include "annuity_screen_fixture.h"
#include "cashflow_test_support.h"
#include "flow/table_scroll.h"

namespace {

// Helpers that read the Table screen back from a recorded paint. The heads sit 30 and 45 below the
// bottom of the heading block (gY of gLast(5)). rowY(0) is 50 below it and row k is 15 further per
// row, so row 1 is at +65 and the heads always lie above rowY(0).
class AnnuityTable : public AnnuityScreens {
 protected:
  // The cells drawn on baseline y, left to right.
  static std::vector<std::string> rowAt(const RecordingContext& g, Int64 y) {
    // Cells come out in the order they were drawn, so "left to right" holds only while the columns
    // are drawn in that order.
    std::vector<std::string> cells;
    for (const DrawOp& op : g.ops) {
      // The baseline must match exactly: a row drawn one pixel off gives an empty vector, not a
      // partial one.
      if (op.kind == DrawOp::Text && op.y1 == y) cells.push_back(op.text);
    }
    return cells;
  }
  // Baseline of the k-th row shown.
  Int64 rowY(Int64 k) { return w().gY(w().gLast(5)) + 50 + 15 * k; }
  // Table rows drawn: texts in the payment-number column below the heads.
  Int64 rowsDrawn(const RecordingContext& g) {
    Int64 n = 0;
    // The comparison adds 0 or 1. A right edge of 130 is the payment-number column, as the Table
    // test checks for the "payment" head. The strict y1 > rowY(0) leaves out both head lines, at
    // +30 and +45.
    for (const DrawOp& op : g.ops) n += op.kind == DrawOp::Text && op.y1 > rowY(0) && textRight(op) == 130;
    return n;
  }
  std::string heading() {
    std::string text;
    // Message lines are joined with no separator, so spacing comes from the lines themselves, and
    // the expected headings end in a space.
    for (Int64 i = w().gFirst(5); i <= w().gLast(5); ++i) text += w().gMsg(i);
    return text;
  }
};

using Row = std::vector<std::string>;

// Checks the entry layout: five boxes 30 pixels apart from gMinY, so box 5's top is gMinY + 120
// and gMaxY (gMinY + 138) is 18 below it.
TEST_F(AnnuityScreens, EntryColumnOfFiveBoxes) {
  MainWindow& m = w();
  EXPECT_EQ(m.gProgram, 13);
  EXPECT_EQ(m.controls.window.title, "Annuities");
  EXPECT_EQ(m.graphModule.gNumBoxes, 5);
  EXPECT_EQ(m.gMinY, m.gY(m.gLast(1)) + 17);
  for (Int64 i = 1; i <= 5; ++i) {
    EXPECT_EQ(m.gBoxLeft(i), 540);
    EXPECT_EQ(m.gBoxTop(i), m.gMinY + 30 * (i - 1));
  }
  EXPECT_EQ(m.gWidth, 70);
  EXPECT_EQ(m.gMaxY, m.gMinY + 138);
  // takesAll compares case texts against this limit of 8 characters, so screen tests skip any case
  // with a longer text.
  EXPECT_EQ(m.controls.editBox.limitText, 8);
  EXPECT_FALSE(m.controls.colorButton[0].visible);
  RecordingContext& g = paint();
  EXPECT_EQ(boxFrames(g), 5);
  const char* const prompts[5] = {"Size of first payment (if $1,000/month, enter 1000):",
                                  "Annual growth rate of annuity payment (if 5% a year, enter 5):",
                                  "Number of payments per year (if monthly, enter 12):",
                                  "Total number of payments (if 60 monthly payments, enter 60):",
                                  "Effective annual interest rate (if 7.25%, enter 7.25):"};
  for (Int64 k = 0; k < 5; ++k) {
    const DrawOp* op = g.findText(prompts[k]);
    ASSERT_NE(op, nullptr) << k;
    EXPECT_EQ(op->x1, 30);
    EXPECT_EQ(op->y1, m.gBoxTop(k + 1) + 13);
  }
}

// Entering a monthly $10 for 60 payments at 7.25% moves to the results screen (gWindow 2). There
// the Okay button becomes Table, the Data button appears 70 pixels to its left and the edit box
// hides.
TEST_F(AnnuityScreens, ResultsScreenWithTheDurationNoteAndTableAdvice) {
  annuity("10", "0", "12", "60", "7.25");
  MainWindow& m = w();
  ASSERT_EQ(m.gCheck, -1);
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_EQ(m.gBoxShow, 0);
  EXPECT_EQ(m.gPrint, 1);
  EXPECT_EQ(m.controls.okayButton.caption, "Table");
  EXPECT_TRUE(m.controls.colorButton[0].visible);
  EXPECT_EQ(m.controls.colorButton[0].caption, "Data");
  EXPECT_EQ(m.controls.colorButton[0].left, m.controls.okayButton.left - 70);
  EXPECT_FALSE(m.controls.editBox.visible);
  EXPECT_EQ(shown().perYear, 12);
  EXPECT_EQ(shown().count, 60);
  // The entry prompts, the results lines and the advice are consecutive message blocks with no gap
  // between them.
  EXPECT_EQ(m.gFirst(2), m.gLast(1) + 1);
  EXPECT_EQ(m.gFirst(3), m.gLast(2) + 1);

  RecordingContext& g = paint();
  EXPECT_EQ(boxFrames(g), 0);
  // Result lines start 30 below the last line of block 2 and step 30, so the eighth line, the
  // duration, is at y0 + 210.
  const Int64 y0 = m.gY(m.gLast(2)) + 30;
  EXPECT_EQ(m.gY(m.gFirst(2)), 32);
  const struct {
    const char* label;
    const char* value;
    bool highlighted;
  } lines[] = {
      {"Size of first monthly  payment:", "$10.00", false},
      {"Annual growth rate of annuity payment:", "0.00%", false},
      {"Number of payments per year:", "12", false},
      {"Total number of payments:", "60", false},
      {"Effective annual interest rate:", "7.25%", false},
      {"Present value of this cash flow:", "$504.78", true},
      {"Future value of this cash flow in 5 years:", "$716.29", true},
      {"Duration of this cash flow:", "2.40 years", false},
  };
  // The future value is the present value carried 5 years: 504.78 × 1.0725^5 ≈ 504.78 × 1.41902 ≈
  // 716.29. The 5 years in its label is 60 payments / 12.
  for (Int64 k = 0; k < 8; ++k) {
    SCOPED_TRACE(lines[k].label);
    const ShownLine s = shownLine(g, lines[k].label);
    ASSERT_TRUE(s.found);
    EXPECT_EQ(s.value, lines[k].value);
    EXPECT_EQ(s.y, y0 + 30 * k);
    EXPECT_EQ(s.labelX, 30);
    EXPECT_EQ(s.valueRight, 610);
    // Only the present and future values use ResultHighlightColor; every other line, label and
    // value alike, is black.
    const Rgb colour = lines[k].highlighted ? ResultHighlightColor : kBlack;
    EXPECT_EQ(s.labelColor, colour);
    EXPECT_EQ(s.valueColor, colour);
  }
  // The note one line every 15 pixels under the duration, the advice 30
  // under the note in the highlight colour.
  Int64 noteLines = 0;
  for (Int64 i = m.gDurFirst; i <= m.gDurLast; ++i) {
    const DrawOp* op = g.findText(m.gDurMsg(i));
    ASSERT_NE(op, nullptr);
    // Note line i is drawn at y0 + 210 + 15·i. Its position depends on the note's own index, not
    // on a running count.
    EXPECT_EQ(op->y1, y0 + 210 + 15 * i);
    EXPECT_EQ(op->x1, 30);
    ++noteLines;
  }
  EXPECT_GE(noteLines, 3);
  const DrawOp* advice = g.findText(m.gMsg(m.gFirst(3)));
  ASSERT_NE(advice, nullptr);
  // The advice follows the last note line, 30 below it, wherever gDurLast ends.
  EXPECT_EQ(advice->y1, y0 + 210 + 15 * m.gDurLast + 30);
  EXPECT_EQ(advice->color, ResultHighlightColor);
  EXPECT_EQ(advice->x1, 30);
}

// Runs the same independent cases as the computation test, but reads the values from the painted
// screen. choose("Annuities") brings back an empty entry screen for each case.
TEST_F(AnnuityScreens, ValuesAgainstSumsOverThePaymentsAreShown) {
  for (const annuity_cases::Valued& c : annuity_cases::valued()) {
    SCOPED_TRACE(c.pv);
    p.app.choose("Annuities");
    annuity(c.in);
    ASSERT_EQ(w().gCheck, -1) << w().gWarning;
    RecordingContext& g = paint();
    // The first-payment and future-value labels change from case to case, for example with the
    // frequency word or the number of years, so each case carries its own label.
    EXPECT_EQ(shownLine(g, c.firstLabel).value, c.first);
    EXPECT_EQ(shownLine(g, "Present value of this cash flow:").value, c.pv);
    EXPECT_EQ(shownLine(g, c.fvLabel).value, c.fv);
    EXPECT_EQ(shownLine(g, "Duration of this cash flow:").value, c.duration);
    // These are compared with the typed texts themselves, so they pass only for counts the display
    // shows exactly as typed.
    EXPECT_EQ(shownLine(g, "Number of payments per year:").value, c.in.perYear);
    EXPECT_EQ(shownLine(g, "Total number of payments:").value, c.in.count);
  }
}

// Each refusal has to reopen the box it names, with its warning shown. Cases the 8-character boxes
// can't hold are skipped, because the box would cut the text and the entry would no longer be the
// case's.
TEST_F(AnnuityScreens, RefusalsInTheirOrderReopenTheirBox) {
  for (const annuity_cases::Refused& c : annuity_cases::refused()) {
    SCOPED_TRACE(c.warning);
    if (!takesAll(c.in)) continue;
    p.app.choose("Annuities");
    // Recorded rects are cleared before each entry, so expectEntryRefused sees only what this
    // entry drew.
    p.host.rects.clear();
    annuity(c.in);
    MainWindow& m = w();
    expectReopened(m, c.box, c.warning);
    EXPECT_FALSE(m.controls.colorButton[0].visible);
    // After a refusal there is nothing to print, where accepted results set gPrint to 1.
    EXPECT_EQ(m.gPrint, 0);
    expectEntryRefused(c.box, c.warning, m.gMaxY + 10, m.gMaxY + 30);
  }
  // Just above -100% is accepted.
  p.app.choose("Annuities");
  annuity("10", "-99.99", "1", "10", "-99.99");
  EXPECT_EQ(w().gCheck, -1);
}

// An accepted longest case must show numbers. A refused one goes back to box 4, the number of
// payments. On both paths the painted screen may show no non-number.
TEST_F(AnnuityScreens, TheLongestAnnuitiesAnswerAtOnce) {
  for (const annuity_cases::Longest& c : annuity_cases::longest()) {
    SCOPED_TRACE(c.in.count);
    p.app.choose("Annuities");
    annuity(c.in);
    MainWindow& m = w();
    if (c.accepted) {
      ASSERT_EQ(m.gCheck, -1) << m.gWarning;
    } else {
      expectReopened(m, 4, annuity_cases::kTooLarge);
    }
    EXPECT_FALSE(showsNonNumber(paint()));
  }
  p.app.choose("Annuities");
  // One dollar a month, 99,999,999 times, at 0% with no growth. The present and future values are
  // both n × $1. The duration is (n + 1)/2 months = 50,000,000/12 ≈ 4,166,666.67 years.
  annuity("1", "0", "12", "99999999", "0");
  RecordingContext& g = paint();
  EXPECT_EQ(shownLine(g, "Present value of this cash flow:").value, "$99,999,999.00");
  // (n + 1) / 2 payments of a month.
  EXPECT_EQ(shownLine(g, "Duration of this cash flow:").value, "4,166,666.67 years");
  // The label's years are n / 12 = 99,999,999 / 12 = 8,333,333.25.
  EXPECT_EQ(shownLine(g, "Future value of this cash flow in 8,333,333.25 years:").value, "$99,999,999.00");
}

// Values whose factors lie beyond the range of numbers, and every digit at
// the ends of the boxes' ranges.
TEST_F(AnnuityScreens, EveryValueWithinTheRangeOfNumbersIsShown) {
  // Counts the cases actually typed. Skipped cases pass silently, so the final check guards
  // against a loop that tests almost nothing.
  Int64 typed = 0;
  const auto shows = [&](const annuity_cases::Typed& in, const char* pv, const char* fvLabel, const char* fv) {
    SCOPED_TRACE(pv);
    if (!takesAll(in)) return false;
    ++typed;
    p.app.choose("Annuities");
    annuity(in);
    EXPECT_EQ(w().gCheck, -1) << w().gWarning;
    RecordingContext& g = paint();
    EXPECT_EQ(shownLine(g, "Present value of this cash flow:").value, pv);
    EXPECT_EQ(shownLine(g, fvLabel).value, fv);
    EXPECT_TRUE(std::isfinite(shown().durationYears));
    EXPECT_FALSE(showsNonNumber(g));
    return true;
  };
  for (const annuity_cases::InRange& c : annuity_cases::inRange()) shows(c.in, c.pv, c.fvLabel, c.fv);
  for (const annuity_cases::Precise& c : annuity_cases::precise()) {
    // The duration is checked only for precise cases, and only when the boxes could take their
    // texts.
    if (shows(c.in, c.pv, c.fvLabel, c.fv)) {
      EXPECT_EQ(shownLine(paint(), "Duration of this cash flow:").value, c.duration);
    }
  }
  EXPECT_GT(typed, 3);
}

// From the results screen, Table opens gWindow 5. Its heading names the frequency word ("annual"
// for one payment a year), and its columns end at 130, 280 and 430.
TEST_F(AnnuityTable, RowsAgainstAPaymentByPaymentRecursion) {
  annuity("100", "5", "1", "3", "10");
  MainWindow& m = w();
  press();  // "Table"
  EXPECT_EQ(m.gWindow, 5);
  EXPECT_EQ(m.controls.okayButton.caption, "Results");
  EXPECT_FALSE(m.controls.colorButton[0].visible);
  EXPECT_FALSE(m.controls.resultsScrollBar.visible);
  EXPECT_EQ(heading(), "The future value of a $100.00 annuity with 3 annual payments, at a 10.00% interest rate: ");
  EXPECT_EQ(m.gY(m.gFirst(5)), 24);
  EXPECT_EQ(m.gLeft(m.gFirst(5)), 20);

  RecordingContext& g = paint();
  const Int64 heads = m.gY(m.gLast(5)) + 30;
  EXPECT_EQ(textRight(*g.findText("payment")), 130);
  EXPECT_EQ(g.findText("payment")->y1, heads);
  EXPECT_EQ(g.findText("number")->y1, heads + 15);
  EXPECT_EQ(textRight(*g.findText("year")), 280);
  EXPECT_EQ(textRight(*g.findText("future")), 430);
  EXPECT_EQ(g.findText("value")->y1, heads + 15);
  // V = 1.1 V + 100 * 1.05^(i - 1).
  EXPECT_EQ(rowAt(g, rowY(1)), (Row{"1", "1", "100.00"}));
  EXPECT_EQ(rowAt(g, rowY(2)), (Row{"2", "2", "215.00"}));
  EXPECT_EQ(rowAt(g, rowY(3)), (Row{"3", "3", "346.75"}));
  // Three rows fit the page, so no scroll bar shows and no rules are drawn.
  EXPECT_EQ(rowsDrawn(g), 3);
  EXPECT_EQ(linesBelowTop(g), 0);  // no rules
  EXPECT_EQ(textRight(*g.findText("346.75")), 430);

  // One payment: payment 1, year 1, the payment itself.
  p.app.choose("Annuities");
  // A single payment at 0% with no growth has a value after payment 1 of exactly the payment,
  // 10.00.
  annuity("10", "0", "1", "1", "0");
  press();
  RecordingContext& one = paint();
  EXPECT_EQ(rowAt(one, rowY(1)), (Row{"1", "1", "10.00"}));
  EXPECT_EQ(rowsDrawn(one), 1);
}

TEST_F(AnnuityTable, MonthlyYearsAndAFrequencyWithoutAWord) {
  // The rates are effective annual rates turned into monthly factors. r = 0.4^(1/12) − 1 and the
  // monthly growth is 2.5^(1/12) ≈ 1.07935, so V2 ≈ 0.92649 × 2 + 2 × 1.07935 ≈ 4.01.
  annuity("2", "150", "12", "24", "-60");
  press();
  RecordingContext& g = paint();
  EXPECT_EQ(heading(), "The future value of a $2.00 annuity with 24 monthly payments, at a -60.00% interest rate: ");
  // Independent recursion: 2.00, 4.01, 6.05, ..., 79.68 after 24 payments.
  EXPECT_EQ(rowAt(g, rowY(1)), (Row{"1", "0.08", "2.00"}));
  EXPECT_EQ(rowAt(g, rowY(2)), (Row{"2", "0.17", "4.01"}));
  EXPECT_EQ(rowAt(g, rowY(3)), (Row{"3", "0.25", "6.05"}));
  EXPECT_EQ(rowAt(g, rowY(12)), (Row{"12", "1.00", "27.48"}));
  EXPECT_EQ(rowAt(g, rowY(24)).back(), "79.68");
  EXPECT_EQ(rowsDrawn(g), 24);

  p.app.choose("Annuities");
  annuity("50", "4", "3", "10", "9");
  press();
  // Three payments a year has no frequency word, so the heading just says "10 payments". Years
  // step by thirds: 0.33, 1.00, 3.33.
  EXPECT_EQ(heading(), "The future value of a $50.00 annuity with 10 payments, at a 9.00% interest rate: ");
  RecordingContext& thirds = paint();
  EXPECT_EQ(rowAt(thirds, rowY(1)), (Row{"1", "0.33", "50.00"}));
  EXPECT_EQ(rowAt(thirds, rowY(3)), (Row{"3", "1.00", "156.42"}));
  EXPECT_EQ(rowAt(thirds, rowY(10)), (Row{"10", "3.33", "604.09"}));
}

// A two-line heading ends 15 lower (39 instead of 24), so one row fewer fits (23). The bar's top
// is rowY(0) (heading bottom + 50) and its height shrinks by the same 15.
TEST_F(AnnuityTable, ScrollBarShowsTheRowsOfALongTable) {
  struct Case {
    const char *x, *perYear, *count, *rate;
    Int64 headingBottom, fits;
    bool scrolls;
    Int64 top, height, maximum;
  };
  // The maximum is the first row of the last page, count − fits + 1: 25 − 24 + 1 = 2, 60 − 24 + 1
  // = 37, and 60 − 23 + 1 = 38.
  const Case cases[] = {
      {"10", "12", "24", "7.25", 24, 24, false, 0, 0, 0},
      {"10", "12", "25", "7.25", 24, 24, true, 74, 365, 2},
      {"10", "12", "60", "7.25", 24, 24, true, 74, 365, 37},
      // A heading of two lines leaves room for one row less.
      {"1234567", "2", "23", "-99.99", 39, 23, false, 0, 0, 0},
      {"1234567", "2", "60", "-99.99", 39, 23, true, 89, 350, 38},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.x) + " " + c.count);
    p.app.choose("Annuities");
    annuity(c.x, "0", c.perYear, c.count, c.rate);
    press();
    MainWindow& m = w();
    ASSERT_EQ(m.gY(m.gLast(5)), c.headingBottom);
    EXPECT_EQ(m.gNumLines, c.fits);
    const ScrollBar& bar = m.controls.resultsScrollBar;
    EXPECT_EQ(bar.visible, c.scrolls);
    RecordingContext& g = paint();
    EXPECT_EQ(rowsDrawn(g), std::min<Int64>(c.fits, std::stoll(c.count)));
    EXPECT_EQ(linesBelowTop(g), c.scrolls ? 2 : 0);  // rules at the bar's top and bottom
    if (!c.scrolls) continue;
    EXPECT_EQ(bar.top, c.top);
    EXPECT_EQ(bar.height, c.height);
    EXPECT_EQ(bar.maximum, c.maximum);
    // A newly opened table shows from payment 1.
    EXPECT_EQ(bar.value, 1);
  }
  // At its maximum the bar shows the last rows, down to payment 60, whose
  // value is the future value.
  p.app.choose("Annuities");
  annuity("10", "0", "12", "60", "7.25");
  press();
  MainWindow& m = w();
  m.controls.resultsScrollBar.value = 37;
  // The change handler is called by hand, since setting the value alone goes through no event.
  ResultsScrollBar_ValueChanged(m);
  RecordingContext& g = paint();
  EXPECT_EQ(rowAt(g, rowY(1)).front(), "37");
  // Payment 60 falls at year 60/12 = 5.00, and its value matches the $716.29 future value on the
  // results screen.
  EXPECT_EQ(rowAt(g, rowY(24)), (Row{"60", "5.00", "716.29"}));
  // A value beyond the maximum shows the same last page.
  m.controls.resultsScrollBar.value = 50;
  // Here the handler isn't called. Painting alone has to keep the page at its last rows, so row 24
  // is still payment 60.
  EXPECT_EQ(rowAt(paint(), rowY(24)).front(), "60");
}

TEST_F(AnnuityTable, OnlyTheRowsShownAreComputedForTheLongestTable) {
  annuity("1", "0", "12", "99999999", "0");
  press();
  MainWindow& m = w();
  const ScrollBar& bar = m.controls.resultsScrollBar;
  ASSERT_TRUE(bar.visible);
  // With count 99,999,999, the maximum still follows count − gNumLines + 1.
  EXPECT_EQ(bar.maximum, 99999999 - m.gNumLines + 1);
  m.controls.resultsScrollBar.value = bar.maximum;
  RecordingContext& g = paint();
  EXPECT_EQ(rowsDrawn(g), m.gNumLines);
  // Year 99,999,999 / 12 = 8,333,333.25. At 0% the last value is the sum of the payments, shown
  // without the dollar sign.
  EXPECT_EQ(rowAt(g, rowY(m.gNumLines)), (Row{"99999999", "8,333,333.25", "99,999,999.00"}));
  EXPECT_FALSE(showsNonNumber(g));
}

TEST_F(AnnuityTable, TheLastRowsOfTheLongestGrowingAnnuity) {
  // The example: 99,999,999 payments a year growing 3,652.63% at
  // 2.43%; the last row is the future value.
  // Reference values: tests/oracles/annuity.py (rows(), precise())
  annuity("99999999", "3652.63", "99999999", "99999999", "2.43");
  press();
  MainWindow& m = w();
  m.controls.resultsScrollBar.value = m.controls.resultsScrollBar.maximum;
  ResultsScrollBar_ValueChanged(m);
  RecordingContext& g = paint();
  // Years round to 1.00 for both rows, as 99,999,998 / 99,999,999 ≈ 1. The values are beyond a
  // trillion, so they show in exponent form with nine significant digits.
  EXPECT_EQ(rowAt(g, rowY(m.gNumLines - 1)), (Row{"99999998", "1.00", "1.01365363e+17"}));
  EXPECT_EQ(rowAt(g, rowY(m.gNumLines)), (Row{"99999999", "1.00", "1.01365367e+17"}));
}

TEST_F(AnnuityTable, ValuesBeyondATrillionInExponentForm) {
  // Rows by the recursion V = (1 + r) V + X (1 + g)^(i-1), worked to 100
  // digits.
  annuity("1000", "3.333", "12", "99999", "7.125");
  press();
  MainWindow& m = w();
  RecordingContext& first = paint();
  // The first rows stay in plain form with thousands separators. The year column runs 1/12 = 0.08
  // and 12/12 = 1.00.
  EXPECT_EQ(rowAt(first, rowY(1)), (Row{"1", "0.08", "1,000.00"}));
  EXPECT_EQ(rowAt(first, rowY(2)), (Row{"2", "0.17", "2,008.49"}));
  EXPECT_EQ(rowAt(first, rowY(12)), (Row{"12", "1.00", "12,572.76"}));
  m.controls.resultsScrollBar.value = m.controls.resultsScrollBar.maximum;
  ResultsScrollBar_ValueChanged(m);
  RecordingContext& last = paint();
  // 99,998 / 12 ≈ 8,333.17 and 99,999 / 12 = 8,333.25. Values near 1e254 have to stay finite and
  // show in exponent form.
  EXPECT_EQ(rowAt(last, rowY(m.gNumLines - 1)), (Row{"99998", "8,333.17", "4.03526200e+254"}));
  EXPECT_EQ(rowAt(last, rowY(m.gNumLines)), (Row{"99999", "8,333.25", "4.05847280e+254"}));
  EXPECT_FALSE(showsNonNumber(last));
}

// Data keeps the field as it stood, so Okay with nothing changed shows the
// same values: the rate typed last commits as 7.125, not the 7.13 its box
// shows, and a growth box left empty stays empty. Values of the growing sum
// X / (1 + r) x (1 - q^n) / (1 - q), r = 1.07125^(1/12) - 1,
// q = 1.05^(1/12) / (1 + r), and (1 + r)^n times it, worked to 50 digits
// (at 7.13% the present value would be 269,088.31).
TEST_F(AnnuityScreens, DataThenOkayWithNothingChangedShowsTheSameValues) {
  const struct {
    const char* growth;
    Int64 lastBox;
    const char* pv;
    const char* fv;
  } cases[] = {
      {"5", 5, "$269,258.49", "$2,122,728.53"},
      {"", 2, "$151,800.28", "$1,196,733.99"},
  };
  MainWindow& m = w();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lastBox);
    p.app.choose("Annuities");
    // Boxes 1, 3 and 4 come first. The order of the last two fills decides whether box 5 or box 2
    // is the one still open for editing when Okay is pressed.
    fill({{1, "1000"}, {3, "12"}, {4, "360"}});
    if (c.lastBox == 5) {
      fill({{2, c.growth}, {5, "7.125"}});
    } else {
      fill({{5, "7.125"}, {2, c.growth}});
    }
    const std::string lastText = m.controls.editBox.text;
    // The first pass computes directly. The second pass first presses Data and checks that the
    // last box reopens with exactly its typed text, then presses Okay again, and must give
    // identical values.
    for (int pressNo = 1; pressNo <= 2; ++pressNo) {
      SCOPED_TRACE(pressNo);
      if (pressNo == 2) {
        ColorButton_Action(m, 0);
        EXPECT_EQ(m.gBoxNumber, c.lastBox);
        EXPECT_EQ(m.controls.editBox.text, lastText);
      }
      press();
      ASSERT_EQ(m.gCheck, -1) << m.gWarning;
      RecordingContext& g = paint();
      EXPECT_EQ(shownLine(g, "Present value of this cash flow:").value, c.pv);
      // The future-value label's 30 years is 360 monthly payments / 12.
      EXPECT_EQ(shownLine(g, "Future value of this cash flow in 30 years:").value, c.fv);
      EXPECT_EQ(m.gBoxVal(5), 7.125);
      // An empty growth box is kept as not entered, yet it still counts as 0 in the values.
      EXPECT_EQ(m.gBoxEntry(2), c.growth[0] == '\0' ? 0 : 1);
    }
  }
}

// Results, Table and Data must keep the entries through every switch.
TEST_F(AnnuityTable, ResultsTableResultsAndDataKeepEveryValue) {
  annuity("10", "0", "12", "60", "7.25");
  MainWindow& m = w();
  press();  // "Table"
  const Int64 headingAt = m.gFirst(5);
  m.controls.resultsScrollBar.value = 5;
  press();  // "Results"
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_EQ(m.controls.okayButton.caption, "Table");
  EXPECT_FALSE(m.controls.resultsScrollBar.visible);
  EXPECT_TRUE(m.controls.colorButton[0].visible);
  EXPECT_TRUE(paint().hasText("$716.29"));
  press();  // "Table" again: the heading at the same place, the first row first
  // Reopening the table reuses the same heading block and starts again at row 1, even though the
  // bar was moved to 5 before leaving.
  EXPECT_EQ(m.gFirst(5), headingAt);
  EXPECT_EQ(m.controls.resultsScrollBar.value, 1);
  press();

  // Data returns to the entry screen with the editor on box 5, which was typed last (2 below its
  // top), and gPrint stays 1.
  ColorButton_Action(m, 0);  // "Data"
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_EQ(m.gBoxShow, 1);
  EXPECT_EQ(m.controls.okayButton.caption, "Okay");
  EXPECT_FALSE(m.controls.colorButton[0].visible);
  EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
  EXPECT_EQ(m.controls.editBox.top, m.gBoxTop(5) + 2);
  EXPECT_EQ(m.controls.editBox.text, "7.25");
  EXPECT_EQ(m.gPrint, 1);
  const double kept[5] = {10, 0, 12, 60, 7.25};
  for (Int64 i = 1; i <= 5; ++i) {
    EXPECT_EQ(m.gBoxEntry(i), 1) << i;
    EXPECT_EQ(m.gBoxVal(i), kept[i - 1]) << i;
  }
  RecordingContext& g = paint();
  EXPECT_EQ(boxFrames(g), 5);
  EXPECT_TRUE(g.hasText("7.25"));
  // The Data button does nothing away from the results.
  ColorButton_Action(m, 0);
  EXPECT_EQ(m.gWindow, 1);
  press();
  EXPECT_EQ(m.gWindow, 2);
}

// Help followed by Okay returns to the screen it was opened from, on each of the three screens.
TEST_F(AnnuityTable, HelpRoundTripsOnEveryScreen) {
  MainWindow& m = w();
  fill({{1, "10"}});
  p.app.choose("WindowHelp");
  press();
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_TRUE(m.controls.editBox.visible);
  EXPECT_EQ(boxFrames(paint()), 5);

  fill({{3, "12"}, {4, "60"}, {5, "7.25"}});
  press();
  p.app.choose("WindowHelp");
  press();
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_EQ(m.controls.okayButton.caption, "Table");
  EXPECT_TRUE(m.controls.colorButton[0].visible);
  EXPECT_TRUE(paint().hasText("$716.29"));

  press();
  // The value is set without calling the handler. After Help, the table reopens with the bar at 7,
  // so its first row is payment 7.
  m.controls.resultsScrollBar.value = 7;
  p.app.choose("WindowHelp");
  EXPECT_FALSE(m.controls.resultsScrollBar.visible);
  press();
  EXPECT_EQ(m.gWindow, 5);
  EXPECT_TRUE(m.controls.resultsScrollBar.visible);
  EXPECT_EQ(m.controls.resultsScrollBar.value, 7);
  EXPECT_EQ(rowAt(paint(), rowY(1)).front(), "7");
}

// Printed results right-align values at 490 instead of the screen's 610. They leave out the Table
// advice but keep the duration note's last line, and painting the screen still shows the advice.
TEST_F(AnnuityTable, PrintedResultsLeaveOutTheAdviceAndTheTableKeepsItsRows) {
  annuity("10", "0", "12", "60", "7.25");
  MainWindow& m = w();
  RecordingContext& page = print();
  const ShownLine pv = shownLine(page, "Present value of this cash flow:");
  EXPECT_EQ(pv.value, "$504.78");
  EXPECT_EQ(pv.valueRight, 490);
  EXPECT_EQ(shownLine(page, "Total number of payments:").valueRight, 490);
  EXPECT_EQ(pv.labelX, 30);
  EXPECT_FALSE(page.hasText(m.gMsg(m.gFirst(3))));
  EXPECT_TRUE(page.hasText(m.gDurMsg(m.gDurLast)));
  EXPECT_TRUE(paint().hasText(m.gMsg(m.gFirst(3))));

  press();
  // A printed table starts at the bar's value (row 10) and fills gNumLines rows. It draws both
  // rules and uses size 9 for the heads.
  m.controls.resultsScrollBar.value = 10;
  RecordingContext& table = print();
  EXPECT_EQ(rowsDrawn(table), m.gNumLines);
  EXPECT_EQ(rowAt(table, rowY(1)).front(), "10");
  EXPECT_EQ(linesBelowTop(table), 2);
  EXPECT_EQ(table.findText("payment")->size, 9);
}

}  // namespace
