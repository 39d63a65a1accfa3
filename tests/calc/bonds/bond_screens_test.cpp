// The Bonds entry and results screens driven from the menu: set-up, refused
// entries, results with the solved value highlighted, the price/yield radio
// swap, the Data button and the printed layouts.

#include <string>

#include "bond_screen_fixture.h"

namespace {

const char* const kNoteLine1Start = "(An asset's duration";

// On this screen gMinY is 20 pixels below the baseline of block 1's last line. The six boxes sit
// at x 540, 30 pixels apart. Only box 6 starts hidden, because the price is the solved value.
TEST_F(BondScreens, EntryScreenHasSixBoxesWithThePriceSolved) {
  MainWindow& m = w();
  EXPECT_EQ(m.gProgram, 15);
  EXPECT_EQ(m.controls.window.title, "Bonds");
  EXPECT_EQ(m.gMinY, m.gY(m.gLast(1)) + 20);
  EXPECT_EQ(m.graphModule.gNumBoxes, 6);
  for (Int64 i = 1; i <= 6; ++i) {
    EXPECT_EQ(m.gBoxLeft(i), 540);
    EXPECT_EQ(m.gBoxTop(i), m.gMinY + 30 * (i - 1));
    EXPECT_EQ(m.gBoxVisible(i), i == 6 ? 0 : 1);
  }
  // gChoice 2 goes with radio button 1 (the price) checked. Button 0 is the yield. The buttons
  // stand 120 and 150 below gMinY, level with boxes 5 and 6.
  EXPECT_EQ(m.gChoice, 2);
  const Control& yieldButton = m.controls.choiceButton[0];
  const Control& priceButton = m.controls.choiceButton[1];
  EXPECT_TRUE(yieldButton.visible && priceButton.visible);
  EXPECT_FALSE(yieldButton.value);
  EXPECT_TRUE(priceButton.value);
  EXPECT_EQ(yieldButton.left, 30);
  EXPECT_EQ(yieldButton.top, m.gMinY + 120);
  EXPECT_EQ(priceButton.top, m.gMinY + 150);
  // The field starts on box 1 and takes at most 8 characters.
  EXPECT_EQ(m.gBoxNumber, 1);
  EXPECT_EQ(m.controls.editBox.limitText, 8);
  EXPECT_TRUE(m.controls.editBox.visible);

  RecordingContext& g = paint();
  // This is gMinY + 10, so each prompt's baseline falls 10 pixels below the top of its box, one
  // prompt every 30 pixels.
  const Int64 y0 = m.gY(m.gLast(1)) + 30;
  const std::pair<const char*, Int64> prompts[] = {
      {"Number of coupons per year (if semi-annual, enter 2):", y0},
      {"Total number of coupons (if 20 semi-annual coupons, enter 20):", y0 + 30},
      {"Size of periodic coupons (if $50 every six months, enter 50):", y0 + 60},
      {"Maturation value of bond (if $1000, enter 1000):", y0 + 90},
  };
  for (const auto& [text, y] : prompts) {
    const DrawOp* op = g.findText(text);
    ASSERT_NE(op, nullptr) << text;
    EXPECT_EQ(op->x1, 30);
    EXPECT_EQ(op->y1, y);
  }
  // The last two prompts label the radio buttons. They are indented to x 60 and sit 12 pixels
  // below each button's top.
  const DrawOp* yieldLabel = g.findText("Annual yield to maturity (if 14.25%, enter 14.25):");
  const DrawOp* priceLabel = g.findText("Price of bond (if $986.75, enter 986.75):");
  ASSERT_TRUE(yieldLabel && priceLabel);
  EXPECT_EQ(yieldLabel->x1, 60);
  EXPECT_EQ(yieldLabel->y1, m.gMinY + 132);
  EXPECT_EQ(priceLabel->y1, m.gMinY + 162);
  Int64 frames = 0;
  // Each visible box draws one rectangle frame, so counting Rect operations counts the boxes.
  for (const DrawOp& op : g.ops) frames += op.kind == DrawOp::Rect ? 1 : 0;
  EXPECT_EQ(frames, 5);  // box 6 hidden
}

TEST_F(BondScreens, RefusedEntriesReopenTheBoxUnderTheirWarning) {
  struct Case {
    bool yieldSolved;
    const char *m, *n, *c, *f, *last;  // box 5 (yield) or box 6 (price)
    Int64 box;
    const char* warning;
  };
  // Each row gives the box the field reopens on. A zero coupon with a zero maturation value
  // reopens box 3. Yields of 50% over 171 annual coupons and -50% over 100 coupons are refused,
  // even though they are above -100%. A price of .5 with the yield solved also reopens box 3, not
  // box 6.
  const Case cases[] = {
      {false, "0", "20", "50", "1000", "10", 1, "Please choose a positive value for the number of coupons per year."},
      {false, "2.5", "20", "50", "1000", "10", 1, "The number of coupons per year must be an integer (whole) number."},
      {false, "2", "0", "50", "1000", "10", 2, "Please choose a positive value for the total number of coupons."},
      {false, "2", "20.5", "50", "1000", "10", 2, "The total number of coupons must be an integer (whole) number."},
      {false, "2", "20", "0", "0", "10", 3, "Please choose a postive value for either the coupons or maturation value."},
      {false, "2", "20", "50", "1000", "-100", 5, "Please choose a yield to maturity that is larger than -100%."},
      {false, "1", "171", "10", "100", "50", 5, "Please choose a smaller interest rate."},
      {false, "1", "100", "10", "100", "-50", 5, "Please choose a larger yield to maturity."},
      {true, "2", "20", "50", "1000", "0", 6, "The bond's price must be a positive number."},
      {true, "1", "10", "100", "1000", ".5", 3, "The yield to maturity is larger than 10,000%!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    // Choosing Bonds afresh for each case keeps one case's values and refusal out of the next.
    p.app.choose("Bonds");
    MainWindow& m = w();
    if (c.yieldSolved) {
      yieldBond(c.m, c.n, c.c, c.f, c.last);
    } else {
      priceBond(c.m, c.n, c.c, c.f, c.last);
    }
    expectEntryRefused(c.box, c.warning, m.gY(m.gLast(1)) + 205, m.gY(m.gLast(1)) + 220);
    // gPrint becomes 1 once results are shown, and stays 0 after a refusal.
    EXPECT_EQ(m.gPrint, 0);
  }
}

TEST_F(BondScreens, PriceSolvedResultsHighlightThePrice) {
  // The yield per half year is 7.125%, so 20 coupons of 50 plus 1,000 at maturity price to 777.05.
  priceBond("2", "20", "50", "1000", "14.25");
  MainWindow& m = w();
  // A gCheck of -1 marks the press as accepted. The solved price goes into box 6 and is marked
  // entered. Window 2, the results screen, swaps Okay for Reinvest and shows the Data colour
  // button.
  ASSERT_EQ(m.gCheck, -1);
  EXPECT_DOUBLE_EQ(m.gBoxVal(6), 777.05);
  EXPECT_EQ(m.gBoxEntry(6), 1);
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_EQ(m.gBoxShow, 0);
  EXPECT_EQ(m.controls.okayButton.caption, "Reinvest");
  EXPECT_TRUE(m.controls.colorButton[0].visible);
  EXPECT_FALSE(m.controls.choiceButton[0].visible || m.controls.choiceButton[1].visible);
  EXPECT_EQ(m.gPrint, 1);
  EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
  EXPECT_EQ(m.controls.editBox.text, "0");  // the shared reinvestment rate, still 0

  RecordingContext& g = paint();
  EXPECT_EQ(g.findText("A bond (or other constant cash flow plus a lump-sum at maturity) has several numerical ")->y1,
            32);
  struct Expected {
    const char* label;
    const char* value;
    bool highlighted;
  };
  const Expected lines[] = {
      {"Number of coupons per year:", "2", false},
      {"Total number of semi-annual coupons:", "20", false},
      {"Size of semi-annual coupons:", "$50.00", false},
      {"Maturation value of bond:", "$1,000.00", false},
      {"Annual yield to maturity:", "14.25%", false},
      {"Price of bond:", "$777.05", true},
      {"Duration of this bond:", "6.04 years", false},
  };
  // Result lines start 30 below block 2's last line and step 25 pixels. Labels are at x 30 and
  // values are right-aligned to 610. Only the solved line, label and value alike, takes
  // ResultHighlightColor.
  const Int64 y1 = m.gY(m.gLast(2)) + 30;
  for (std::size_t k = 0; k < std::size(lines); ++k) {
    const ShownLine s = shownLine(g, lines[k].label);
    SCOPED_TRACE(lines[k].label);
    ASSERT_TRUE(s.found);
    EXPECT_EQ(s.value, lines[k].value);
    EXPECT_EQ(s.y, y1 + 25 * static_cast<Int64>(k));
    EXPECT_EQ(s.labelX, 30);
    EXPECT_EQ(s.valueRight, 610);
    const Rgb colour = lines[k].highlighted ? ResultHighlightColor : kBlack;
    EXPECT_EQ(s.labelColor, colour);
    EXPECT_EQ(s.valueColor, colour);
  }

  // The duration note 20 pixels under the duration, the advice 30 under the
  // note in the highlight colour, then the rate prompt with the field.
  Int64 noteY = 0;
  // The loop keeps overwriting noteY, so a later text with the same prefix would win. The expected
  // 170 is the duration line at y1 + 6 × 25 = 150, plus 20.
  for (const DrawOp& op : g.ops) {
    if (op.kind == DrawOp::Text && op.text.rfind(kNoteLine1Start, 0) == 0) noteY = op.y1;
  }
  EXPECT_EQ(noteY, y1 + 170);
  // The note has gDurLast lines, 15 pixels apart. The advice text is block 3's first message, 30
  // below the note's last line.
  const Int64 lastNoteY = y1 + 170 + 15 * (m.gDurLast - 1);
  const DrawOp* advice = g.findText(m.gMsg(m.gFirst(3)));
  ASSERT_NE(advice, nullptr);
  EXPECT_EQ(advice->y1, lastNoteY + 30);
  EXPECT_EQ(advice->color, ResultHighlightColor);
  // y3 is the baseline of block 3's last line. The two rate prompt lines follow 15 and 30 below
  // it, and the field's top lines up with the first prompt line.
  const Int64 y3 = lastNoteY + 30 + 15 * (m.gLast(3) - m.gFirst(3));
  const DrawOp* prompt1 = g.findText("Future annual interest rate earned on reinvested");
  const DrawOp* prompt2 = g.findText("coupons and used to price this bond (if 8.25%, enter 8.25):");
  ASSERT_TRUE(prompt1 && prompt2);
  EXPECT_EQ(prompt1->y1, y3 + 15);
  EXPECT_EQ(prompt2->y1, y3 + 30);
  EXPECT_EQ(prompt2->color, kBlack);
  EXPECT_EQ(m.controls.editBox.top, y3 + 15);
  EXPECT_EQ(m.controls.editBox.left, 542);
  EXPECT_FALSE(g.hasText("0.00%"));  // the rate is printed only on paper
}

TEST_F(BondScreens, YieldSolvedResultsHighlightTheYield) {
  // A price of 986.75 solves to 10.214582% a year, or about 5.1073% each half year, and is shown
  // rounded as 10.21%.
  yieldBond("2", "20", "50", "1000", "986.75");
  MainWindow& m = w();
  ASSERT_EQ(m.gCheck, -1);
  EXPECT_NEAR(m.gBoxVal(5), 10.214582, 1e-5);
  RecordingContext& g = paint();
  const ShownLine yield = shownLine(g, "Annual yield to maturity:");
  EXPECT_EQ(yield.value, "10.21%");
  EXPECT_EQ(yield.valueColor, ResultHighlightColor);
  EXPECT_EQ(yield.labelColor, ResultHighlightColor);
  const ShownLine price = shownLine(g, "Price of bond:");
  EXPECT_EQ(price.value, "$986.75");
  EXPECT_EQ(price.valueColor, kBlack);
  EXPECT_EQ(shownLine(g, "Duration of this bond:").value, "6.52 years");
}

TEST_F(BondScreens, PeriodWordsAndNegativeAmounts) {
  struct Case {
    const char *m, *n, *c, *f, *yield;
    const char *countLabel, *couponLabel, *coupon, *face, *price, *duration;
  };
  // The word in the labels follows m: 1 gives annual, 4 quarterly and 12 monthly, while 3 gives no
  // word at all. A negative amount shows its minus sign before the dollar sign.
  const Case cases[] = {
      {"1", "10", "-20", "100", "10", "Total number of annual coupons:", "Size of annual coupons:", "-$20.00",
       "$100.00", "-$84.34", "2.31 years"},
      {"3", "9", "10", "-100", "6", "Total number of coupons:", "Size of coupons:", "$10.00", "-$100.00", "-$2.05",
       "57.84 years"},
      {"4", "8", "10", "100", "8", "Total number of quarterly coupons:", "Size of quarterly coupons:", "$10.00",
       "$100.00", "$158.60", "1.58 years"},
      {"12", "12", "1", "100", "12", "Total number of monthly coupons:", "Size of monthly coupons:", "$1.00",
       "$100.00", "$100.00", "0.95 years"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.countLabel);
    p.app.choose("Bonds");
    priceBond(c.m, c.n, c.c, c.f, c.yield);
    ASSERT_EQ(w().gCheck, -1) << w().gWarning;
    RecordingContext& g = paint();
    EXPECT_EQ(shownLine(g, c.countLabel).value, c.n);
    EXPECT_EQ(shownLine(g, c.couponLabel).value, c.coupon);
    EXPECT_EQ(shownLine(g, "Maturation value of bond:").value, c.face);
    EXPECT_EQ(shownLine(g, "Price of bond:").value, c.price);
    EXPECT_EQ(shownLine(g, "Duration of this bond:").value, c.duration);
  }
}

TEST_F(BondScreens, RadioButtonsSwapThePriceAndYieldBoxes) {
  MainWindow& m = w();
  // The field is left on box 5 holding 7. The click commits that 7 to box 5 before hiding the box,
  // then moves the field to box 6 with a blank text.
  fill({{5, "7"}});
  p.host.rects.clear();
  choiceButtonClicked(m, 0);  // the field stands on box 5, about to be hidden
  EXPECT_EQ(m.gChoice, 1);
  EXPECT_EQ(m.gBoxVal(5), 7);
  EXPECT_EQ(m.gBoxEntry(5), 1);
  EXPECT_EQ(m.gBoxVisible(5), 0);
  EXPECT_EQ(m.gBoxVisible(6), 1);
  EXPECT_EQ(m.gBoxNumber, 6);
  EXPECT_EQ(m.controls.editBox.text, " ");
  EXPECT_EQ(m.controls.editBox.top, m.gBoxTop(6) + 2);
  EXPECT_TRUE(m.controls.editBoxFocused);
  ASSERT_FALSE(p.host.rects.empty());
  // The last invalidated rectangle covers both swapped boxes. It starts one pixel left of and
  // above box 5, and is gWidth + 2 wide and 2 × gHeight + 32 tall.
  const RectRequest r = p.host.rects.back();
  EXPECT_EQ(r.x, m.gMinX - 1);
  EXPECT_EQ(r.y, m.gBoxTop(5) - 1);
  EXPECT_EQ(r.w, m.gWidth + 2);
  EXPECT_EQ(r.h, 2 * m.gHeight + 32);

  // The 950 typed into box 6 is committed when switching back. The field returns to box 5 showing
  // the 7 it kept.
  type("950");
  choiceButtonClicked(m, 1);  // back: box 6 committed, the field on box 5 with its 7
  EXPECT_EQ(m.gChoice, 2);
  EXPECT_EQ(m.gBoxVal(6), 950);
  EXPECT_EQ(m.gBoxNumber, 5);
  EXPECT_EQ(m.controls.editBox.text, "7");
  EXPECT_EQ(m.gBoxVisible(6), 0);

  // With the field elsewhere only the boxes change.
  clickBox(2);
  choiceButtonClicked(m, 0);
  EXPECT_EQ(m.gBoxNumber, 2);
  EXPECT_EQ(m.gChoice, 1);
  EXPECT_EQ(m.gBoxVisible(5), 0);

  // On the results screen the radio action does nothing.
  fill({{1, "2"}, {2, "20"}, {3, "50"}, {4, "1000"}, {6, "986.75"}});
  // After the press, window 2 is shown, and the radio click leaves gChoice and the boxes as they
  // were.
  press();
  ASSERT_EQ(m.gWindow, 2);
  choiceButtonClicked(m, 1);
  EXPECT_EQ(m.gChoice, 1);
  EXPECT_EQ(m.gBoxVisible(5), 0);
}

TEST_F(BondScreens, DataButtonKeepsEveryValueAndPutsTheFieldBack) {
  MainWindow& m = w();
  priceBond("2", "20", "50", "1000", "14.25");
  // ColorButton_Action with index 0 is the Data button. It discards this typed rate and returns to
  // window 1.
  type("abc");  // a rate typed but not used
  ColorButton_Action(m, 0);

  EXPECT_EQ(m.gWindow, 1);
  EXPECT_EQ(m.gBoxShow, 1);
  EXPECT_EQ(m.controls.okayButton.caption, "Okay");
  EXPECT_FALSE(m.controls.colorButton[0].visible);
  EXPECT_TRUE(m.controls.choiceButton[0].visible && m.controls.choiceButton[1].visible);
  EXPECT_TRUE(m.controls.choiceButton[1].value);
  // With the price solved, box 5 is the last input box, so the field lands there showing the
  // yield. gPrint stays 1.
  EXPECT_EQ(m.gBoxNumber, 5);
  EXPECT_EQ(m.controls.editBox.text, "14.25");
  EXPECT_EQ(m.controls.editBox.top, m.gBoxTop(5) + 2);
  EXPECT_EQ(m.controls.editBox.left, m.gBoxLeft(5) + 2);
  EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
  EXPECT_EQ(m.gPrint, 1);
  // Box 6 keeps the solved 777.05 as an entered value while it stays hidden.
  const double kept[6] = {2, 20, 50, 1000, 14.25, 777.05};
  for (Int64 i = 1; i <= 6; ++i) {
    EXPECT_EQ(m.gBoxEntry(i), 1) << i;
    EXPECT_DOUBLE_EQ(m.gBoxVal(i), kept[i - 1]) << i;
  }
  RecordingContext& g = paint();
  EXPECT_TRUE(g.hasText("14.25"));
  EXPECT_FALSE(g.hasText("777.05"));  // box 6 stays hidden

  // The solved price serves as an input once the yield is chosen: it
  // solves back to the yield typed (the price was rounded to cents).
  choiceButtonClicked(m, 0);
  // 777.05 is rounded to cents, so the yield solved back from it lands within 0.001 of 14.25.
  press();
  ASSERT_EQ(m.gCheck, -1);
  EXPECT_NEAR(m.gBoxVal(5), 14.25, 0.001);
  ColorButton_Action(m, 0);
  clickBox(3);  // the boxes take clicks again
  EXPECT_EQ(m.gBoxNumber, 3);
}

// Data writes the yield back rounded, 7.13, but while that text stands
// unchanged it commits the 7.125 typed, also over Help and About: the price
// is 1,203.15 every time (50 x (1 - v^20) / y + 1,000 v^20 with y = 0.035625,
// v = 1 / (1 + y), is 1,203.1527). Typing 7.13 over it prices 7.13%:
// 1,202.7537.
TEST_F(BondScreens, DataThenOkayWithNothingChangedPricesTheBondAgain) {
  MainWindow& m = w();
  priceBond("2", "20", "50", "1000", "7.125");
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  EXPECT_EQ(shownLine(paint(), "Price of bond:").value, "$1,203.15");

  // Each detour comes back with the field still reading 7.13. Help is left with a press and About
  // with a key. Because the text is unchanged, the press commits the exact 7.125.
  for (const char* detour : {"", "WindowHelp", "AboutTVX"}) {
    SCOPED_TRACE(detour);
    ColorButton_Action(m, 0);
    EXPECT_EQ(m.controls.editBox.text, "7.13");
    if (std::string(detour) == "WindowHelp") {
      p.app.choose(detour);
      press();  // back from Help
    } else if (std::string(detour) == "AboutTVX") {
      p.app.choose(detour);
      Event_KeyDown(m, "x");  // back from About
    }
    EXPECT_EQ(m.controls.editBox.text, "7.13");
    press();
    ASSERT_EQ(m.gCheck, -1) << m.gWarning;
    EXPECT_EQ(m.gBoxVal(5), 7.125);
    EXPECT_EQ(shownLine(paint(), "Price of bond:").value, "$1,203.15");
  }

  ColorButton_Action(m, 0);
  // Typing replaces the kept value, so the bond is priced at 7.13%.
  type("7.13");
  press();
  EXPECT_EQ(shownLine(paint(), "Price of bond:").value, "$1,202.75");
}

// A refused press leaves the last bond's results as they were: the solved
// yield in its box and in the state; the next accepted press replaces them.
TEST_F(BondScreens, ARefusedPressKeepsTheLastResults) {
  MainWindow& m = w();
  yieldBond("2", "20", "50", "1000", "986.75");
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  const BondValuation before = state().bond;
  ColorButton_Action(m, 0);
  // Box 4 keeps its 1,000. Ten annual coupons of 100 are worth far more than 0.5 at any accepted
  // yield, so the press is refused on box 3 (gCheck 3).
  fill({{1, "1"}, {2, "10"}, {3, "100"}, {6, "0.5"}});  // worth more than 0.5 even at 10,000%
  press();
  EXPECT_EQ(m.gCheck, 3);
  EXPECT_EQ(state().bond.yieldPercent, before.yieldPercent);
  EXPECT_EQ(state().bond.duration, before.duration);
  // The state still holds the previous bond: its price, its two coupons a year, and the yield
  // shown in box 5.
  EXPECT_EQ(state().bond.price, 986.75);
  EXPECT_EQ(state().bond.terms.perYear, 2);
  EXPECT_EQ(m.gBoxVal(5), before.yieldPercent);

  fill({{6, "1.5"}});
  press();
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  // At a price of 1.5, the first coupon of 100 dominates: 1.5 ≈ 100 / (1 + y) gives y ≈ 66.67,
  // about 6,666.7%. The tolerance is 0.2 points.
  EXPECT_NEAR(state().bond.yieldPercent, 100.0 * 100 / 1.5, 0.2);
  EXPECT_EQ(state().bond.terms.perYear, 1);
  EXPECT_EQ(state().bond.periodWord, "annual ");
}

TEST_F(BondScreens, ChoosingBondsAgainStartsOver) {
  MainWindow& m = w();
  yieldBond("2", "20", "50", "1000", "986.75");
  // Choosing Bonds again resets every box to unentered, the price radio to checked, the buttons,
  // and the state.
  p.app.choose("Bonds");
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_EQ(m.gPrint, 0);
  EXPECT_EQ(m.gCheck, -1);
  EXPECT_EQ(m.gChoice, 2);
  EXPECT_EQ(m.gBoxVisible(5), 1);
  EXPECT_EQ(m.gBoxVisible(6), 0);
  for (Int64 i = 1; i <= 6; ++i) EXPECT_EQ(m.gBoxEntry(i), 0);
  EXPECT_FALSE(m.controls.colorButton[0].visible);
  EXPECT_EQ(m.controls.okayButton.caption, "Okay");
  EXPECT_EQ(state().bond.price, 0);  // a fresh state
}

TEST_F(BondScreens, PrintedEntryAndResultsScreens) {
  MainWindow& m = w();
  fill({{1, "2"}});
  // print() records the page. On paper the boxes move 120 pixels left to x 420, and text is drawn
  // at size 9.
  RecordingContext& entry = print();
  ASSERT_FALSE(entry.ops.empty());
  Int64 boxes = 0;
  for (const DrawOp& op : entry.ops) {
    if (op.kind == DrawOp::Rect) {
      ++boxes;
      EXPECT_EQ(op.x1, 540 - 120);  // boxes move left on paper
    }
  }
  EXPECT_EQ(boxes, 5);  // box 6 hidden
  EXPECT_EQ(entry.findText("Number of coupons per year (if semi-annual, enter 2):")->x1, 30);
  EXPECT_EQ(entry.findText("Number of coupons per year (if semi-annual, enter 2):")->size, 9);

  priceBond("2", "20", "50", "1000", "14.25");
  // The typed but unused rate is printed as a value in the field's place, on the second prompt
  // line (y3 + 30), right-aligned to 490.
  type("8.25");  // typed, not yet used: the page shows it in the field's place
  RecordingContext& page = print();
  // gPrinting goes back to 0 once printing ends.
  EXPECT_EQ(m.gPrinting, 0);
  const ShownLine price = shownLine(page, "Price of bond:");
  EXPECT_EQ(price.value, "$777.05");
  EXPECT_EQ(price.valueRight, 640 - 150);
  const Int64 y3 = m.gY(m.gLast(3));
  const ShownLine rate = shownLine(page, "coupons and used to price this bond (if 8.25%, enter 8.25):");
  EXPECT_EQ(rate.value, "8.25%");
  EXPECT_EQ(rate.y, y3 + 30);
  EXPECT_EQ(rate.valueRight, 490);

  // Text that reads as no number, or a number out of range such as 1e999, prints as "-". -3.456
  // prints rounded to two places.
  const std::pair<const char*, const char*> typed[] = {{"abc", "-"}, {"-3.456", "-3.46%"}, {"1e999", "-"}};
  for (const auto& [text, shown] : typed) {
    type(text);
    EXPECT_EQ(shownLine(print(), "coupons and used to price this bond (if 8.25%, enter 8.25):").value, shown)
        << text;
  }
}

}  // namespace
