// The first page and the data grid driven from the menu: layout, the three
// radio pairs, refused counts, the grid for 2 to 8 assets, refused entries.

#include <string>
#include <vector>

#include "mean_var_screen_fixture.h"

namespace {

// The first page as the fixture leaves it: calculator 21 on window 1 with no grid boxes shown, and
// a one-character field placed 40 pixels below lastLineY(), which anchors every vertical position
// here.
TEST_F(MeanVarScreens, FirstPageAsksThreeQuestions) {
  MainWindow& m = w();
  const Controls& c = m.controls;
  EXPECT_EQ(m.gProgram, 21);
  EXPECT_EQ(c.window.title, "Mean-Variance Analysis");
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_EQ(m.gBoxShow, 0);
  const Int64 l = lastLineY();
  EXPECT_EQ(c.editBox.limitText, 1);
  EXPECT_EQ(c.editBox.left, 415);
  EXPECT_EQ(c.editBox.width, 80);
  EXPECT_EQ(c.editBox.top, l + 40);
  EXPECT_EQ(c.editBox.text, "");
  EXPECT_TRUE(c.editBox.visible && c.editBoxFocused);
  // Three yes/no pairs, the first of each pair on by default (a safe asset, standard deviations,
  // correlation coefficients). This matches gChoice, spreadAnswer and pairAnswer all starting at
  // 1.
  const struct {
    Int64 left, top;
    bool on;
  } radios[] = {{400, l + 71, true},  {480, l + 71, false}, {150, l + 135, true},
                {350, l + 135, false}, {150, l + 175, true}, {350, l + 175, false}};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(c.choiceButton[i].left, radios[i].left) << i;
    EXPECT_EQ(c.choiceButton[i].top, radios[i].top) << i;
    EXPECT_EQ(c.choiceButton[i].value, radios[i].on) << i;
    EXPECT_TRUE(c.choiceButton[i].visible) << i;
  }
  // A seventh button exists but stays hidden on this page.
  EXPECT_FALSE(c.choiceButton[6].visible);
  EXPECT_EQ(m.gChoice, 1);
  EXPECT_EQ(state().spreadAnswer, 1);
  EXPECT_EQ(state().pairAnswer, 1);

  RecordingContext& g = paint();
  const struct {
    const char* text;
    Int64 x, y;
  } labels[] = {
      {"How many risky assets (2-8)?", 50, l + 50},
      {"Is there a safe asset (0 standard deviation)?", 50, l + 80},
      {"yes", 420, l + 83},
      {"no", 500, l + 83},
      {"What type of data will you enter?", 50, l + 110},
      {"standard deviations", 170, l + 147},
      {"variances", 370, l + 147},
      {"correlation coefficients", 170, l + 187},
      {"covariances", 370, l + 187},
  };
  for (const auto& label : labels) {
    const DrawOp* op = g.findText(label.text);
    ASSERT_NE(op, nullptr) << label.text;
    EXPECT_EQ(op->x1, label.x) << label.text;
    EXPECT_EQ(op->y1, label.y) << label.text;
  }
  // Nine labels, plus one text for each value from gFirst(1) to gLast(1). Any other drawn text
  // breaks the count.
  EXPECT_EQ(count(g, DrawOp::Text), 9 + (m.gLast(1) - m.gFirst(1) + 1));
  EXPECT_EQ(count(g, DrawOp::Rect), 0);
}

// Buttons 0 and 1 set gChoice, 2 and 3 set spreadAnswer, and 4 and 5 set pairAnswer. A click in
// one pair must leave the other two pairs' values and buttons untouched.
TEST_F(MeanVarScreens, EachRadioPairKeepsItsOwnChoice) {
  MainWindow& m = w();
  const auto on = [&m](std::size_t i) { return m.controls.choiceButton[i].value; };
  choiceButtonClicked(m, 3);
  EXPECT_EQ(state().spreadAnswer, 2);
  EXPECT_EQ(m.gChoice, 1);
  EXPECT_EQ(state().pairAnswer, 1);
  EXPECT_TRUE(on(0) && !on(1) && !on(2) && on(3) && on(4) && !on(5));
  choiceButtonClicked(m, 1);
  choiceButtonClicked(m, 5);
  EXPECT_EQ(m.gChoice, 2);
  EXPECT_EQ(state().pairAnswer, 2);
  EXPECT_TRUE(!on(0) && on(1) && !on(2) && on(3) && !on(4) && on(5));
  choiceButtonClicked(m, 0);
  choiceButtonClicked(m, 2);
  EXPECT_EQ(m.gChoice, 1);
  EXPECT_EQ(state().spreadAnswer, 1);
  EXPECT_EQ(state().pairAnswer, 2);
  EXPECT_TRUE(on(0) && !on(1) && on(2) && !on(3) && !on(4) && on(5));

  // A click where another calculator's boxes were reaches nothing here.
  type("3");
  // After typing "3", the field must keep both its text and its left edge. So the click at (560,
  // 200) neither moved the field nor opened a box.
  Event_MouseDown(m, 560, 200);
  EXPECT_EQ(m.controls.editBox.text, "3");
  EXPECT_EQ(m.controls.editBox.left, 415);
}

// Every refused count leaves the page as it was. The window stays 1, the assets stay at 5, and the
// clicks on buttons 1 and 3 are still shown. One 640 by 25 band, 250 below lastLineY(), is erased,
// and the warning is drawn 20 lower in the highlight colour at size 14.
TEST_F(MeanVarScreens, RefusedCountsStayOnTheFirstPage) {
  struct Case {
    const char* typed;
    const char* shown;
    const char* warning;
  };
  // An empty field is shown back as "0" and refused as a count below 2. Every other case shows
  // exactly what was typed.
  const Case cases[] = {
      {"", "0", "There must be at least 2 risky assets."},
      {"x", "x", "This box takes one whole number, such as 4."},
      {"-", "-", "This box takes one whole number, such as 4."},
      {"0", "0", "There must be at least 2 risky assets."},
      {"1", "1", "The calculations are uninteresting with fewer than 2 risky assets."},
      {"9", "9", "No more than 8 risky assets, please."},
      // A minus sign fills the field of one character: no digit follows it.
      {"-3", "-3", "This box takes whole numbers up to 9."},
      {"2.5", "2.5", "This box takes at most 1 digit."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The calculator is chosen afresh for each case, so the radio clicks and the preset count of 5
    // are made on a new state every time.
    p.app.choose("MeanVariance");
    MainWindow& m = w();
    choiceButtonClicked(m, 1);
    choiceButtonClicked(m, 3);
    p.host.rects.clear();
    state().assets = 5;
    answer(c.typed);
    EXPECT_EQ(m.gCheck, 0);
    EXPECT_EQ(m.gWarning, c.warning);
    EXPECT_EQ(m.gWindow, 1);
    EXPECT_EQ(state().assets, 5);
    EXPECT_EQ(m.controls.editBox.text, c.shown);
    EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
    EXPECT_EQ(m.controls.editBox.left, 415);
    EXPECT_EQ(m.gChoice, 2);
    EXPECT_EQ(state().spreadAnswer, 2);
    EXPECT_EQ(state().pairAnswer, 1);
    EXPECT_TRUE(m.controls.choiceButton[1].visible && m.controls.choiceButton[1].value);
    EXPECT_EQ(m.controls.okayButton.caption, "Okay");
    // Exactly one rectangle: the warning band alone, with no repaint of the page behind it.
    ASSERT_EQ(p.host.rects.size(), 1u);
    EXPECT_EQ(p.host.rects[0].x, 0);
    EXPECT_EQ(p.host.rects[0].y, lastLineY() + 250);
    EXPECT_EQ(p.host.rects[0].w, 640);
    EXPECT_EQ(p.host.rects[0].h, 25);
    const DrawOp* shown = paint().findText(c.warning);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->y1, lastLineY() + 270);
    EXPECT_EQ(shown->color, ResultHighlightColor);
    EXPECT_EQ(shown->size, 14);
  }
}

// The grid has n + 2 columns and is centred in 640 pixels, so xpixel = (640 - (n + 2) * width) /
// 2. For example, 3 assets give (640 - 350) / 2 = 145 and 7 assets give (640 - 594) / 2 = 23. The
// box count is 2n + n(n - 1) / 2, e.g. 9 for 3 assets. gMaxY is 85 + 18n. The safe box sits at
// xpixel + 250, 32 below gMaxY, and widens gMaxX only when it reaches further: 430 + 70 = 500
// beats 460 for 2 assets.
TEST_F(MeanVarScreens, GridGeometryForTwoToEightAssets) {
  struct Case {
    Int64 n, width, xpixel, boxes, minX, maxX, maxY;  // without the safe asset
    Int64 safeMaxX, safeLeft, safeTop;
  };
  const Case cases[] = {
      {2, 70, 180, 5, 250, 460, 121, 500, 430, 153}, {3, 70, 145, 9, 215, 495, 139, 495, 395, 171},
      {4, 70, 110, 14, 180, 530, 157, 530, 360, 189}, {5, 70, 75, 20, 145, 565, 175, 565, 325, 207},
      {6, 70, 40, 27, 110, 600, 193, 600, 290, 225},  {7, 66, 23, 35, 89, 617, 211, 617, 273, 243},
      {8, 60, 20, 44, 80, 620, 229, 620, 270, 261},
  };
  for (const Case& c : cases) {
    for (const bool safe : {false, true}) {
      SCOPED_TRACE(std::to_string(c.n) + (safe ? " with a safe asset" : ""));
      p.app.choose("MeanVariance");
      MainWindow& m = w();
      // With no clicks the default "yes" keeps the safe asset; clicking button 1 removes it.
      if (safe) {
        answer(std::to_string(c.n));
      } else {
        answer(std::to_string(c.n), {1});
      }
      ASSERT_EQ(m.gCheck, -1);
      EXPECT_EQ(m.gWindow, 2);
      EXPECT_EQ(m.gBoxShow, 1);
      EXPECT_EQ(state().assets, c.n);
      EXPECT_EQ(m.gWidth, c.width);
      EXPECT_EQ(m.gHeight, 18);
      EXPECT_EQ(state().gridLeft, c.xpixel);
      EXPECT_EQ(m.graphModule.gNumBoxes, c.boxes + (safe ? 1 : 0));
      EXPECT_EQ(m.gMinX, c.minX);
      EXPECT_EQ(m.gMaxX, safe ? c.safeMaxX : c.maxX);
      EXPECT_EQ(m.gMinY, 85);
      EXPECT_EQ(m.gMaxY, c.maxY + (safe ? 50 : 0));
      if (safe) {
        EXPECT_EQ(m.gBoxLeft(c.boxes + 1), c.safeLeft);
        EXPECT_EQ(m.gBoxTop(c.boxes + 1), c.safeTop);
      }
      // Means, deviations and the pairs (i, j) row by row in column j + 1.
      Int64 pair = 2 * c.n;
      for (Int64 i = 1; i <= c.n; ++i) {
        const Int64 top = 85 + (i - 1) * 18;
        EXPECT_EQ(m.gBoxLeft(i), c.xpixel + c.width);
        EXPECT_EQ(m.gBoxTop(i), top);
        EXPECT_EQ(m.gBoxLeft(c.n + i), c.xpixel + 2 * c.width);
        for (Int64 j = i + 1; j <= c.n; ++j) {
          ++pair;
          EXPECT_EQ(m.gBoxLeft(pair), c.xpixel + (j + 1) * c.width);
          EXPECT_EQ(m.gBoxTop(pair), top);
        }
      }
      EXPECT_EQ(pair, c.boxes);
      // Every box starts empty and visible, the safe box included.
      for (Int64 k = 1; k <= m.graphModule.gNumBoxes; ++k) {
        EXPECT_EQ(m.gBoxEntry(k), 0);
        EXPECT_EQ(m.gBoxVisible(k), 1);
      }
      const Controls& ctl = m.controls;
      EXPECT_EQ(ctl.editBox.limitText, 7);
      // The field covers box 1: 2 pixels inside its left edge, 2 below its top at 85, and 3 pixels
      // narrower.
      EXPECT_EQ(ctl.editBox.left, c.xpixel + c.width + 2);
      EXPECT_EQ(ctl.editBox.top, 87);
      EXPECT_EQ(ctl.editBox.width, c.width - 3);
      EXPECT_EQ(ctl.editBox.text, "");
      EXPECT_TRUE(ctl.editBox.visible && ctl.editBoxFocused);
      EXPECT_EQ(m.gBoxNumber, 1);
      for (std::size_t i = 0; i < 6; ++i) EXPECT_FALSE(ctl.choiceButton[i].visible);
      EXPECT_EQ(ctl.okayButton.caption, "Okay");
      EXPECT_EQ(m.gPrint, 0);

      RecordingContext& g = paint();
      EXPECT_EQ(count(g, DrawOp::Rect), m.graphModule.gNumBoxes);
      EXPECT_EQ(g.hasText("Return on the safe asset (e.g. 6.25):"), safe);
      for (Int64 i = 1; i <= c.n; ++i) {
        // Row i's label is at y 80 + 18i, 13 pixels below that row's box top of 67 + 18i.
        const std::vector<std::string> row = textsOn(g, 80 + i * 18);
        ASSERT_FALSE(row.empty());
        EXPECT_EQ(row.front(), "Asset " + std::to_string(i));
      }
    }
  }
}

// For 3 assets the pair columns start at 145 + 3 * 70 = 355. For 4 assets the heading is centred
// at 6 pixels a character: 35 characters fill all 210 pixels, and 24 characters give 320 + 33.
TEST_F(MeanVarScreens, GridCaptionsFollowTheAnswers) {
  struct Case {
    const char* count;
    std::initializer_list<Int64> radios;
    const char *spread, *spreadExample, *pairs;
    Int64 pairsX;  // left end of the pairs heading
  };
  // Three assets: the short heading left-aligned from the first pair column
  // (x 355); four: the long one centred over x 320 to 530.
  const Case cases[] = {
      {"3", {}, "std. dev.", "(e.g., 20)", "corr. coefficient (e.g., 0.5)", 355},
      {"3", {3, 5}, "variance", "(e.g., 400)", "covariance (e.g., 200.0)", 355},
      {"4", {}, "std. dev.", "(e.g., 20)", "correlation coefficient (e.g., 0.5)", 320 + (210 - 35 * 6) / 2},
      {"4", {5}, "std. dev.", "(e.g., 20)", "covariance (e.g., 200.0)", 320 + (210 - 24 * 6) / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.count) + c.pairs);
    p.app.choose("MeanVariance");
    answer(c.count, c.radios);
    RecordingContext& g = paint();
    const Int64 x = state().gridLeft;
    EXPECT_EQ(g.findText("Please enter the data for your " + std::string(c.count) + " risky assets:")->x1, x);
    EXPECT_EQ(g.findText("mean")->y1, 65);
    EXPECT_EQ(g.findText("(e.g., 9.5)")->y1, 80);
    const DrawOp* spread = g.findText(c.spread);
    ASSERT_NE(spread, nullptr);
    // The deviation column starts two widths right of gridLeft. "variance" (8 characters) is
    // centred at x + 140 + (70 - 48) / 2 = x + 151.
    EXPECT_EQ(spread->x1, x + 140 + (70 - 6 * static_cast<Int64>(std::string(c.spread).size())) / 2);
    EXPECT_TRUE(g.hasText(c.spreadExample));
    const DrawOp* pairs = g.findText(c.pairs);
    ASSERT_NE(pairs, nullptr);
    EXPECT_EQ(pairs->x1, c.pairsX);
    EXPECT_EQ(pairs->y1, 65);
    // Row 80 holds the example captions only, since the first asset's label is 18 lower.
    for (const std::string& t : textsOn(g, 80)) EXPECT_NE(t, "Asset 1");  // its pairs lie in row 1
  }
}

// With 3 assets and a safe asset, boxes 1-3 are means, 4-6 deviations, 7-9 pairs and 10 the safe
// return. The 1.01 is in box 8, so box 8 reopens with its text. The band and warning sit 20 and 40
// below gMaxY, which is 189.
TEST_F(MeanVarScreens, RefusedEntriesReopenTheirBox) {
  MainWindow& m = w();
  answer("3");
  p.host.rects.clear();
  enterGrid({"5", "10", "15", "10", "20", "30", "0", "1.01", "0", "2"});
  EXPECT_EQ(m.gCheck, 8);
  EXPECT_EQ(m.gWarning, "A correlation coefficient cannot be greater than 1");
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_EQ(m.gBoxNumber, 8);
  EXPECT_EQ(m.controls.editBox.text, "1.01");
  EXPECT_EQ(m.controls.editBox.left, m.gBoxLeft(8) + 2);
  EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
  ASSERT_FALSE(p.host.rects.empty());
  EXPECT_EQ(p.host.rects.back().y, 189 + 20);
  EXPECT_EQ(p.host.rects.back().h, 25);
  const DrawOp* warning = paint().findText(m.gWarning);
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->y1, 189 + 40);

  // Inconsistent correlations are refused at the first pair box.
  type("-1");
  // All three correlations at -1 cannot hold together. The check names box 7, the first pair box,
  // not box 9, which was typed last.
  clickBox(7);
  type("-1");
  clickBox(9);
  type("-1");
  press();
  EXPECT_EQ(m.gCheck, 7);
  EXPECT_EQ(m.gWarning, "These correlation coefficients are not consistent with one another.");
  // A refused grid leaves the Okay caption and gPrint at 0, so no result page is offered.
  EXPECT_EQ(m.controls.okayButton.caption, "Okay");
  EXPECT_EQ(m.gPrint, 0);

  // Asset checks come first: an empty deviation box.
  clickBox(5);
  type("");
  press();
  EXPECT_EQ(m.gCheck, 5);
  EXPECT_EQ(m.gWarning, "A risky asset cannot have a zero standard deviation.");
  EXPECT_EQ(m.controls.editBox.text, " ");
}

// Two assets without a safe asset, entered as variances 225 and 900, give a 51-point frontier on
// window 3 before the calculator is chosen again.
TEST_F(MeanVarScreens, ChoosingTheCalculatorAgainEmptiesTheGrid) {
  MainWindow& m = w();
  answer("2", {1, 3});
  enterGrid({"10", "20", "225", "900", "0"});
  ASSERT_EQ(m.gWindow, 3);
  ASSERT_EQ(state().spreadAnswer, 2);
  ASSERT_EQ(state().frontier.points, 51);
  p.app.choose("MeanVariance");
  EXPECT_EQ(m.gWindow, 1);
  // A fresh state: no grid, no frontier, the first answers.
  EXPECT_EQ(state().assets, 0);
  // A frontier of one point whose mean is 0 is what a fresh state holds.
  EXPECT_EQ(state().frontier.points, 1);
  EXPECT_EQ(state().frontier.frontier(1).mean, 0.0);
  EXPECT_EQ(state().spreadAnswer, 1);
  EXPECT_EQ(m.gChoice, 1);
  EXPECT_EQ(m.gPrint, 0);
  EXPECT_TRUE(m.controls.choiceButton[0].value && !m.controls.choiceButton[1].value);
  EXPECT_FALSE(m.controls.colorButton[0].visible);
  // Answering the count again gives five empty boxes, so no value entered before carries over.
  answer("2", {1});
  for (Int64 k = 1; k <= 5; ++k) EXPECT_EQ(m.gBoxEntry(k), 0) << k;
}

}  // namespace
