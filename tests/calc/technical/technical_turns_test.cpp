// The five-turn exercise driven as a user drives it: "Begin", the chart and
// reason picks in either order, the main button shown only when both are
// made, the count of claimed patterns and its closing text, presses that are
// no step, Help over a turn, and the turn screen's paint.

#include <algorithm>

#include "calc/technical/random_series.h"
#include "technical_screen_fixture.h"

namespace {

using Lines = std::vector<DrawnLine>;

// The instructions start at x 285, to the right of the turn charts whose right edge is 276, at
// 20-pixel steps from y 40.
const Lines kInstructions = {
    {285, 40, "The prices have been adjusted so that the price is 50 "},
    {285, 60, "on the 100th day. Click the chart of the stock you "},
    {285, 80, "think did better over the next 30 days, and also click "},
    {285, 100, "the button that best describes the reason for your "},
    {285, 120, "choice. "},
};

// Lines are joined with no separator; each closing line ends in a space, so a phrase that runs
// over a line break can still be found, for example "If you " followed by "look hard".
std::string joined(const Lines& lines) {
  std::string all;
  for (const DrawnLine& l : lines) all += l.text;
  return all;
}

// Begin must start turn 1 with no picks and draw new charts: 2000 random draws, 1000 for each
// chart, which is ten for each of the 100 days.
TEST_F(TechnicalScreens, BeginStartsTheFirstTurnAndCountsNothing) {
  MainWindow& m = w();
  const int draws = p.host.rndCalls;
  press();
  EXPECT_EQ(m.gWindow, TurnScreen);
  EXPECT_EQ(game().turnsStarted, 1);
  EXPECT_EQ(game().claimedPatterns, 0);
  EXPECT_EQ(game().pickedChart, 0);
  EXPECT_EQ(game().pickedReason, 0);
  EXPECT_EQ(p.host.rndCalls - draws, 2000);  // two flat series from the fake's 0.5
  PriceDays flat{};
  flat.fill({5000, 5000, 5000});
  for (Int64 k = 1; k <= 2; ++k) EXPECT_EQ(shownSeries(k), flat) << k;
  // The main button becomes "Okay" but stays hidden until both picks are made; the SignalButtons
  // go away and only the first six of the nine ReasonButtons are shown.
  EXPECT_EQ(m.controls.okayButton.caption, "Okay");
  EXPECT_FALSE(okayShown());
  for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(m.controls.colorButton[i].visible);
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(m.controls.choiceButton[i].visible, i < 6) << i;
    EXPECT_FALSE(m.controls.choiceButton[i].value);
  }
  const GraphModule& gm = m.graphModule;
  // The two turn charts share x 40 to 276 and are stacked, chart 1 at y 20 to 157 and chart 2 at
  // 168 to 305, with an 11-pixel gap; both are adjusted so that day 100 closes at 50.
  for (Int64 k = 1; k <= 2; ++k) {
    EXPECT_EQ(gm.gGraphLeft(k), 40);
    EXPECT_EQ(gm.gGraphRight(k), 276);
    EXPECT_DOUBLE_EQ(gm.gYToGraph(100, k), 50.0);
  }
  EXPECT_EQ(gm.gGraphTop(1), 20);
  EXPECT_EQ(gm.gGraphBottom(1), 157);
  EXPECT_EQ(gm.gGraphTop(2), 168);
  EXPECT_EQ(gm.gGraphBottom(2), 305);
  EXPECT_FALSE(printEnabled());
  // The SignalButtons are gone for this exercise.
  const PriceDays upper = shownSeries(1);
  signal(1);
  EXPECT_EQ(shownSeries(1), upper);
  EXPECT_EQ(m.gWindow, TurnScreen);
}

// Each case starts over with the menu command and Begin. pickedReason holds the button index plus
// one, so 0 means no reason; a chart pick repaints once, while a reason pick does not.
TEST_F(TechnicalScreens, BothPicksInEitherOrderBringTheMainButton) {
  struct Case {
    bool chartFirst;
    Int64 chart;
    Int64 reason;
  };
  for (const Case& c : {Case{true, 1, 0}, Case{true, 2, 5}, Case{false, 1, 3}, Case{false, 2, 5}}) {
    SCOPED_TRACE(testing::Message() << c.chartFirst << " " << c.chart << " " << c.reason);
    p.app.choose("Technical");
    press();
    MainWindow& m = w();
    const int repaints = p.host.refreshes;
    if (c.chartFirst) {
      pickChart(c.chart);
      EXPECT_EQ(game().pickedChart, c.chart);
      EXPECT_EQ(p.host.refreshes, repaints + 1);
      EXPECT_FALSE(okayShown());
      pickReason(c.reason);
    } else {
      pickReason(c.reason);
      EXPECT_EQ(game().pickedReason, c.reason + 1);
      EXPECT_EQ(p.host.refreshes, repaints);  // the radio button shows itself
      EXPECT_FALSE(okayShown());
      pickChart(c.chart);
    }
    EXPECT_EQ(game().pickedChart, c.chart);
    EXPECT_EQ(game().pickedReason, c.reason + 1);
    EXPECT_TRUE(okayShown());
    // Changing either pick keeps the button.
    pickChart(3 - c.chart);
    pickReason((c.reason + 1) % 6);
    EXPECT_TRUE(okayShown());
    EXPECT_EQ(game().pickedChart, 3 - c.chart);
    EXPECT_EQ(std::count_if(m.controls.choiceButton.begin(), m.controls.choiceButton.end(),
                            [](const Control& b) { return b.value; }),
              1);
  }
}

// Chart 1 spans x 40 to 276 and y 20 to 157, and its edges do not count: (41, 21) and (275, 156)
// pick it, while (40, 90) and (150, 157) do not. The same holds for chart 2 at y 168 to 305, and
// for the gap and the margins. Only a real pick repaints.
TEST_F(TechnicalScreens, ClicksOnAChartsEdgeOrBetweenTheChartsPickNothing) {
  press();
  const struct {
    Int64 x, y, chart;
  } cases[] = {
      {40, 90, 0},   {276, 90, 0},  {150, 20, 0},   {150, 157, 0},  // chart 1's edges
      {150, 160, 0}, {150, 168, 0}, {150, 305, 0},  {35, 240, 0},   // gap, chart 2's edges, frame margin
      {300, 90, 0},  {41, 21, 1},   {275, 156, 1},  {41, 169, 2},   {275, 304, 2},
  };
  for (const auto& c : cases) {
    // The pick is cleared before each click, so a miss reads 0 and not the previous case's chart.
    game().pickedChart = 0;
    const int repaints = p.host.refreshes;
    click(c.x, c.y);
    EXPECT_EQ(game().pickedChart, c.chart) << c.x << "," << c.y;
    EXPECT_EQ(p.host.refreshes, repaints + (c.chart > 0 ? 1 : 0));
  }
}

// A turn counts as a claim when its last reason is not button 5. Per the cases, 0 claims gives the
// "identify patterns" wording, 1 or 2 "sometimes", 3 or 4 "usually" and 5 "every time".
TEST_F(TechnicalScreens, FiveTurnsEndInTheClosingTextWordedByTheClaims) {
  struct Case {
    std::vector<std::vector<Int64>> reasons;  // per turn, the reasons picked in order
    Int64 claimed;
    const char* words;
  };
  const char* none = "identify patterns if you look closely.";
  const char* sometimes = "find patterns, just as you sometimes did with these data.  If you look hard";
  const char* usually = "find patterns, just as you usually did with these data.  If you look hard";
  const char* always = "find patterns, just as you did every time with these data.  If you look hard";
  const Case cases[] = {
      {{{5}, {5}, {5}, {5}, {5}}, 0, none},
      {{{0, 5}, {5}, {4, 5}, {5}, {5}}, 0, none},  // only the last pick counts
      {{{5, 0}, {5}, {5}, {5}, {5}}, 1, sometimes},
      {{{1}, {5}, {2}, {5}, {5}}, 2, sometimes},
      {{{0}, {1}, {5}, {2}, {5}}, 3, usually},
      {{{0}, {1}, {2}, {3}, {5}}, 4, usually},
      {{{0}, {1}, {2}, {3}, {4}}, 5, always},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.claimed);
    p.app.choose("Technical");
    MainWindow& m = w();
    press();
    for (std::size_t t = 0; t < 5; ++t) {
      // Each turn starts without picks: nothing selected, nothing framed.
      EXPECT_EQ(game().turnsStarted, static_cast<Int64>(t) + 1);
      EXPECT_EQ(game().pickedChart, 0);
      for (std::size_t i = 0; i < 6; ++i) EXPECT_FALSE(m.controls.choiceButton[i].value);
      const Int64 chart = t % 2 == 0 ? 1 : 2;  // the chart picked changes nothing
      pickChart(chart);
      // Several reasons may be picked in one turn; the radio behaviour leaves only the last one
      // standing.
      for (Int64 r : c.reasons[t]) pickReason(r);
      press();
    }
    // The fifth press ends the exercise: the closing screen, picks cleared, the main button hidden
    // and all nine ReasonButtons hidden.
    EXPECT_EQ(m.gWindow, DebriefingScreen);
    EXPECT_EQ(game().turnsStarted, 5);
    EXPECT_EQ(game().claimedPatterns, c.claimed);
    EXPECT_EQ(game().pickedChart, 0);
    EXPECT_EQ(game().pickedReason, 0);
    EXPECT_FALSE(okayShown());
    EXPECT_EQ(m.controls.okayButton.caption, "Okay");
    for (std::size_t i = 0; i < 9; ++i) EXPECT_FALSE(m.controls.choiceButton[i].visible);

    RecordingContext& g = paint();
    const Lines lines = textLines(g);
    const std::string text = joined(lines);
    EXPECT_NE(text.find(c.words), std::string::npos);
    // The closing sentence about theories is added only when at least one pattern was claimed.
    const bool tail = text.find("theories should be specified before looking at the data, not after.") != std::string::npos;
    EXPECT_EQ(tail, c.claimed > 0);
    EXPECT_EQ(g.ops.size(), lines.size() + 1);  // the window's top rule, then the text only
    EXPECT_EQ(lines.front(), (DrawnLine{30, 32, "This game is intended to illustrate the important principle that data mining can identify "}));
    // gLast(3) must match the number of closing lines drawn, a number that changes with the
    // wording.
    EXPECT_EQ(m.gLast(3), static_cast<Int64>(lines.size()));
  }
}

// Reasons 0 to 4 give five claims, which selects the longest text. Lines step 20 pixels from y 32
// at x 30, and each new paragraph starts at x 50.
TEST_F(TechnicalScreens, TheClosingTextIsLaidOutInThreeParagraphs) {
  press();
  for (Int64 t = 0; t < 5; ++t) playTurn(1, t);
  const Lines expected = {
      {30, 32, "This game is intended to illustrate the important principle that data mining can identify "},
      {30, 52, "patterns even in completely random data.  This is why we should be skeptical of statistical "},
      {30, 72, "tests of theories or models that were selected by examining the data beforehand. "},
      {50, 92, "All the stock prices used in this games are, in fact, fictitious data created by a random "},
      {30, 112, "number generator.  For each day's prices, the program selected 1, 2 or 3 ten times, with the "},
      {30, 132, "price going up 25 cents if the randomly selected number was 1, down 25 cents if 2, and unchanged "},
      {30, 152, "if 3. "},
      {50, 172, "I looked at data generated by this program to select the initial examples of a bull market "},
      {30, 192, "and other patterns.  The price charts for your choices were generated as you played and "},
      {30, 212, "reflected whatever random numbers occurred.  If you play again, you will get different data and "},
      {30, 232, "have another opportunity to find patterns, just as you did every time with these data.  If you "},
      {30, 252, "look hard enough, you can find patterns even in completely random data.  This is why theories "},
      {30, 272, "should be specified before looking at the data, not after. "},
  };
  EXPECT_EQ(textLines(paint()), expected);
}

TEST_F(TechnicalScreens, PressesWithoutBothPicksOrAfterTheEndAreNoSteps) {
  MainWindow& m = w();
  press();
  // What a Return key or a programmatic click could send while the button
  // is hidden: no count, no new charts, no repaint.
  const auto unchanged = [&](const char* when) {
    SCOPED_TRACE(when);
    // The snapshot covers everything a real step would change: the counts, the screen, random
    // draws and repaints.
    const Int64 moves = game().turnsStarted, claimed = game().claimedPatterns, screen = m.gWindow;
    const int draws = p.host.rndCalls, repaints = p.host.refreshes;
    press();
    EXPECT_EQ(game().turnsStarted, moves);
    EXPECT_EQ(game().claimedPatterns, claimed);
    EXPECT_EQ(m.gWindow, screen);
    EXPECT_EQ(p.host.rndCalls, draws);
    EXPECT_EQ(p.host.refreshes, repaints);
  };
  unchanged("no picks");
  pickReason(2);
  unchanged("a reason only");
  // A fresh exercise, so the chart-only case starts from a clean turn.
  p.app.choose("Technical");
  press();
  pickChart(2);
  unchanged("a chart only");
  EXPECT_EQ(game().pickedChart, 2);

  // Reason 0 completes turn 1, and four turns with reason 1 follow: five turns, all claims.
  pickReason(0);
  press();
  for (Int64 t = 0; t < 4; ++t) playTurn(2, 1);
  ASSERT_EQ(m.gWindow, DebriefingScreen);
  ASSERT_EQ(game().claimedPatterns, 5);
  const std::string closing = joined(textLines(paint()));
  // After the closing text a click where a chart was picks it and repaints
  // the same text; a hidden ReasonButton sends nothing.
  const int repaints = p.host.refreshes;
  // After the end a click on chart 1's place still records the pick and repaints, yet the text
  // drawn stays the same.
  pickChart(1);
  EXPECT_EQ(game().pickedChart, 1);
  EXPECT_EQ(p.host.refreshes, repaints + 1);
  pickReason(3);
  EXPECT_EQ(game().pickedReason, 0);
  EXPECT_FALSE(okayShown());
  unchanged("after the closing text");
  EXPECT_EQ(joined(textLines(paint())), closing);
}

// Turn 1 is played, and turn 2 has only a chart pick, so its button is hidden.
TEST_F(TechnicalScreens, HelpOverATurnBringsBackThePicksAndTheHiddenButton) {
  MainWindow& m = w();
  press();
  playTurn(1, 2);
  pickChart(2);
  ASSERT_FALSE(okayShown());

  // Help switches gProgram to 2 and shows the main button so it can be left; pressing it comes
  // back to turn 2 with its chart pick kept and the button still hidden, since no reason is set.
  p.app.choose("WindowHelp");
  EXPECT_EQ(m.gProgram, 2);
  EXPECT_TRUE(okayShown());
  press();
  EXPECT_EQ(m.gProgram, kTechnicalCode);
  EXPECT_EQ(m.gWindow, TurnScreen);
  EXPECT_EQ(game().turnsStarted, 2);
  EXPECT_EQ(game().pickedChart, 2);
  EXPECT_FALSE(okayShown());
  EXPECT_EQ(m.controls.okayButton.caption, "Okay");
  for (std::size_t i = 0; i < 6; ++i) EXPECT_TRUE(m.controls.choiceButton[i].visible);
  EXPECT_FALSE(printEnabled());

  // With both picks made the button comes back shown, the reason selected.
  pickReason(4);
  p.app.choose("WindowHelp");
  press();
  EXPECT_TRUE(okayShown());
  EXPECT_TRUE(m.controls.choiceButton[4].value);
  EXPECT_EQ(game().pickedReason, 5);
  press();
  EXPECT_EQ(game().turnsStarted, 3);
  EXPECT_EQ(game().claimedPatterns, 2);
  EXPECT_FALSE(m.controls.choiceButton[4].value);
}

TEST_F(TechnicalScreens, TheTurnScreenDrawsTextLabelsTwoChartsAndTheFrameLast) {
  // Charts that close at 50.25 and 50.00 by turns.
  std::vector<double> pattern = {0.0, 0.2, 0.9, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5,
                                 0.7, 0.99, 0.1, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
  // The scripted draws are used in place of the fake's steady 0.5 for Begin's new charts.
  p.host.scriptRnd(pattern);
  press();

  // pickedChart is set directly to see the paint with no frame (0) and with a frame round chart 1
  // or chart 2.
  for (Int64 choice = 0; choice <= 2; ++choice) {
    SCOPED_TRACE(choice);
    game().pickedChart = choice;
    RecordingContext& g = paint();
    const Lines lines = textLines(g);
    // Eleven text lines: the five instruction lines, then the six reason labels at x 335, 25
    // pixels apart from y 142.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 5), kInstructions);
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(lines[5 + i], (DrawnLine{335, 142 + 25 * static_cast<Int64>(i), kReasonLabels[i]}));
    }

    // Per chart one bar and one tick a day, 2 pixels a day from x 58.
    Int64 ticks[3] = {0, 0, 0}, bars = 0;
    std::size_t firstChartOp = g.ops.size();
    for (std::size_t i = 1; i < g.ops.size(); ++i) {  // after the window's top rule
      const DrawOp& op = g.ops[i];
      if (op.kind != DrawOp::Line || op.color != ResultHighlightColor) continue;
      firstChartOp = std::min(firstChartOp, i);
      if (op.y1 == op.y2 && op.x2 == op.x1 + 1) {
        // Chart 1 ends at y 157 and chart 2 starts at 168, so y 160 splits their ticks.
        const Int64 k = op.y1 < 160 ? 1 : 2;
        ++ticks[k];
        // Day t of either chart has its tick at 58 + 2 t: the first at 60, the hundredth at 258.
        EXPECT_EQ(op.x1, 58 + 2 * ticks[k]);
      } else {
        ++bars;
      }
    }
    EXPECT_EQ(ticks[1], 100);
    EXPECT_EQ(ticks[2], 100);
    EXPECT_EQ(bars, 200);
    // An index above 10 means all eleven text lines, after the top rule, are drawn before any
    // chart line.
    EXPECT_GT(firstChartOp, 10u);  // the text comes first

    Int64 frames = 0;
    for (const DrawOp& op : g.ops) frames += op.kind == DrawOp::Rect && op.color == ResultHighlightColor ? 1 : 0;
    EXPECT_EQ(frames, choice == 0 ? 0 : 1);
    // The frame is the last operation drawn, starting 12 pixels left of and 2 above the picked
    // chart's corner: (28, 18) for chart 1, whose corner is (40, 20), and (28, 166) for chart 2.
    if (choice > 0) {
      const DrawOp& last = g.ops.back();
      EXPECT_EQ(last.kind, DrawOp::Rect);
      EXPECT_EQ(last.color, ResultHighlightColor);
      EXPECT_EQ(last.x1, 28);
      EXPECT_EQ(last.y1, choice == 1 ? 18 : 166);
      EXPECT_EQ(last.x2, 246);
      EXPECT_EQ(last.y2, 150);
    }
  }

  // The closes of 50.25 sit one row or more above those of 50.00.
  std::vector<Int64> rows;
  for (const DrawOp& op : paint().ops) {
    if (op.kind == DrawOp::Line && op.color == ResultHighlightColor && op.x2 == op.x1 + 1 && op.y1 == op.y2 &&
        op.y1 < 160) {
      rows.push_back(op.y1);
    }
  }
  ASSERT_EQ(rows.size(), 100u);
  // Days are paired 1 and 2, 3 and 4, and so on; the first day of each pair must be drawn higher,
  // at a smaller y.
  for (std::size_t d = 0; d + 1 < rows.size(); d += 2) EXPECT_LT(rows[d], rows[d + 1]);
}

}  // namespace
