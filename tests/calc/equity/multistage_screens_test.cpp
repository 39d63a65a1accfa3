// The multi-stage screens driven from the menu: the questions screen with its
// two independent radio sets, the stage grid for one to five stages, the
// solved-box swap, refused entries, the results screen, the way back by
// "Data", Help over the calculator, and the printed pages.

#include <set>
#include <string>
#include <vector>

#include "multistage_screen_fixture.h"

namespace {

// Drives the multi-stage dividend-discount calculator the way a user would, with menu choices,
// radio clicks, box fills and presses of the main button. Each test then checks MainWindow's
// screen state and the drawing ops recorded by paint() or print(). The fixture enters
// "StocksMulti", so a test begins on the questions screen (gWindow 1); toGrid moves to the stage
// grid (gWindow 2), a press solves to the results (gWindow 3), and "Data" leads back. Boxes 1 to
// 12 keep their values across screens, with box 11 the required return and box 12 the price; the
// two solve buttons decide which one is shown. kX0 is the grid's left origin at the default
// 640-pixel width, and most grid positions are offsets from it.
constexpr Int64 kX0 = 33;  // (640 - 575)/2 = 32.5, rounded away from zero

// Enters Bonds first and fills boxes there, then enters this calculator. Its defaults must be in
// place regardless: one stage, annual, no boxes shown, nothing to print, and no field.
TEST_F(MultiStageScreens, QuestionsScreenOffersStagesAndFrequencies) {
  // Whatever another calculator left behind.
  p.app.choose("Bonds");
  fill({{1, "2"}, {2, "20"}});
  p.app.choose("StocksMulti");
  MainWindow& m = w();
  EXPECT_EQ(m.controls.window.title, "The Multi-Stage Dividend-Discount Model");
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_EQ(m.gChoice, 1);
  EXPECT_EQ(state().frequency.perYear, 1);
  EXPECT_EQ(state().frequency.adjective, "annual");
  EXPECT_EQ(state().frequency.noun, "years");
  EXPECT_EQ(m.gBoxShow, 0);
  EXPECT_EQ(m.gPrint, 0);
  EXPECT_FALSE(m.controls.editBox.visible);
  EXPECT_EQ(m.controls.okayButton.caption, "Okay");

  // The questions close text block 1, 60 pixels apart.
  const Int64 q = m.gY(m.gLast(1) - 1);
  EXPECT_EQ(m.gMsg(m.gLast(1) - 1), "How many dividend growth rates do you want to use?");
  EXPECT_EQ(m.gMsg(m.gLast(1)), "How frequently are dividends paid?");
  // The two questions are the last lines of text block 1, each 60 pixels below the line before it,
  // so every radio row can be placed relative to q.
  EXPECT_EQ(q, m.gY(m.gLast(1) - 2) + 60);
  EXPECT_EQ(m.gY(m.gLast(1)), q + 60);
  // Indices 0 to 4 are the stage counts one to five on the first row; 5 to 8 are the frequencies
  // on a second row 60 pixels lower (q + 18 versus q + 78).
  const Int64 lefts[9] = {125, 205, 285, 365, 445, 125, 210, 335, 430};
  for (Int64 i = 0; i < 9; ++i) {
    const Control& b = m.controls.choiceButton[static_cast<std::size_t>(i)];
    SCOPED_TRACE(i);
    EXPECT_TRUE(b.visible);
    // Only button 0 (one stage) and button 5 (annually) start selected, one in each set.
    EXPECT_EQ(b.value, i == 0 || i == 5);
    EXPECT_EQ(b.left, lefts[i]);
    EXPECT_EQ(b.top, i < 5 ? q + 18 : q + 78);
  }

  RecordingContext& g = paint();
  // Each label sits 20 pixels right of its button's left edge and 12 pixels below its top. For
  // example, "semi-annually" is at 210 + 20 = 230 and q + 78 + 12 = q + 90.
  const std::pair<const char*, Int64> labels[9] = {{"one", 145},      {"two", 225},           {"three", 305},
                                                   {"four", 385},     {"five", 465},          {"annually", 145},
                                                   {"semi-annually", 230}, {"quarterly", 355}, {"monthly", 450}};
  for (Int64 i = 0; i < 9; ++i) {
    EXPECT_NE(textAt(g, labels[i].first, labels[i].second, i < 5 ? q + 30 : q + 90), nullptr) << labels[i].first;
  }
  EXPECT_NE(textAt(g, "How many dividend growth rates do you want to use?", 30, q), nullptr);
  EXPECT_NE(textAt(g, "How frequently are dividends paid?", 30, q + 60), nullptr);
  // The stored fragment ends in "durin"; the paragraph runs on.
  std::string text;
  // Joins every drawn text with single spaces and collapses runs of spaces, so a paragraph wrapped
  // over several lines can be searched as one string.
  for (const DrawOp& op : g.texts()) {
    for (char ch : op.text + " ") {
      if (ch != ' ' || text.empty() || text.back() != ' ') text += ch;
    }
  }
  EXPECT_NE(text.find("its subsequent growth rates durin various stages."), std::string::npos) << text;
  // The questions screen draws no rectangles at all.
  EXPECT_EQ(count(g, DrawOp::Rect), 0);  // no boxes

  // A click where Bonds had its boxes reaches no box.
  const Int64 fieldBox = m.gBoxNumber;
  const std::string fieldText = m.controls.editBox.text;
  p.host.rects.clear();
  clickBox(1);
  EXPECT_FALSE(m.controls.editBox.visible);
  EXPECT_EQ(m.gBoxNumber, fieldBox);
  EXPECT_EQ(m.controls.editBox.text, fieldText);
  EXPECT_TRUE(p.host.rects.empty());
}

// Stage buttons 0 to 4 set gChoice to button + 1. Frequency buttons 5 to 8 set perYear to 1, 2, 4
// or 12 with matching words, and neither set disturbs the other: pressing button 8 after button 2
// keeps 3 stages.
TEST_F(MultiStageScreens, TheTwoRadioSetsKeepTheirOwnChoices) {
  MainWindow& m = w();
  struct Step {
    Int64 button, stages, perYear;
    const char *adjective, *noun;
  };
  const Step steps[] = {
      {2, 3, 1, "annual", "years"},          {8, 3, 12, "monthly", "months"},   {4, 5, 12, "monthly", "months"},
      {6, 5, 2, "semi-annual", "half-years"}, {7, 5, 4, "quarterly", "quarters"}, {0, 1, 4, "quarterly", "quarters"},
      {5, 1, 1, "annual", "years"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.button);
    choiceButtonClicked(m, s.button);
    EXPECT_EQ(m.gChoice, s.stages);
    EXPECT_EQ(state().frequency.perYear, s.perYear);
    EXPECT_EQ(state().frequency.adjective, s.adjective);
    EXPECT_EQ(state().frequency.noun, s.noun);
    EXPECT_TRUE(m.controls.okayButton.visible);
    Int64 selected = 0;
    // Counts the selected buttons over all nine; exactly one per set must stay on.
    for (Int64 i = 0; i < 9; ++i) selected += m.controls.choiceButton[static_cast<std::size_t>(i)].value ? 1 : 0;
    EXPECT_EQ(selected, 2);
    EXPECT_TRUE(m.controls.choiceButton[static_cast<std::size_t>(s.stages - 1)].value);
  }
}

// All 12 boxes always exist; the stage count only decides which are visible. Column j holds a
// length box 2 + 2j at top 128 above a rate box 3 + 2j at top 168. The final stage has only a rate
// box, which is box 10 when there are five stages.
TEST_F(MultiStageScreens, OkayBuildsTheGridForOneToFiveStages) {
  struct Case {
    Int64 stages;
    std::set<Int64> visible;  // among boxes 1..12
    std::vector<const char*> names;
  };
  const Case cases[] = {
      {1, {1, 3, 11}, {}},
      {2, {1, 2, 3, 5, 11}, {"first", "final"}},
      {3, {1, 2, 3, 4, 5, 7, 11}, {"first", "second", "final"}},
      {4, {1, 2, 3, 4, 5, 6, 7, 9, 11}, {"first", "second", "third", "final"}},
      {5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {"first", "second", "third", "fourth", "final"}},
  };
  // Indexed by box number, so entry 0 is unused. Box 1 (dividend) stands alone at the top, and
  // boxes 11 and 12 (return and price) share a column at tops 216 and 241.
  const Int64 lefts[13] = {0, kX0 + 410, kX0 + 230, kX0 + 230, kX0 + 300, kX0 + 300, kX0 + 370, kX0 + 370,
                           kX0 + 440, kX0 + 440, kX0 + 510, kX0 + 420, kX0 + 420};
  const Int64 tops[13] = {0, 60, 128, 168, 128, 168, 128, 168, 128, 168, 168, 216, 241};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stages);
    // Choosing the calculator again resets it, so each case builds its grid from the questions
    // screen.
    p.app.choose("StocksMulti");
    toGrid(c.stages);
    MainWindow& m = w();
    EXPECT_EQ(m.gWindow, 2);
    EXPECT_EQ(m.graphModule.gNumBoxes, 12);
    EXPECT_EQ(m.gWidth, 65);
    EXPECT_EQ(m.gHeight, 18);
    for (Int64 i = 1; i <= 12; ++i) {
      EXPECT_EQ(m.gBoxLeft(i), lefts[i]) << i;
      EXPECT_EQ(m.gBoxTop(i), tops[i]) << i;
      // The expected visibility is the set's count, which is 0 or 1.
      EXPECT_EQ(m.gBoxVisible(i), c.visible.count(i)) << i;
      EXPECT_EQ(m.gBoxEntry(i), 0) << i;
    }
    EXPECT_EQ(state().solve, kSolveStockPrice);
    // The box area runs from the first column at kX0 + 230 to kX0 + 575, the 575 that kX0 centres
    // in the window.
    EXPECT_EQ(m.gMinX, kX0 + 230);
    EXPECT_EQ(m.gMaxX, kX0 + 575);
    EXPECT_EQ(m.gMinY, 60);
    EXPECT_EQ(m.gMaxY, 259);
    const TextField& field = m.controls.editBox;
    EXPECT_TRUE(field.visible && m.controls.editBoxFocused);
    EXPECT_EQ(field.text, "");
    // The field sits 2 pixels inside box 1 (kX0 + 410 + 2, 60 + 2) and accepts at most 8
    // characters.
    EXPECT_EQ(field.left, kX0 + 412);
    EXPECT_EQ(field.top, 62);
    EXPECT_EQ(field.width, 62);
    EXPECT_EQ(field.limitText, 8);
    EXPECT_EQ(m.gBoxNumber, 1);
    EXPECT_EQ(m.gBoxShow, 1);
    EXPECT_EQ(m.controls.okayButton.caption, "Okay");
    EXPECT_EQ(m.gPrint, 0);
    // On the grid the solve buttons reuse choiceButton 0 and 1. Button 0 solves for the return and
    // button 1 for the price, placed beside boxes 11 and 12; price is the default.
    const Control& solveReturn = m.controls.choiceButton[0];
    const Control& solvePrice = m.controls.choiceButton[1];
    EXPECT_TRUE(solveReturn.visible && solvePrice.visible);
    EXPECT_FALSE(solveReturn.value);
    EXPECT_TRUE(solvePrice.value);
    EXPECT_EQ(solveReturn.left, kX0);
    EXPECT_EQ(solveReturn.top, 216);
    EXPECT_EQ(solvePrice.top, 241);
    for (Int64 i = 2; i < 9; ++i) EXPECT_FALSE(m.controls.choiceButton[static_cast<std::size_t>(i)].visible) << i;

    RecordingContext& g = paint();
    EXPECT_EQ(m.gY(m.gFirst(2)), 25);
    // The grid prompts are laid out from 30 pixels below the last line of text block 2.
    const Int64 promptY = m.gY(m.gLast(2)) + 30;
    // Exactly one rectangle is drawn per visible box.
    EXPECT_EQ(count(g, DrawOp::Rect), static_cast<Int64>(c.visible.size()));
    EXPECT_NE(textAt(g, "The size of the next annual dividend (if $0.25, enter 0.25):", 30, promptY), nullptr);
    // With a single stage there is no "stages of growth" heading, and "infinite" is centred over
    // the wider span 260 to 355.
    if (c.stages == 1) {
      EXPECT_NE(textAt(g, "Number of years in this stage:", 30, promptY + 70), nullptr);
      EXPECT_NE(centredAt(g, "infinite", 260, 355, promptY + 70), nullptr);
      EXPECT_FALSE(g.hasText("stages of growth"));
    } else {
      EXPECT_NE(textAt(g, "Number of years in this", 30, promptY + 60), nullptr);
      EXPECT_NE(textAt(g, "stage (if 5 years, enter 5):", 30, promptY + 75), nullptr);
      // Columns are 65 wide and 70 apart, so the heading ends at 325 + 70 × (stages − 1). For
      // three stages that is 465; two stages use 425 instead of their columns' 395.
      const Int64 right = c.stages == 2 ? 425 : 325 + 70 * (c.stages - 1);
      EXPECT_NE(centredAt(g, "stages of growth", 260, right, promptY + 35), nullptr);
      for (std::size_t j = 0; j < c.names.size(); ++j) {
        const Int64 left = 260 + 70 * static_cast<Int64>(j);
        EXPECT_NE(centredAt(g, c.names[j], left, left + 65, promptY + 50), nullptr) << c.names[j];
      }
      // The final column shows "infinite" as its length, since it has no length box.
      const Int64 last = 260 + 70 * (c.stages - 1);
      EXPECT_NE(centredAt(g, "infinite", last, last + 65, promptY + 70), nullptr);
    }
    EXPECT_NE(textAt(g, "Annual growth rate of dividends in", 30, promptY + 100), nullptr);
    EXPECT_NE(textAt(g, "this stage (if 8.50%, enter 8.50):", 30, promptY + 115), nullptr);
    // The two lower prompts move with kX0, while the left prompts stay at x 30.
    EXPECT_NE(textAt(g, "Shareholders' annual required return (if 9.25%, enter 9.25):", kX0 + 30, 228), nullptr);
    EXPECT_NE(textAt(g, "Price of stock (if $56.75, enter 56.75):", kX0 + 30, 253), nullptr);
  }
}

// The chosen frequency's adjective and noun must appear in the grid prompts and in the results.
TEST_F(MultiStageScreens, PromptsNameTheChosenFrequency) {
  struct Case {
    Int64 button;
    const char *adjective, *noun;
  };
  const Case cases[] = {{5, "annual", "years"}, {6, "semi-annual", "half-years"}, {7, "quarterly", "quarters"},
                        {8, "monthly", "months"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.noun);
    p.app.choose("StocksMulti");
    toGrid(5, c.button);
    const std::string adjective = c.adjective;
    const std::string noun = c.noun;
    RecordingContext& g = paint();
    EXPECT_TRUE(g.hasText("The size of the next " + adjective + " dividend (if $0.25, enter 0.25):"));
    EXPECT_TRUE(g.hasText("Number of " + noun + " in this"));
    EXPECT_TRUE(g.hasText("stage (if 5 " + noun + ", enter 5):"));

    // Only the dividend, the final rate in box 10 and the return are given; the stage lengths and
    // earlier rates are left empty.
    fill({{1, "1"}, {10, "3"}, {11, "11"}});
    press();
    // Stops the case if the entries were refused, since the paint below expects the results
    // screen.
    ASSERT_EQ(w().gCheck, -1) << w().gWarning;
    RecordingContext& r = paint();
    EXPECT_NE(textAt(r, "Number of " + noun + " in this stage:", 30, 120), nullptr);
    // The growth-rate label says "annual" whatever frequency was chosen.
    EXPECT_NE(textAt(r, "annual growth rate of dividends:", 30, 140), nullptr);  // annual whatever the frequency
    EXPECT_TRUE(r.hasText("The size of the next " + adjective + " dividend:  $1.00"));
  }
}

// The field is on box 11 holding 9. Clicking button 0 commits that 9, hides box 11, shows box 12,
// and moves the field there; an empty box's text is a single space.
TEST_F(MultiStageScreens, RadioButtonsSwapTheReturnAndPriceBoxes) {
  toGrid(2);
  MainWindow& m = w();
  fill({{11, "9"}});
  p.host.rects.clear();
  choiceButtonClicked(m, 0);  // the field stands on box 11, about to be hidden
  EXPECT_EQ(state().solve, kSolveRequiredReturn);
  EXPECT_EQ(m.gBoxVal(11), 9);
  EXPECT_EQ(m.gBoxEntry(11), 1);
  EXPECT_EQ(m.gBoxVisible(11), 0);
  EXPECT_EQ(m.gBoxVisible(12), 1);
  EXPECT_EQ(m.gBoxNumber, 12);
  EXPECT_EQ(m.controls.editBox.text, " ");
  EXPECT_EQ(m.controls.editBox.top, 243);
  EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
  EXPECT_TRUE(m.controls.choiceButton[0].value);
  EXPECT_FALSE(m.controls.choiceButton[1].value);
  // The last redraw request starts one pixel outside box 11 (kX0 + 419, 215). It is 67 wide, the
  // box's 65 plus two, and 2 × 18 + 32 high, so it covers both solve boxes.
  ASSERT_EQ(p.host.rects.size(), 2u);  // box 11 committed, then the swap
  const RectRequest r = p.host.rects.back();
  EXPECT_EQ(r.x, kX0 + 419);
  EXPECT_EQ(r.y, 215);
  EXPECT_EQ(r.w, 67);
  EXPECT_EQ(r.h, 2 * 18 + 32);

  type("40");
  // Switching back commits 40 into box 12 and reopens the field on box 11 with its stored 9.
  choiceButtonClicked(m, 1);  // back: box 12 committed, the field on box 11 with its 9
  EXPECT_EQ(state().solve, kSolveStockPrice);
  EXPECT_EQ(m.gBoxVal(12), 40);
  EXPECT_EQ(m.gBoxNumber, 11);
  EXPECT_EQ(m.controls.editBox.text, "9");
  EXPECT_EQ(m.gBoxVisible(12), 0);

  // With the field elsewhere only the boxes change.
  clickBox(3);
  // With the field on box 3, a swap changes only which solve box is visible; the typed 7 is
  // neither committed nor moved.
  type("7");
  choiceButtonClicked(m, 0);
  EXPECT_EQ(m.gBoxNumber, 3);
  EXPECT_EQ(m.controls.editBox.text, "7");  // not yet committed
  EXPECT_EQ(state().solve, kSolveRequiredReturn);
  EXPECT_EQ(m.gBoxVisible(11), 0);
  EXPECT_EQ(m.gBoxVisible(12), 1);
}

// Each case fills its boxes, presses, and expects gCheck to name the refused box. It also expects
// the warning and the grid kept open, with the field reopened 2 pixels inside that box. Examples:
// an empty dividend refuses box 1; a return of 10 against a growth rate of 10 refuses box 11;
// solving for the return with no price refuses box 12.
TEST_F(MultiStageScreens, RefusedEntriesReopenTheBoxUnderTheirWarning) {
  struct Case {
    Int64 stages;
    std::vector<std::pair<Int64, std::string>> boxes;
    bool solveReturn;
    Int64 box;
    const char* warning;
  };
  const Case cases[] = {
      {2, {}, false, 1, "The intrinsic value of a stock that never pays dividends is zero."},
      {3, {{1, "1"}, {2, "-1"}, {7, "5"}, {11, "10"}}, false, 2, "The length of a stage cannot be negative."},
      {5, {{1, "1"}, {3, "-100"}, {10, "-100"}, {11, "10"}}, false, 10,
       "Please choose a growth rate that is larger than -100%."},
      {1, {{1, "1"}, {3, "10"}, {11, "10"}}, false, 11,
       "The value is infinite if the required return is not larger than the growth rate."},
      {4, {{1, "1"}, {9, "10"}, {11, "10"}}, false, 11,
       "The value is infinite if the required return is not larger than the final growth rate."},
      {2, {{1, "1"}, {5, "5"}}, true, 12, "The stock's price must be a positive number."},
      {2, {{1, "1"}, {2, "99999999"}, {3, "20"}, {5, "5"}, {11, "10"}}, false, 11,
       "The stock's price is too large to compute with these growth rates."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    p.app.choose("StocksMulti");
    toGrid(c.stages);
    MainWindow& m = w();
    if (c.solveReturn) choiceButtonClicked(m, 0);
    // Fills the boxes one at a time, in the listed order.
    for (const auto& [box, text] : c.boxes) fill({{box, text}});
    // Clears earlier requests, so the last one after the press is the warning band.
    p.host.rects.clear();
    press();
    EXPECT_EQ(m.gCheck, c.box);
    EXPECT_EQ(m.gWarning, c.warning);
    EXPECT_EQ(m.gWindow, 2);
    EXPECT_EQ(m.gBoxNumber, c.box);
    EXPECT_EQ(m.controls.editBox.left, m.gBoxLeft(c.box) + 2);
    EXPECT_EQ(m.controls.editBox.top, m.gBoxTop(c.box) + 2);
    EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
    EXPECT_EQ(m.controls.okayButton.caption, "Okay");
    EXPECT_TRUE(m.controls.choiceButton[0].visible && m.controls.choiceButton[1].visible);
    EXPECT_EQ(m.gPrint, 0);
    ASSERT_FALSE(p.host.rects.empty());
    // The band covers the full 640-pixel width and 25 pixels from heading + 250; the warning is
    // drawn on baseline heading + 270, inside it, highlighted at size 14.
    const RectRequest band = p.host.rects.back();
    const Int64 heading = m.gY(m.gLast(2));
    EXPECT_EQ(band.x, 0);
    EXPECT_EQ(band.y, heading + 250);
    EXPECT_EQ(band.w, 640);
    EXPECT_EQ(band.h, 25);

    const DrawOp* shown = paint().findText(c.warning);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->y1, heading + 270);
    EXPECT_EQ(shown->color, ResultHighlightColor);
    EXPECT_EQ(shown->size, 14);
  }
}

// The worked three-stage example from priceThreeStages. The results replace the main button's
// caption with "Data", enable printing, and hide the field and solve buttons.
TEST_F(MultiStageScreens, ResultsShowTheStagesWithThePriceHighlighted) {
  priceThreeStages();
  MainWindow& m = w();
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  EXPECT_EQ(m.gWindow, 3);
  EXPECT_EQ(m.controls.okayButton.caption, "Data");
  EXPECT_EQ(m.gPrint, 1);
  EXPECT_EQ(m.gBoxShow, 1);
  EXPECT_FALSE(m.controls.editBox.visible);
  EXPECT_FALSE(m.controls.choiceButton[0].visible || m.controls.choiceButton[1].visible);
  EXPECT_FALSE(m.controls.colorButton[0].visible);

  RecordingContext& g = paint();
  EXPECT_EQ(count(g, DrawOp::Rect), 0);  // no boxes
  EXPECT_NE(textAt(g, "Here are the results for your 3-stage model of stock prices:", 30, 25), nullptr);
  EXPECT_NE(textAt(g, "The size of the next quarterly dividend:  $0.50", 30, 55), nullptr);
  EXPECT_NE(textAt(g, "Number of quarters in this stage:", 30, 120), nullptr);
  struct Cell {
    const char* text;
    Int64 left, y;
  };
  // Result columns start at 260, 330 and 400, each 65 wide. The names are on row 100, the lengths
  // on row 120 (the final one "infinite"), and the rates on row 140 as percents with two decimals.
  const Cell cells[] = {{"first", 260, 100},  {"second", 330, 100},  {"final", 400, 100}, {"8", 260, 120},
                        {"12", 330, 120},     {"infinite", 400, 120}, {"12.00%", 260, 140}, {"8.00%", 330, 140},
                        {"5.00%", 400, 140}};
  for (const Cell& c : cells) EXPECT_NE(centredAt(g, c.text, c.left, c.left + 65, c.y), nullptr) << c.text;
  EXPECT_NE(centredAt(g, "stages of growth", 260, 465, 84), nullptr);

  // Return, price and duration lines sit 30 apart at 175, 205 and 235. Only the solved value, here
  // the price, is highlighted.
  const DrawOp* required = textAt(g, "Shareholders' annual required return:  10.00%", 30, 175);
  const DrawOp* price = textAt(g, "Price of this stock:  $48.39", 30, 205);
  const DrawOp* duration = textAt(g, "Duration of this stock:  20.85 years", 30, 235);
  ASSERT_TRUE(required && price && duration);
  EXPECT_EQ(required->color, kBlack);
  EXPECT_EQ(price->color, ResultHighlightColor);
  EXPECT_EQ(duration->color, kBlack);

  // The duration note from 15 pixels below the duration, at x 30, in black.
  ASSERT_GE(m.gDurLast, 4);
  for (Int64 i = m.gDurFirst; i <= m.gDurLast; ++i) {
    const DrawOp* line = textAt(g, m.gDurMsg(i), 30, 235 + 15 * i);
    ASSERT_NE(line, nullptr) << i;
    EXPECT_EQ(line->color, kBlack);
  }
}

TEST_F(MultiStageScreens, SolvedReturnIsHighlightedAndTheSpuriousRootIsGone) {
  // 20 years without growth, then 8% forever, priced at $40: the only
  // required return above 8% is 8.67%.
  toGrid(2);
  MainWindow& m = w();
  choiceButtonClicked(m, 0);
  // Box 3 is the first stage's rate (0 for no growth), box 5 the final rate, and box 12 the price,
  // since button 0 chose to solve for the return.
  fill({{1, "1"}, {2, "20"}, {3, "0"}, {5, "8"}, {12, "40"}});
  press();
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  RecordingContext& g = paint();
  const DrawOp* required = textAt(g, "Shareholders' annual required return:  8.67%", 30, 175);
  const DrawOp* price = textAt(g, "Price of this stock:  $40.00", 30, 205);
  ASSERT_TRUE(required && price);
  // With the return solved, the highlight moves from the price line to the return line.
  EXPECT_EQ(required->color, ResultHighlightColor);
  EXPECT_EQ(price->color, kBlack);
  // The duration at the rate found, over the typed price: the dividends'
  // time-weighted value at 8.668172% (141.789 x 40.00265) divided by 40.
  EXPECT_EQ(g.findText("Duration of this stock:  141.80 years")->color, kBlack);
}

// One annual stage at 5% with a 10% return gives a price of 1 / (0.10 − 0.05) = $20.00 and a
// duration of 1.10 / 0.05 = 22.00 years.
TEST_F(MultiStageScreens, SummariesOfOneAndFiveStages) {
  // One stage, annual: the stage spans the entire lifetime.
  toGrid(1);
  fill({{1, "1"}, {3, "5"}, {11, "10"}});
  press();
  ASSERT_EQ(w().gCheck, -1);
  RecordingContext& one = paint();
  EXPECT_NE(textAt(one, "Here are the results for your 1-stage model of stock prices:", 30, 25), nullptr);
  // A single stage is summarised in one column, "entire lifetime" over 245 to 335, with its values
  // centred over the narrower 265 to 315.
  EXPECT_NE(centredAt(one, "entire lifetime", 245, 335, 100), nullptr);
  EXPECT_NE(centredAt(one, "infinite", 265, 315, 120), nullptr);
  EXPECT_NE(centredAt(one, "5.00%", 265, 315, 140), nullptr);
  EXPECT_FALSE(one.hasText("stages of growth"));
  EXPECT_TRUE(one.hasText("Price of this stock:  $20.00"));
  EXPECT_TRUE(one.hasText("Duration of this stock:  22.00 years"));

  // Five stages, monthly: a stage of length 0 keeps its name alone, 5.9
  // months show as 6 (5 are used), the final rate comes from box 10.
  p.app.choose("StocksMulti");
  // Five stages: boxes 2, 4, 6 and 8 are the lengths, 3, 5, 7 and 9 their rates, and 10 the final
  // rate.
  toGrid(5, 8);
  fill({{1, "1"}, {2, "5.9"}, {3, "18"}, {4, "0"}, {5, "30"}, {6, "36"}, {7, "9"}, {8, "12"}, {9, "-5"},
        {10, "4"}, {11, "10"}});
  press();
  ASSERT_EQ(w().gCheck, -1) << w().gWarning;
  RecordingContext& five = paint();
  // The heading spans five columns, ending at 325 + 70 × 4 = 605.
  EXPECT_NE(centredAt(five, "stages of growth", 260, 605, 84), nullptr);
  const char* names[5] = {"first", "second", "third", "fourth", "final"};
  for (Int64 j = 0; j < 5; ++j) EXPECT_NE(centredAt(five, names[j], 260 + 70 * j, 325 + 70 * j, 100), nullptr);
  EXPECT_NE(centredAt(five, "6", 260, 325, 120), nullptr);
  EXPECT_NE(centredAt(five, "18.00%", 260, 325, 140), nullptr);
  EXPECT_FALSE(five.hasText("30.00%"));  // the second stage has no periods
  EXPECT_NE(centredAt(five, "36", 400, 465, 120), nullptr);
  EXPECT_NE(centredAt(five, "12", 470, 535, 120), nullptr);
  EXPECT_NE(centredAt(five, "-5.00%", 470, 535, 140), nullptr);
  EXPECT_NE(centredAt(five, "infinite", 540, 605, 120), nullptr);
  EXPECT_NE(centredAt(five, "4.00%", 540, 605, 140), nullptr);
  EXPECT_NE(textAt(five, "Number of months in this stage:", 30, 120), nullptr);
  // 5 months at 18%, 36 at 9%, 12 at -5%, then 4%, at 10% a year.
  EXPECT_TRUE(five.hasText("Price of this stock:  $222.83"));
  EXPECT_TRUE(five.hasText("Duration of this stock:  16.78 years"));
}

// After "Data" the grid comes back with every typed value and the entry flags. The field is on box
// 11 at 216 + 2 = 218, holding "10".
TEST_F(MultiStageScreens, DataReturnsToTheGridWithEveryValue) {
  priceThreeStages();
  MainWindow& m = w();
  ASSERT_EQ(m.gWindow, 3);
  press();  // "Data"
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_EQ(m.controls.okayButton.caption, "Okay");
  EXPECT_EQ(m.gBoxShow, 1);
  EXPECT_EQ(m.gPrint, 1);
  EXPECT_TRUE(m.controls.choiceButton[0].visible && m.controls.choiceButton[1].visible);
  EXPECT_TRUE(m.controls.choiceButton[1].value);
  EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
  EXPECT_EQ(m.gBoxNumber, 11);
  EXPECT_EQ(m.controls.editBox.top, 218);
  EXPECT_EQ(m.controls.editBox.text, "10");
  const std::pair<Int64, double> kept[] = {{1, 0.5}, {2, 8}, {3, 12}, {4, 12}, {5, 8}, {7, 5}, {11, 10}};
  for (const auto& [box, value] : kept) {
    EXPECT_EQ(m.gBoxEntry(box), 1) << box;
    EXPECT_EQ(m.gBoxVal(box), value) << box;
  }
  // The solved price is stored unrounded in box 12 and marked as entered. The box stays hidden, so
  // "48.39" is not painted.
  EXPECT_EQ(m.gBoxEntry(12), 1);
  EXPECT_NEAR(m.gBoxVal(12), 48.388984161566699, 1e-9);
  RecordingContext& g = paint();
  EXPECT_EQ(count(g, DrawOp::Rect), 7);  // boxes 1 to 5, 7 and 11; 12 stays hidden
  EXPECT_FALSE(g.hasText("48.39"));

  // Choosing the return shows the solved price in the field; it solves back.
  choiceButtonClicked(m, 0);
  EXPECT_EQ(m.gBoxNumber, 12);
  EXPECT_EQ(m.controls.editBox.text, "48.39");
  press();
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  EXPECT_NEAR(state().valuation.returnPercent, 10, 0.01);
  EXPECT_EQ(m.gBoxVal(11), state().valuation.returnPercent);
  EXPECT_EQ(m.gBoxEntry(11), 1);
  EXPECT_EQ(state().valuation.price, m.gBoxVal(12));
}

// On the results screen a click where box 4 lies moves gBoxNumber to 4 and commits the field's 10
// into box 11, but shows no field. "Data" then reopens the field on box 4 with its 12.
TEST_F(MultiStageScreens, AClickOnAnUndrawnBoxOfTheResultsMovesTheField) {
  priceThreeStages();
  MainWindow& m = w();
  clickBox(4);
  EXPECT_EQ(m.gBoxNumber, 4);
  EXPECT_FALSE(m.controls.editBox.visible);
  EXPECT_EQ(m.gBoxVal(11), 10);  // committed from the field, unchanged
  press();
  EXPECT_EQ(m.gBoxNumber, 4);
  EXPECT_EQ(m.controls.editBox.top, m.gBoxTop(4) + 2);
  EXPECT_EQ(m.controls.editBox.text, "12");
  EXPECT_TRUE(m.controls.editBox.visible);
}

TEST_F(MultiStageScreens, HelpComesBackToEachScreen) {
  MainWindow& m = w();
  // Copies the controls before opening Help. While Help is open, gProgram is 2 and the solve
  // buttons are hidden; the press returns to gProgram 18 on the same screen.
  const auto roundTrip = [&] {
    const Controls before = m.controls;
    const Int64 screen = m.gWindow;
    p.app.choose("WindowHelp");
    EXPECT_EQ(m.gProgram, 2);
    EXPECT_FALSE(m.controls.choiceButton[0].visible);
    press();
    EXPECT_EQ(m.gProgram, 18);
    EXPECT_EQ(m.gWindow, screen);
    // Everything as it was; a shown field has its text selected once more.
    Controls expected = before;
    // The only allowed change is one more select-all on a shown field.
    if (before.editBox.visible) ++expected.editBox.selectAllCount;
    EXPECT_EQ(m.controls, expected);
  };
  roundTrip();  // questions
  toGrid(3, 6);
  roundTrip();  // grid
  EXPECT_TRUE(paint().hasText("The size of the next semi-annual dividend (if $0.25, enter 0.25):"));
  fill({{1, "1"}, {2, "4"}, {3, "10"}, {4, "6"}, {5, "8"}, {7, "3"}, {11, "9"}});
  press();
  ASSERT_EQ(m.gWindow, 3);
  roundTrip();  // results
  EXPECT_TRUE(paint().hasText("Here are the results for your 3-stage model of stock prices:"));
}

// Choosing the calculator after a full solve resets everything: one stage, annual, no printing,
// and every box entry flag cleared in the new grid.
TEST_F(MultiStageScreens, ChoosingTheCalculatorAgainStartsOver) {
  priceThreeStages();
  MainWindow& m = w();
  p.app.choose("StocksMulti");
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_EQ(m.gPrint, 0);
  EXPECT_EQ(m.gChoice, 1);
  EXPECT_EQ(state().frequency.perYear, 1);
  EXPECT_EQ(state().frequency.noun, "years");
  EXPECT_TRUE(m.controls.choiceButton[0].value && m.controls.choiceButton[5].value);
  EXPECT_FALSE(m.controls.choiceButton[2].value || m.controls.choiceButton[7].value);
  EXPECT_EQ(m.controls.okayButton.caption, "Okay");
  toGrid(3);
  for (Int64 i = 1; i <= 12; ++i) EXPECT_EQ(m.gBoxEntry(i), 0) << i;
}

// The questions buttons use (width − 400) / 2 + 5, which is 125 at 640 to match the first left
// edge. On the grid, 600 gives 12.5, rounded to 13, and 560 gives −7.5, rounded to −8.
TEST_F(MultiStageScreens, TheGridFollowsTheWindowWidth) {
  // X0 = (W - 575)/2 rounded, halves away from zero: the boxes and the lower
  // prompts move with it, the captions and left prompts stay.
  const std::pair<Int64, Int64> widths[] = {{640, 33}, {600, 13}, {560, -8}};
  for (const auto& [width, x0] : widths) {
    SCOPED_TRACE(width);
    w().controls.window.width = width;
    p.app.choose("StocksMulti");
    EXPECT_EQ(w().controls.choiceButton[0].left, (width - 400) / 2 + 5);
    toGrid(2);
    MainWindow& m = w();
    EXPECT_EQ(m.controls.choiceButton[0].left, x0);
    EXPECT_EQ(m.gBoxLeft(1), x0 + 410);
    EXPECT_EQ(m.gBoxLeft(2), x0 + 230);
    EXPECT_EQ(m.gBoxLeft(11), x0 + 420);
    RecordingContext& g = paint();
    EXPECT_NE(textAt(g, "Price of stock (if $56.75, enter 56.75):", x0 + 30, 253), nullptr);
    // The captions keep their fixed x. "first" sits on heading + 80, which is the prompt origin +
    // 50.
    EXPECT_NE(centredAt(g, "first", 260, 325, m.gY(m.gLast(2)) + 80), nullptr);
  }
}

// Printing leaves gPrinting at 0 afterwards. The printed results keep the screen coordinates and
// highlight, drawn at size 9.
TEST_F(MultiStageScreens, PrintedGridAndResults) {
  priceThreeStages();
  MainWindow& m = w();
  RecordingContext& results = print();
  EXPECT_EQ(m.gPrinting, 0);
  const DrawOp* price = textAt(results, "Price of this stock:  $48.39", 30, 205);
  ASSERT_NE(price, nullptr);
  EXPECT_EQ(price->size, 9);
  EXPECT_EQ(price->color, ResultHighlightColor);
  EXPECT_NE(textAt(results, "Duration of this stock:  20.85 years", 30, 235), nullptr);
  EXPECT_NE(centredAt(results, "stages of growth", 260, 465, 84), nullptr);
  EXPECT_NE(textAt(results, m.gDurMsg(1), 30, 250), nullptr);

  // Printing is still enabled from the results, so the grid can be printed too.
  press();  // back to the grid, which can now be printed
  RecordingContext& grid = print();
  // The boxes stay under their captions on paper, clear of every text.
  std::set<std::pair<Int64, Int64>> frames;
  // For each printed rectangle, x2 and y2 are its width and height. A text starting inside it on
  // baseline bottom − 3 is the box's own value and is skipped; any other text must lie wholly
  // left, right, above (baseline plus a quarter of its size) or below (baseline minus its size)
  // the box.
  for (const DrawOp& op : grid.ops) {
    if (op.kind != DrawOp::Rect) continue;
    frames.insert({op.x1, op.y1});
    for (const DrawOp& t : grid.texts()) {
      if (t.x1 >= op.x1 && t.x1 < op.x1 + op.x2 && t.y1 == op.y1 + op.y2 - 3) continue;  // its own value
      const bool apart = textRight(t) <= op.x1 || t.x1 >= op.x1 + op.x2 || t.y1 + t.size / 4 < op.y1 ||
                         t.y1 - t.size > op.y1 + op.y2;
      EXPECT_TRUE(apart) << "\"" << t.text << "\" on the box at " << op.x1 << ", " << op.y1;
    }
  }
  std::set<std::pair<Int64, Int64>> boxes;
  for (Int64 i = 1; i <= 12; ++i) {
    if (m.gBoxVisible(i) == 1) boxes.insert({m.gBoxLeft(i), m.gBoxTop(i)});
  }
  EXPECT_EQ(boxes.size(), 7u);
  // The printed frames must be exactly the seven visible boxes' positions, and no others.
  EXPECT_EQ(frames, boxes);
  const DrawOp* lower = textAt(grid, "Shareholders' annual required return (if 9.25%, enter 9.25):", kX0 + 30, 228);
  ASSERT_NE(lower, nullptr);
  EXPECT_EQ(lower->size, 9);
  const Int64 promptY = m.gY(m.gLast(2)) + 30;
  EXPECT_NE(textAt(grid, "The size of the next quarterly dividend (if $0.25, enter 0.25):", 30, promptY), nullptr);
  EXPECT_NE(centredAt(grid, "second", 330, 395, promptY + 50), nullptr);
}

}  // namespace
