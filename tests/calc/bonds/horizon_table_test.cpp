// The Reinvest step and the horizon table: the rate's checks and warnings,
// the table's rows against independently computed values, its scroll bar,
// the way back, a table of very many coupons, and the printed table.

#include <string>
#include <vector>

#include "calc/bonds/reinvestment.h"
#include "flow/table_scroll.h"
#include "bond_screen_fixture.h"

namespace {

class HorizonTable : public BondScreens {
 protected:
  // The worked example: 20 semi-annual coupons of 5, maturation value 100,
  // bought at 77.70.
  HorizonTable() { yieldBond("2", "20", "5", "100", "77.70"); }

  void reinvest(const std::string& rate) {
    type(rate);
    press();
  }
  // A new bond with its price solved, then its table at `rate`.
  MainWindow& tableOfPricedBond(const char* m, const char* n, const char* c, const char* f, const char* yield,
                                const std::string& rate) {
    p.app.choose("Bonds");
    priceBond(m, n, c, f, yield);
    EXPECT_EQ(w().gCheck, -1) << w().gWarning;
    reinvest(rate);
    EXPECT_EQ(w().gWindow, 5) << w().gWarning;
    return w();
  }
  // The five cells drawn on baseline y, left to right.
  std::vector<std::string> rowAt(const RecordingContext& g, Int64 y) const {
    std::vector<std::string> cells;
    for (const DrawOp& op : g.ops) {
      if (op.kind == DrawOp::Text && op.y1 == y) cells.push_back(op.text);
    }
    return cells;
  }
  // Coupons 1..t of the state's bond reinvested at its rate, at date t.
  double futureValue(Int64 t) {
    const BondsState& s = state();
    return horizonRow(s.bond.terms, s.bond.price, s.reinvestPercent, t).futureValue.value_or(0);
  }
  // Baseline of the t-th row shown.
  Int64 rowY(Int64 shown) { return w().gY(w().gLast(5)) + 50 + 15 * shown; }
  // The rules drawn under the top rule of the window.
  std::vector<Int64> rules(const RecordingContext& g) const {
    std::vector<Int64> ys;
    for (const DrawOp& op : g.ops) {
      if (op.kind == DrawOp::Line && op.y1 > 0) ys.push_back(op.y1);
    }
    return ys;
  }
  // Where the rate's warning goes: under block 3, which follows the
  // duration note.
  Int64 adviceBottom() {
    const MainWindow& m = w();
    return m.gY(m.gLast(2)) + 185 + 15 * m.gDurLast + 30 + 15 * (m.gLast(3) - m.gFirst(3));
  }
};

using Row = std::vector<std::string>;

TEST_F(HorizonTable, WorkedExampleRows) {
  MainWindow& m = w();
  ASSERT_EQ(m.gCheck, -1);
  reinvest("8.25");
  EXPECT_EQ(m.gCheck, -1);
  EXPECT_EQ(m.gWindow, 5);
  EXPECT_DOUBLE_EQ(state().reinvestPercent, 8.25);
  EXPECT_EQ(m.controls.okayButton.caption, "Results");
  EXPECT_FALSE(m.controls.colorButton[0].visible);
  EXPECT_FALSE(m.controls.editBox.visible);
  EXPECT_FALSE(m.controls.resultsScrollBar.visible);  // 20 rows fit
  EXPECT_EQ(m.gNumLines, 23);
  EXPECT_NEAR(futureValue(20), 150.84, 0.005);  // all coupons, at maturity

  std::string heading;
  for (Int64 i = m.gFirst(5); i <= m.gLast(5); ++i) heading += m.gMsg(i);
  EXPECT_EQ(heading,
            "The future value of a $77.70 bond with 20 semi-annual coupons and a $100.00 maturation value, at a "
            "8.25% future interest rate: ");
  EXPECT_EQ(m.gFirst(5), m.gLast(3) + 1);
  EXPECT_EQ(m.gY(m.gFirst(5)), 24);
  EXPECT_EQ(m.gLeft(m.gFirst(5)), 10);

  RecordingContext& g = paint();
  const Int64 headY = m.gY(m.gLast(5)) + 30;
  EXPECT_EQ(g.findText("coupon")->y1, headY);
  EXPECT_EQ(g.findText("number")->y1, headY + 15);
  EXPECT_EQ(g.findText("realized rate")->x1, 70 + 420 + (90 - 13 * 6) / 2);
  EXPECT_EQ(rowAt(g, rowY(1)), (Row{"1", "5.00", "111.37", "116.37", "99.54"}));
  EXPECT_EQ(rowAt(g, rowY(2)), (Row{"2", "10.21", "110.97", "121.17", "49.76"}));
  EXPECT_EQ(rowAt(g, rowY(20)), (Row{"20", "150.84", "100.00", "250.84", "12.07"}));
  EXPECT_TRUE(rowAt(g, rowY(21)).empty());
  EXPECT_TRUE(rules(g).empty());
  // Cells: the number centred in its column, amounts right-aligned.
  const DrawOp* one = g.findText("116.37");
  EXPECT_EQ(textRight(*one), 70 + 389);
  const DrawOp* rowNumber = g.findText("20");
  EXPECT_EQ(rowNumber->x1, 70 + (59 - 12) / 2 + 1);  // Round((70 + 129 - 12) / 2)
}

TEST_F(HorizonTable, HeadingWritesTheDollarSignBeforeANegativeAmount) {
  // Three coupons of 10 a year, 9 in all, -100 at maturity, at 6%: -$2.05 on
  // the results screen, "$-2.05" in the table's heading.
  p.app.choose("Bonds");
  priceBond("3", "9", "10", "-100", "6");
  MainWindow& m = w();
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  EXPECT_EQ(shownLine(paint(), "Price of bond:").value, "-$2.05");
  reinvest("5");
  ASSERT_EQ(m.gWindow, 5);
  std::string heading;
  for (Int64 i = m.gFirst(5); i <= m.gLast(5); ++i) heading += m.gMsg(i);
  EXPECT_EQ(heading,
            "The future value of a $-2.05 bond with 9 coupons and a $-100.00 maturation value, at a 5.00% future "
            "interest rate: ");
}

TEST_F(HorizonTable, RateOfZeroAddsUpTheCoupons) {
  MainWindow& m = w();
  reinvest("");  // an empty field reads as 0
  ASSERT_EQ(m.gWindow, 5);
  EXPECT_EQ(state().reinvestPercent, 0);
  RecordingContext& g = paint();
  // FV(t) = 5t, P(t) = 100 + 5(20 - t); realized rate on 77.70.
  EXPECT_EQ(rowAt(g, rowY(1)), (Row{"1", "5.00", "195.00", "200.00", "314.80"}));
  EXPECT_EQ(rowAt(g, rowY(20)), (Row{"20", "100.00", "100.00", "200.00", "9.68"}));

  press();  // back to the results: the rate offered again
  EXPECT_EQ(m.controls.editBox.text, "0");
}

TEST_F(HorizonTable, CouponsSummingToAHalfCentRoundUp) {
  // 2.401 a coupon reinvested at 0%: 5 coupons are exactly 12.005 and 115
  // are exactly 276.115, both a little less in binary.
  MainWindow& m = tableOfPricedBond("2", "120", "2.401", "500", "13.49", "0");
  EXPECT_EQ(rowAt(paint(), rowY(5)).at(1), "12.01");
  // Rows 98 to 120 on the last page.
  m.controls.resultsScrollBar.value = 98;
  ResultsScrollBar_ValueChanged(m);
  const Row last = rowAt(paint(), rowY(115 - 97));
  EXPECT_EQ(last.at(0), "115");
  EXPECT_EQ(last.at(1), "276.12");
}

TEST_F(HorizonTable, RefusedRatesRightAfterTheResults) {
  struct Case {
    const char* typed;
    const char* shownBack;
    const char* warning;
  };
  const char* const below = "Please choose a future interest rate that is larger than -100%.";
  const Case cases[] = {
      {"-100", "-100", below},
      {"-99.999", "-100", below},
      {"-250%", "-250", below},
      // A text that is no rate the field takes stays as typed.
      {"1e999", "1e999", "This box takes numbers from -9,999,999 to 99,999,999."},
      {"-1e7", "-1e7", "This box takes numbers from -9,999,999 to 99,999,999."},
      {"-9999999", "-9999999", below},
      {"1e-8", "1e-8", "This box takes at most 8 digits."},
      {"abc", "abc", "This box takes one number, such as 20.75."},
      {"8,25", "8,25", "Write 8.25, not 8,25: a comma only separates thousands."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    p.app.choose("Bonds");
    yieldBond("2", "20", "5", "100", "77.70");
    MainWindow& m = w();
    ASSERT_EQ(m.gWindow, 2);
    // No paint between the accepted Okay and this press.
    p.host.rects.clear();
    reinvest(c.typed);
    EXPECT_EQ(m.gCheck, 6);
    EXPECT_EQ(m.gWarning, c.warning);
    EXPECT_EQ(m.gWindow, 2);
    EXPECT_EQ(m.controls.okayButton.caption, "Reinvest");
    EXPECT_EQ(m.controls.editBox.text, c.shownBack);
    EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
    EXPECT_EQ(m.controls.editBox.top, adviceBottom() + 15);
    ASSERT_EQ(p.host.rects.size(), 1u);
    EXPECT_EQ(p.host.rects[0].y, adviceBottom() + 40);
    EXPECT_EQ(p.host.rects[0].h, 25);

    const DrawOp* shown = paint().findText(c.warning);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->y1, adviceBottom() + 60);
    EXPECT_EQ(shown->color, ResultHighlightColor);
  }
  // -99.994 rounds to -99.99, which is accepted.
  reinvest("-99.994");
  EXPECT_EQ(w().gCheck, -1);
  EXPECT_DOUBLE_EQ(state().reinvestPercent, -99.99);
  EXPECT_EQ(w().gWindow, 5);
}

TEST_F(HorizonTable, DataButtonAfterARefusedRateLeavesNoWarning) {
  MainWindow& m = w();
  reinvest("-100");
  ASSERT_EQ(m.gCheck, 6);
  ColorButton_Action(m, 0);
  EXPECT_EQ(m.gCheck, -1);
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_EQ(m.controls.editBox.top, m.gBoxTop(m.gBoxNumber) + 2);
  EXPECT_FALSE(paint().hasText("Please choose a future interest rate that is larger than -100%."));
  // The refused rate is offered on the next visit to the results.
  press();
  EXPECT_EQ(m.controls.editBox.text, "-100");
}

TEST_F(HorizonTable, ResultsAndReinvestAgain) {
  MainWindow& m = w();
  reinvest("8.25");
  const Int64 headingAt = m.gFirst(5);
  press();  // "Results"
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_EQ(m.controls.okayButton.caption, "Reinvest");
  EXPECT_TRUE(m.controls.colorButton[0].visible);
  EXPECT_FALSE(m.controls.resultsScrollBar.visible);
  EXPECT_EQ(m.controls.editBox.text, "8.25");
  EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
  EXPECT_EQ(m.controls.editBox.top, adviceBottom() + 15);
  EXPECT_TRUE(paint().hasText("$77.70"));

  reinvest("10");
  EXPECT_EQ(m.gWindow, 5);
  EXPECT_EQ(m.gFirst(5), headingAt);
  EXPECT_NE(m.gMsg(m.gLast(5)).find("10.00% future interest rate:"), std::string::npos);
}

TEST_F(HorizonTable, ScrollBarChoosesTheRowsOfALongTable) {
  p.app.choose("Bonds");
  yieldBond("2", "60", "5", "100", "77.70");
  MainWindow& m = w();
  ASSERT_EQ(m.gCheck, -1);
  reinvest("8.25");
  const ScrollBar& bar = m.controls.resultsScrollBar;
  ASSERT_TRUE(bar.visible);
  EXPECT_EQ(m.gY(m.gLast(5)), 39);
  EXPECT_EQ(m.gNumLines, 23);
  EXPECT_EQ(bar.top, 89);
  EXPECT_EQ(bar.height, 350);
  EXPECT_EQ(bar.maximum, 38);
  EXPECT_EQ(bar.value, 1);

  RecordingContext& g = paint();
  EXPECT_EQ(rules(g), (std::vector<Int64>{89, 439}));
  EXPECT_EQ(rowAt(g, 104), (Row{"1", "5.00", "119.26", "124.26", "119.84"}));
  EXPECT_EQ(rowAt(g, 434), (Row{"23", "185.91", "116.46", "302.37", "12.17"}));

  struct Move {
    Int64 value;
    Int64 firstRow;
  };
  const Move moves[] = {{38, 38}, {60, 38}, {2, 2}};
  for (const Move& mv : moves) {
    m.controls.resultsScrollBar.value = mv.value;
    const int before = p.host.refreshes;
    ResultsScrollBar_ValueChanged(m);
    EXPECT_EQ(p.host.refreshes, before + 1);
    RecordingContext& s = paint();
    EXPECT_EQ(rowAt(s, 104).front(), std::to_string(mv.firstRow)) << mv.value;
  }
  m.controls.resultsScrollBar.value = 38;
  RecordingContext& end = paint();
  EXPECT_EQ(rowAt(end, 104), (Row{"38", "441.95", "112.49", "554.45", "10.61"}));
  EXPECT_EQ(rowAt(end, 434), (Row{"60", "1,249.19", "100.00", "1,349.19", "9.74"}));

  press();  // "Results" hides the bar; Reinvest starts it again at row 1
  EXPECT_FALSE(bar.visible);
  reinvest("8.25");
  EXPECT_TRUE(bar.visible);
  EXPECT_EQ(bar.value, 1);
}

TEST_F(HorizonTable, RealizedRateWithoutARealValueShowsADash) {
  // A negative coupon: the totals turn negative against a positive price.
  p.app.choose("Bonds");
  priceBond("1", "5", "-10", "100", "5");
  ASSERT_EQ(w().gCheck, -1);
  EXPECT_DOUBLE_EQ(state().bond.price, 35.06);
  reinvest("50");
  RecordingContext& g = paint();
  EXPECT_EQ(rowAt(g, rowY(1)), (Row{"1", "-10.00", "3.70", "-6.30", "-"}));
  EXPECT_EQ(rowAt(g, rowY(5)), (Row{"5", "-131.88", "100.00", "-31.88", "-"}));
}

TEST_F(HorizonTable, LargeValuesAreShownInExponentFormInsideTheirColumns) {
  // 50 annual coupons of 100 and 1000 at maturity, priced at 10%: $1,000.00.
  // At 300% the coupons grow to 100 (4^50 - 1) / 3 = 4.2255020008e31.
  MainWindow& m = tableOfPricedBond("1", "50", "100", "1000", "10", "300");
  EXPECT_NEAR(futureValue(50), 4.225502000760765e31, 1e-12 * 4.225502000760765e31);
  m.controls.resultsScrollBar.value = m.controls.resultsScrollBar.maximum;
  RecordingContext& g = paint();
  EXPECT_EQ(rowAt(g, rowY(m.gNumLines)), (Row{"50", "4.22550200e+31", "1,000.00", "4.22550200e+31", "273.70"}));

  // Exponent forms with a sign and three exponent digits, at both ends of
  // long tables, stay inside their cells (60..169, 170..279, 280..389,
  // 390..499 from the table's left edge).
  const BondTerms huge[] = {{1, 50, -99999999, 0}, {1, 51, 99999999, 99999999}};
  const Int64 cellEdges[] = {60, 170, 280, 390, 500};
  Int64 cellsChecked = 0;
  bool longestSeen = false;  // "-d.dddddddde+ddd"
  for (const BondTerms& b : huge) {
    state().bond.terms = b;
    state().reinvestPercent = 99999999;
    for (const Int64 scroll : {Int64{1}, b.coupons}) {
      m.controls.resultsScrollBar.value = scroll;
      RecordingContext& s = paint();
      for (Int64 shown = 1; shown <= m.gNumLines; ++shown) {
        std::vector<const DrawOp*> cells;
        for (const DrawOp& op : s.ops)
          if (op.kind == DrawOp::Text && op.y1 == rowY(shown)) cells.push_back(&op);
        ASSERT_EQ(cells.size(), 5u);
        for (std::size_t c = 1; c < 5; ++c) {
          SCOPED_TRACE(cells[c]->text);
          EXPECT_GE(cells[c]->x1, 70 + cellEdges[c - 1]);
          EXPECT_LE(textRight(*cells[c]), 70 + cellEdges[c] - 1);
          ++cellsChecked;
          longestSeen = longestSeen || (cells[c]->text.size() == 16 && cells[c]->text[0] == '-');
        }
      }
    }
  }
  EXPECT_EQ(cellsChecked, 4 * 4 * m.gNumLines);
  EXPECT_TRUE(longestSeen);
}

TEST_F(HorizonTable, VeryManyCouponsComputeOnlyTheRowsShown) {
  MainWindow& m = w();
  // The bond the table follows, as valueBond would give it for 99,999,999
  // monthly coupons of $1 bought at $100.
  BondValuation& bond = state().bond;
  bond.terms = BondTerms{12, 99999999, 1, 100};
  bond.price = 100;
  bond.periodWord = "monthly ";
  reinvest("0.01");  // the coupons grown over that many months pass the range of numbers
  EXPECT_EQ(m.gCheck, 6);
  EXPECT_EQ(m.gWarning, "Please choose a smaller future interest rate.");
  reinvest("0");
  ASSERT_EQ(m.gWindow, 5);
  EXPECT_DOUBLE_EQ(futureValue(99999999), 99999999.0);
  ASSERT_TRUE(m.controls.resultsScrollBar.visible);
  EXPECT_EQ(m.controls.resultsScrollBar.maximum, 99999999 - m.gNumLines + 1);

  // One paint draws only the rows it shows: the last page of the table.
  m.controls.resultsScrollBar.value = m.controls.resultsScrollBar.maximum;
  RecordingContext& g = paint();
  Int64 rowsDrawn = 0;
  for (Int64 shown = 1; shown <= m.gNumLines + 1; ++shown) rowsDrawn += rowAt(g, rowY(shown)).empty() ? 0 : 1;
  EXPECT_EQ(rowsDrawn, m.gNumLines);
  EXPECT_EQ(rowAt(g, rowY(1)).at(0), std::to_string(99999999 - m.gNumLines + 1));
  EXPECT_EQ(rowAt(g, rowY(m.gNumLines)), (Row{"99999999", "99,999,999.00", "100.00", "100,000,099.00", "0.00"}));
}

TEST_F(HorizonTable, PrintedTableMovesTheColumnsLeft) {
  MainWindow& m = w();
  reinvest("8.25");
  RecordingContext& page = print();
  EXPECT_EQ(m.gPrinting, 0);
  // Back on the window, the columns stand where they stood.
  EXPECT_EQ(paint().findText("realized rate")->x1, 70 + 420 + (90 - 13 * 6) / 2);
  const DrawOp* heading = page.findText(m.gMsg(m.gFirst(5)));
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->x1, 10);  // the heading stays
  EXPECT_EQ(heading->size, 9);
  // X = 70 - 75 = -5 on paper; "coupon" (27 pixels at 9 points) centred in -5..54.
  EXPECT_EQ(page.findText("coupon")->x1, 11);
  const DrawOp* cell = page.findText("116.37");
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(textRight(*cell), -5 + 389);
  EXPECT_EQ(cell->y1, rowY(1));
}

}  // namespace
