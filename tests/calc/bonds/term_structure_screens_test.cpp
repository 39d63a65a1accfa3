// The Term Structure calculator driven from the menu: its entry screen, the
// refused entries, the results screen's texts and the printed page.

#include <string>

#include "support/screen_fixture.h"

namespace {

// Fixture built on CalculatorScreens with the name "TermStructure". Tests reach the window through
// w() and the application through p.
class TermStructureScreens : public CalculatorScreens {
 protected:
  TermStructureScreens() : CalculatorScreens("TermStructure") {}

  // Boxes 1 to 4 take the first maturity, first rate, second maturity and second rate, in that
  // order. A single press then submits all four.
  void enter(const char* t1, const char* r1, const char* t2, const char* r2) {
    fill({{1, t1}, {2, r1}, {3, t2}, {4, r2}});
    press();
  }
};

TEST_F(TermStructureScreens, EntryScreenHasFourBoxesAndAParagraph) {
  MainWindow& m = w();
  // 16 is the program number this calculator shows, and it is checked again after the Help round
  // trip.
  EXPECT_EQ(m.gProgram, 16);
  EXPECT_EQ(m.controls.window.title, "Term Structure of Interest Rates");
  // The first box sits 20 pixels below the last line of message 1, and the boxes are spaced 30
  // apart: box 4 is at gMinY + 90.
  EXPECT_EQ(m.gMinY, m.gY(m.gLast(1)) + 20);
  EXPECT_EQ(m.graphModule.gNumBoxes, 4);
  for (Int64 i = 1; i <= 4; ++i) {
    EXPECT_EQ(m.gBoxLeft(i), 540);
    EXPECT_EQ(m.gBoxTop(i), m.gMinY + 30 * (i - 1));
    EXPECT_EQ(m.gBoxVisible(i), 1);
  }
  EXPECT_EQ(m.controls.editBox.limitText, 8);
  EXPECT_EQ(m.gBoxNumber, 1);
  for (const Control& b : m.controls.choiceButton) EXPECT_FALSE(b.visible);

  RecordingContext& g = paint();
  // The second paragraph starts on its own line, 20 pixels further right.
  bool paragraph = false;
  for (const DrawOp& op : g.ops) {
    // rfind with position 0 only matches at the start, so this is a prefix test on the paragraph's
    // first text run.
    if (op.kind == DrawOp::Text && op.text.rfind("Enter the current maturity", 0) == 0) {
      paragraph = true;
      EXPECT_EQ(op.x1, 40);
    }
  }
  EXPECT_TRUE(paragraph);
  // Prompt baselines sit 35 below message 1's last line, which is 15 below the matching box's top.
  // They keep the same 30-pixel pitch as the boxes.
  const Int64 y0 = m.gY(m.gLast(1)) + 35;
  const char* const prompts[4] = {
      "Number of years until maturity of first zero (e.g., 2):",
      "Annual interest rate on first zero (if 5.25%, enter 5.25):",
      "Number of years until maturity of second zero (e.g., 3):",
      "Annual interest rate on second zero (if 4.65%, enter 4.65):",
  };
  for (Int64 k = 0; k < 4; ++k) {
    const DrawOp* op = g.findText(prompts[k]);
    ASSERT_NE(op, nullptr) << prompts[k];
    EXPECT_EQ(op->x1, 20);
    EXPECT_EQ(op->y1, y0 + 30 * k);
  }
  // Four white boxes, each framed, in the column at x 540.
  Int64 frames = 0, fills = 0;
  for (const DrawOp& op : g.ops) {
    // Frames are counted only in the box column, but white fills are counted anywhere. The count
    // of 4 therefore also means no other white fill was drawn.
    if (op.kind == DrawOp::Rect && op.x1 == 540) ++frames;
    if (op.kind == DrawOp::FillRect && op.color == kWhite) ++fills;
  }
  EXPECT_EQ(frames, 4);
  EXPECT_EQ(fills, 4);
}

TEST_F(TermStructureScreens, RefusedEntriesNameTheirBox) {
  struct Case {
    const char *t1, *r1, *t2, *r2;
    Int64 box;
    const char* warning;
  };
  // In the first case box 3 is also bad, yet box 1 is named, because the first failing box wins.
  // The equal-maturity check comes after the single-box checks and is reported on box 3.
  const Case cases[] = {
      {"0", "4", "-1", "5", 1, "The number of years until maturity cannot be zero."},
      {"-1", "4", "2", "5", 1, "The number of years until maturity cannot be negative."},
      {"1", "-100", "2", "5", 2, "Please choose an interest rate that is larger than -100%."},
      {"1", "4", "0", "5", 3, "The number of years until maturity cannot be zero."},
      {"1", "4", "-2", "5", 3, "The number of years until maturity cannot be negative."},
      {"1", "4", "2", "-150", 4, "Please choose an interest rate that is larger than -100%."},
      {"2", "4", "2", "5", 3, "The two bonds must have different maturities."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    // Each case chooses the calculator again so that it runs from a fresh choice rather than from
    // the previous refusal.
    p.app.choose("TermStructure");
    MainWindow& m = w();
    enter(c.t1, c.r1, c.t2, c.r2);
    // gCheck holds the refused box number, and the same box takes the focus. An accepted entry
    // leaves -1, as the results test asserts.
    EXPECT_EQ(m.gCheck, c.box);
    EXPECT_EQ(m.gWarning, c.warning);
    EXPECT_EQ(m.gWindow, 1);
    EXPECT_EQ(m.gBoxNumber, c.box);
    EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
    EXPECT_EQ(m.controls.okayButton.caption, "Okay");
    // The last rectangle the host records is the warning strip: 25 pixels high from gMaxY + 10,
    // with the text drawn at gMaxY + 30.
    ASSERT_FALSE(p.host.rects.empty());
    EXPECT_EQ(p.host.rects.back().y, m.gMaxY + 10);
    EXPECT_EQ(p.host.rects.back().h, 25);
    const DrawOp* shown = paint().findText(c.warning);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->y1, m.gMaxY + 30);
    EXPECT_EQ(shown->color, ResultHighlightColor);
  }
}

TEST_F(TermStructureScreens, ResultsShowTheImpliedForwardRate) {
  struct Case {
    const char *t1, *r1, *t2, *r2;
    const char *m1, *m2, *rate1, *rate2, *label, *forward;
  };
  // Whole maturities show as "1 year" or "2 years", and others show two decimals. The forward term
  // is the gap and its start is the shorter maturity. For example, 100 (1.05^2 / 1.04 - 1) =
  // 6.0096 shows as 6.01%.
  const Case cases[] = {
      {"1", "4", "2", "5", "1 year", "2 years", "4.00%", "5.00%",
       "Implied forward rate on a 1-year zero 1 year from now:", "6.01%"},
      {"2", "5.25", "3", "4.65", "2 years", "3 years", "5.25%", "4.65%",
       "Implied forward rate on a 1-year zero 2 years from now:", "3.46%"},
      {"3", "6", "1", "5", "3 years", "1 year", "6.00%", "5.00%",
       "Implied forward rate on a 2-year zero 1 year from now:", "6.50%"},
      {"0.5", "3", "1.5", "4", "0.50 years", "1.50 years", "3.00%", "4.00%",
       "Implied forward rate on a 1-year zero 0.50 years from now:", "4.50%"},
      // 2.3 - 1.3 lies just below 1 in binary: the gap shows two decimals.
      {"2.3", "5", "1.3", "4", "2.30 years", "1.30 years", "5.00%", "4.00%",
       "Implied forward rate on a 1.00-year zero 1.30 years from now:", "6.31%"},
      {"1", "-5", "2.5", "-2", "1 year", "2.50 years", "-5.00%", "-2.00%",
       "Implied forward rate on a 1.50-year zero 1 year from now:", "0.05%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    p.app.choose("TermStructure");
    MainWindow& m = w();
    enter(c.t1, c.r1, c.t2, c.r2);
    ASSERT_EQ(m.gCheck, -1) << m.gWarning;
    EXPECT_EQ(m.gWindow, 2);
    // On the results screen the boxes are hidden, the button reads Data and printing is enabled.
    EXPECT_EQ(m.gBoxShow, 0);
    EXPECT_EQ(m.controls.okayButton.caption, "Data");
    EXPECT_EQ(m.gPrint, 1);
    EXPECT_FALSE(m.controls.editBox.visible);

    RecordingContext& g = paint();
    // Result rows start 50 pixels below message 2 and are 30 apart. Labels sit at x 30 and values
    // end at x 610; only the fifth row, the forward rate, uses the highlight colour.
    const Int64 y0 = m.gY(m.gLast(2)) + 50;
    const std::pair<const char*, const char*> lines[5] = {
        {"Number of years until maturity of first zero:", c.m1},
        {"Annual interest rate on first zero:", c.rate1},
        {"Number of years until maturity of second zero:", c.m2},
        {"Annual interest rate on second zero:", c.rate2},
        {c.label, c.forward},
    };
    for (Int64 k = 0; k < 5; ++k) {
      const ShownLine s = shownLine(g, lines[k].first);
      ASSERT_TRUE(s.found) << lines[k].first;
      EXPECT_EQ(s.value, lines[k].second);
      EXPECT_EQ(s.y, y0 + 30 * k);
      EXPECT_EQ(s.labelX, 30);
      EXPECT_EQ(s.valueRight, 610);
      const Rgb colour = k == 4 ? ResultHighlightColor : kBlack;
      EXPECT_EQ(s.labelColor, colour);
      EXPECT_EQ(s.valueColor, colour);
    }
  }
}

TEST_F(TermStructureScreens, HeadingDataButtonAndPrint) {
  MainWindow& m = w();
  enter("1", "4", "2", "5");
  ASSERT_EQ(m.gWindow, 2);
  // Message 2 follows message 1 in the shared message list. Its heading runs between x 20 and 620
  // from y 32 and wraps to a second line at y 52.
  EXPECT_EQ(m.gFirst(2), m.gLast(1) + 1);
  EXPECT_EQ(m.gY(m.gFirst(2)), 32);
  EXPECT_EQ(m.gLeft(m.gFirst(2)), 20);
  EXPECT_EQ(m.gRight(m.gFirst(2)), 620);
  ASSERT_GT(m.gLast(2), m.gFirst(2));  // the heading wraps
  EXPECT_EQ(m.gY(m.gFirst(2) + 1), 52);
  EXPECT_EQ(m.gMsg(m.gFirst(2)).rfind("Here is the implicit forward rate", 0), 0u);

  // On the printed page values end at x 490 rather than 610 and text is size 9. gPrinting is back
  // to 0 once the page is done.
  RecordingContext& page = print();
  const ShownLine forward = shownLine(page, "Implied forward rate on a 1-year zero 1 year from now:");
  EXPECT_EQ(forward.value, "6.01%");
  EXPECT_EQ(forward.valueRight, 490);
  EXPECT_EQ(page.findText("Annual interest rate on first zero:")->size, 9);
  EXPECT_EQ(m.gPrinting, 0);

  // Data brings back the entry screen with the typed values, the focus on box 4 and its text as
  // typed.
  press();  // "Data": the boxes as typed, the field back where it was
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_EQ(m.gBoxShow, 1);
  EXPECT_EQ(m.controls.okayButton.caption, "Okay");
  EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
  EXPECT_EQ(m.gBoxNumber, 4);
  EXPECT_EQ(m.controls.editBox.text, "5");
  const double typed[4] = {1, 4, 2, 5};
  for (Int64 i = 1; i <= 4; ++i) EXPECT_DOUBLE_EQ(m.gBoxVal(i), typed[i - 1]);
  Int64 boxes = 0;
  // On the printed entry screen the four box frames are at x 420 instead of 540.
  for (const DrawOp& op : print().ops) {
    if (op.kind == DrawOp::Rect) {
      ++boxes;
      EXPECT_EQ(op.x1, 420);
    }
  }
  EXPECT_EQ(boxes, 4);

  // Pressing again with unchanged boxes recomputes the same 6.01%.
  press();  // the same values again
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_EQ(shownLine(paint(), "Implied forward rate on a 1-year zero 1 year from now:").value, "6.01%");
}

TEST_F(TermStructureScreens, ResultsSurviveHelpAndTheNextPressReplacesThem) {
  MainWindow& m = w();
  const char* const label = "Implied forward rate on a 2-year zero 1 year from now:";
  enter("3", "6", "1", "5");
  // Help is opened over the results. Its own button press must return to program 16 and window 2
  // with the result still shown.
  p.app.choose("WindowHelp");
  press();  // Help's own button leads back to the results
  ASSERT_EQ(m.gProgram, 16);
  ASSERT_EQ(m.gWindow, 2);
  EXPECT_EQ(shownLine(paint(), label).value, "6.50%");

  press();  // Data; a refused entry, then an accepted one
  // Only box 3 is changed, and the other boxes keep the values restored by Data. A second maturity
  // of 3 equals the first, so the entry is refused on box 3.
  fill({{3, "3"}});
  press();
  EXPECT_EQ(m.gCheck, 3);
  EXPECT_EQ(m.gWindow, 1);
  fill({{3, "2"}});
  press();
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  // 100 (1.06^3 / 1.05^2 - 1) = 8.0287 (1.191016 / 1.1025)
  EXPECT_EQ(shownLine(paint(), "Implied forward rate on a 1-year zero 2 years from now:").value, "8.03%");
}

}  // namespace
