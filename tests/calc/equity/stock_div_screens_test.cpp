// Stocks (Dividend-Discount) driven from the menu: the entry screen, refused
// entries, results with the solved quantity highlighted and the duration
// note, the solve-for radio swaps, the way back, Help and the printed page.

#include <string>
#include <utility>

#include "support/screen_fixture.h"

namespace {

class StockDivScreens : public CalculatorScreens {
 protected:
  StockDivScreens() : CalculatorScreens("Stocks") {}

  // Counts the rectangles in a recording. On the entry screen each visible box draws one frame, so
  // with the price solved and box 5 hidden the count is 4.
  Int64 frames(const RecordingContext& g) {
    Int64 n = 0;
    for (const DrawOp& op : g.ops) n += op.kind == DrawOp::Rect ? 1 : 0;
    return n;
  }
  // The result lines' values, top to bottom.
  void expectLines(const RecordingContext& g, const std::string (&values)[5], Int64 highlighted) {
    const char* const labels[5] = {"Number of dividends per year:", "Size of the next dividend:",
                                   "Annual growth rate of dividends:", "Shareholders' annual required return:",
                                   "Price of stock"};
    // The first result line sits 30 below the last line of message block 2, the results heading.
    // Line k then follows at y0 + 25 k.
    const Int64 y0 = w().gY(w().gLast(2)) + 30;
    for (Int64 k = 0; k < 5; ++k) {
      SCOPED_TRACE(labels[k]);
      const ShownLine s = shownLine(g, labels[k]);
      ASSERT_TRUE(s.found);
      EXPECT_EQ(s.value, values[k]);
      EXPECT_EQ(s.y, y0 + 25 * k);
      EXPECT_EQ(s.labelX, 30);
      const Rgb colour = k == highlighted + 2 ? ResultHighlightColor : kBlack;
      EXPECT_EQ(s.labelColor, colour);
      EXPECT_EQ(s.valueColor, colour);
    }
  }
};

TEST_F(StockDivScreens, EntryScreenHasFiveBoxesWithThePriceSolved) {
  MainWindow& m = w();
  EXPECT_EQ(m.gProgram, 17);
  EXPECT_EQ(m.controls.window.title, "The Constant-Dividend-Growth Model");
  // The boxes start 30 below the last introductory line. The prompts and the results heading are
  // placed from gMinY and this same last line.
  EXPECT_EQ(m.gMinY, m.gY(m.gLast(1)) + 30);
  EXPECT_EQ(m.graphModule.gNumBoxes, 5);
  // Choice 2 solves the price, so box 5, the price box, is hidden and takes no entry. The loop
  // checks this.
  EXPECT_EQ(m.gChoice, 2);
  for (Int64 i = 1; i <= 5; ++i) {
    EXPECT_EQ(m.gBoxLeft(i), 540);
    EXPECT_EQ(m.gBoxVisible(i), i == 5 ? 0 : 1);
  }
  // The three radio buttons sit at x 30, button i level with the top of box i + 3. Only button 2,
  // the price, is set.
  for (Int64 i = 0; i <= 2; ++i) {
    const Control& b = m.controls.choiceButton[static_cast<std::size_t>(i)];
    EXPECT_TRUE(b.visible);
    EXPECT_EQ(b.value, i == 2);
    EXPECT_EQ(b.left, 30);
    EXPECT_EQ(b.top, m.gBoxTop(i + 3));
  }
  EXPECT_EQ(m.gBoxNumber, 1);
  EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);

  RecordingContext& g = paint();
  // The two later paragraphs start on lines of their own at x 40.
  Int64 paragraphs = 0;
  // The introductory lines are 20 apart from y 32. A line starting at x 40 opens an indented
  // paragraph; the closing line is drawn at x 20 instead.
  for (Int64 i = m.gFirst(1); i <= m.gLast(1); ++i) {
    const DrawOp* line = g.findText(m.gMsg(i));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->y1, 32 + 20 * (i - 1));
    paragraphs += line->x1 == 40 ? 1 : 0;
  }
  EXPECT_EQ(paragraphs, 2);
  EXPECT_EQ(g.findText(m.gMsg(m.gLast(1)))->x1, 20);
  const std::pair<const char*, Int64> prompts[] = {
      {"Number of dividends per year (if quarterly, enter 4):", 30},
      {"Size of the next dividend (if $2.65, enter 2.65):", 30},
      {"Annual growth rate of dividends (if 4.50%, enter 4.50):", 60},
      {"Shareholders' annual required return (if 9.25%, enter 9.25):", 60},
      {"Price of stock (if $56.75, enter 56.75):", 60},
  };
  // The prompts run 12 below gMinY, 30 apart. The three solvable ones are indented to x 60, clear
  // of the radio buttons at x 30.
  Int64 y = m.gMinY + 12;
  for (const auto& [text, x] : prompts) {
    const DrawOp* op = g.findText(text);
    ASSERT_NE(op, nullptr) << text;
    EXPECT_EQ(op->x1, x);
    EXPECT_EQ(op->y1, y);
    y += 30;
  }
  EXPECT_EQ(frames(g), 4);  // box 5 hidden
}

TEST_F(StockDivScreens, RefusedEntryReopensTheBoxUnderItsWarning) {
  MainWindow& m = w();
  // Boxes are checked in order, so with only box 1 filled the empty dividend box is the first
  // refused, with check 2. The field reopens on box 2, holding a single space.
  fill({{1, "4"}});
  press();  // the dividend box left empty
  EXPECT_EQ(m.gCheck, 2);
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_EQ(m.gBoxNumber, 2);
  EXPECT_EQ(m.controls.editBox.text, " ");
  EXPECT_EQ(m.gPrint, 0);
  // The last rectangle requested is the warning band, 10 below gMaxY and 25 high. It is repainted
  // to show the warning in the highlight colour.
  const RectRequest band = p.host.rects.back();
  EXPECT_EQ(band.y, m.gMaxY + 10);
  EXPECT_EQ(band.h, 25);
  const DrawOp* shown = paint().findText("The intrinsic value of a stock that never pays dividends is zero.");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->y1, m.gY(m.gLast(1)) + 195);
  EXPECT_EQ(shown->color, ResultHighlightColor);

}

TEST_F(StockDivScreens, ResultsHighlightTheSolvedQuantityAboveTheDurationNote) {
  MainWindow& m = w();
  // With the price solved: r = 10/400 = 0.025 and g = 4/400 = 0.01, so P = 0.5 / 0.015 = 33.33.
  // The duration is 1.025 / 0.015 / 4 = 17.08 years.
  fill({{1, "4"}, {2, ".50"}, {3, "4"}, {4, "10"}});
  press();
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_EQ(m.gBoxShow, 0);
  EXPECT_EQ(m.gPrint, 1);
  EXPECT_EQ(m.controls.okayButton.caption, "Data");
  for (Int64 i = 0; i <= 2; ++i) EXPECT_FALSE(m.controls.choiceButton[static_cast<std::size_t>(i)].visible);
  // The solved price is never written back into box 5. Returning to Data therefore still finds box
  // 5 without an entry.
  EXPECT_EQ(m.gBoxEntry(5), 0);  // the price is not written into its box

  RecordingContext& g = paint();
  const DrawOp* heading = g.findText("Here are the results with your assumptions: ");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->y1, 32);
  EXPECT_EQ(heading->x1, 30);
  expectLines(g, {"4", "$0.50", "4.00%", "10.00%", "$33.33"}, 2);
  const DrawOp* duration = g.findText("Duration of this stock:  17.08 years");
  ASSERT_NE(duration, nullptr);
  EXPECT_EQ(duration->y1, 235);
  EXPECT_EQ(duration->x1, 30);
  Int64 noteLines = 0;
  // The duration note's lines hang 15 apart below the duration line at y 235: line i is at 235 +
  // 15 i.
  for (Int64 i = m.gDurFirst; i <= m.gDurLast; ++i) {
    const DrawOp* line = g.findText(m.gDurMsg(i));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->x1, 30);
    EXPECT_EQ(line->y1, 235 + 15 * i);
    ++noteLines;
  }
  EXPECT_GE(noteLines, 4);
  EXPECT_TRUE(g.findText(m.gDurMsg(1))->text.rfind("(An asset's duration", 0) == 0);

  // Growth solved: a negative rate with its sign, the price line black.
  p.app.choose("Stocks");
  // The menu choice starts a fresh visit, then choice 0 solves the growth. With n = 1: g = 0.08 -
  // 2/20 = -0.02, giving -2.00%; the duration is 1.08 / 0.1 = 10.80 years.
  choiceButtonClicked(m, 0);
  fill({{1, "1"}, {2, "2"}, {4, "8"}, {5, "20"}});
  press();
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  expectLines(paint(), {"1", "$2.00", "-2.00%", "8.00%", "$20.00"}, 0);
  EXPECT_TRUE(paint().hasText("Duration of this stock:  10.80 years"));
}

TEST_F(StockDivScreens, RadioButtonsSwapTheSolvedBox) {
  MainWindow& m = w();
  // Price solved, field on box 4: selecting the return commits box 4, puts
  // the field on box 5 and hides box 4.
  fill({{4, "9.25"}});
  // The recorded rectangles are cleared so that only the two redraws of the swap are counted.
  p.host.rects.clear();
  // Selecting the return while the field is on box 4 commits 9.25 to box 4 first. The field then
  // moves to box 5, which becomes visible, and box 4 is hidden.
  choiceButtonClicked(m, 1);
  EXPECT_EQ(m.gChoice, 1);
  EXPECT_EQ(m.gBoxVal(4), 9.25);
  EXPECT_EQ(m.gBoxEntry(4), 1);
  EXPECT_EQ(m.gBoxNumber, 5);
  EXPECT_EQ(m.controls.editBox.text, " ");
  EXPECT_EQ(m.controls.editBox.top, m.gBoxTop(5) + 2);
  EXPECT_TRUE(m.controls.editBoxFocused);
  EXPECT_EQ(m.gBoxVisible(3), 1);
  EXPECT_EQ(m.gBoxVisible(4), 0);
  EXPECT_EQ(m.gBoxVisible(5), 1);
  ASSERT_EQ(p.host.rects.size(), 2u);  // the committed box, then the swap
  const RectRequest r = p.host.rects.back();
  // The swap repaints one band over boxes 3 to 5, with a pixel of margin on each side.
  EXPECT_EQ(r.x, m.gMinX - 1);
  EXPECT_EQ(r.y, m.gBoxTop(3) - 1);
  EXPECT_EQ(r.w, m.gWidth + 2);
  EXPECT_EQ(r.h, 3 * m.gHeight + 32);

  // Growth solved, field on box 5: selecting the price moves it onto box 3.
  choiceButtonClicked(m, 0);
  clickBox(5);
  type("56.75");
  // 56.75 is typed but not yet committed. Selecting the price commits it, hides box 5 and moves
  // the field to box 3, the growth box shown again.
  choiceButtonClicked(m, 2);
  EXPECT_EQ(m.gChoice, 2);
  EXPECT_EQ(m.gBoxVal(5), 56.75);
  EXPECT_EQ(m.gBoxNumber, 3);
  EXPECT_EQ(m.gBoxVisible(5), 0);

  // The field elsewhere stays where it is.
  clickBox(1);
  // Only a field on the box being hidden is moved; a field on box 1 stays where it is.
  choiceButtonClicked(m, 1);
  EXPECT_EQ(m.gBoxNumber, 1);
  EXPECT_EQ(m.gBoxVisible(4), 0);

  // On the results screen a selection does nothing.
  fill({{1, "4"}, {2, "2.65"}, {3, "4.5"}, {5, "56.75"}});
  press();
  ASSERT_EQ(m.gWindow, 2);
  // The radio buttons are hidden on the results screen, and a click there leaves gChoice at 1.
  choiceButtonClicked(m, 2);
  EXPECT_EQ(m.gChoice, 1);
  EXPECT_EQ(m.gBoxVisible(4), 0);
}

TEST_F(StockDivScreens, DataKeepsTheEntriesAndHelpComesBack) {
  MainWindow& m = w();
  fill({{1, "4"}, {2, "2.65"}, {3, "4.5"}, {4, "9.25"}});
  press();
  ASSERT_EQ(m.gWindow, 2);

  p.app.choose("WindowHelp");
  // Help runs as program 2. Pressing Okay there returns to program 17 on the results screen
  // unchanged.
  EXPECT_EQ(m.gProgram, 2);
  press();
  EXPECT_EQ(m.gProgram, 17);
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_EQ(m.controls.okayButton.caption, "Data");
  EXPECT_FALSE(m.controls.choiceButton[2].visible);
  // 2.65 / (9.25/400 - 4.5/400) = 2.65 / 0.011875 = 223.16.
  EXPECT_TRUE(shownLine(paint(), "Price of stock").value == "$223.16");

  // The Data button goes back to the entry screen. The typed entries are kept, and the price box
  // stays hidden and empty.
  press();  // Data
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_EQ(m.gBoxShow, 1);
  EXPECT_EQ(m.controls.okayButton.caption, "Okay");
  for (Int64 i = 0; i <= 2; ++i) EXPECT_TRUE(m.controls.choiceButton[static_cast<std::size_t>(i)].visible);
  EXPECT_TRUE(m.controls.choiceButton[2].value);
  EXPECT_EQ(m.gBoxVisible(5), 0);
  EXPECT_EQ(m.gBoxEntry(5), 0);
  EXPECT_EQ(m.gBoxNumber, 4);
  EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
  RecordingContext& g = paint();
  EXPECT_TRUE(g.hasText("2.65") && g.hasText("9.25"));
  EXPECT_EQ(frames(g), 4);

  // A second computation from the same boxes rebuilds the heading in place.
  const Int64 first = m.gFirst(2);
  press();
  // Pressing again rebuilds message block 2 at the same first index, so repeated computations do
  // not lengthen the message list.
  EXPECT_EQ(m.gFirst(2), first);
  EXPECT_EQ(m.gWindow, 2);

  // Choosing the calculator again resets the choice, the print flag and every box entry.
  p.app.choose("Stocks");  // a new visit starts over
  EXPECT_EQ(m.gChoice, 2);
  EXPECT_EQ(m.gPrint, 0);
  for (Int64 i = 1; i <= 5; ++i) EXPECT_EQ(m.gBoxEntry(i), 0);
}

TEST_F(StockDivScreens, PrintedPagesMoveTheValuesAndBoxesLeft) {
  MainWindow& m = w();
  fill({{1, "4"}});
  RecordingContext& entry = print();
  Int64 boxes = 0;
  for (const DrawOp& op : entry.ops) {
    if (op.kind != DrawOp::Rect) continue;
    // On the printed entry page every box frame moves 120 to the left of its screen position at
    // 540.
    EXPECT_EQ(op.x1, 540 - 120);
    ++boxes;
  }
  EXPECT_EQ(boxes, 4);
  EXPECT_EQ(entry.findText("Price of stock (if $56.75, enter 56.75):")->x1, 60);

  fill({{1, "4"}, {2, ".50"}, {3, "4"}, {4, "10"}});
  press();
  RecordingContext& page = print();
  EXPECT_EQ(m.gPrinting, 0);
  const ShownLine price = shownLine(page, "Price of stock");
  EXPECT_EQ(price.value, "$33.33");
  // Printed values are right-aligned at 640 - 150 = 490 on every result line. The duration keeps
  // its screen y but is printed at size 9.
  EXPECT_EQ(price.valueRight, 640 - 150);
  EXPECT_EQ(price.labelX, 30);
  EXPECT_EQ(price.valueColor, ResultHighlightColor);
  EXPECT_EQ(shownLine(page, "Number of dividends per year:").valueRight, 490);
  const DrawOp* duration = page.findText("Duration of this stock:  17.08 years");
  ASSERT_NE(duration, nullptr);
  EXPECT_EQ(duration->y1, 235);
  EXPECT_EQ(duration->size, 9);
}

}  // namespace
