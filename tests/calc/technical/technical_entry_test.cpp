// The example screen of Technical Analysis from its menu command: the set-up,
// the explanation of each example, the SignalButtons and the chart, and a new
// set-up over a running exercise.

#include "technical_screen_fixture.h"

#include "calc/technical/example_charts.h"

namespace {

using Lines = std::vector<DrawnLine>;

// The explanation laid out with 6-pixel characters between x 20 and 620: the
// second paragraph starts 20 pixels further right.
Lines explanation(const std::vector<std::string>& ownLines) {
  // Each own line sits 20 pixels below the one before, starting at y 20, and the shared tail keeps
  // the same step, so example 0's four own lines put the tail at y 100, 120 and 140.
  Lines out;
  Int64 y = 20;
  for (const std::string& t : ownLines) {
    out.push_back({20, y, t});
    y += 20;
  }
  // Every example ends with the same three tail lines, and only the first of them is moved in to x
  // 40.
  const char* const tail[3] = {
      "Do you think that you can use technical analysis to select profitable stock investments?  Click ",
      "a button to see other examples or click the Begin button for a 5-example test of your stock-picking ",
      "prowess. "};
  for (Int64 i = 0; i < 3; ++i) {
    out.push_back({i == 0 ? 40 : 20, y, tail[i]});
    y += 20;
  }
  return out;
}

// Right after the menu command, before any user move, the example screen shows example 0, a Begin
// button at the right, four SignalButtons along the foot and nine ReasonButtons that are hidden
// and unset.
TEST_F(TechnicalScreens, SetUpShowsExampleZeroWithFourSignalButtons) {
  MainWindow& m = w();
  EXPECT_EQ(m.gProgram, kTechnicalCode);
  EXPECT_EQ(m.controls.window.title, "Technical Analysis");
  EXPECT_EQ(m.gWindow, EntryScreen);
  EXPECT_EQ(m.gCheck, -1);
  const Control& okay = m.controls.okayButton;
  EXPECT_EQ(okay.caption, "Begin");
  EXPECT_TRUE(okay.visible);
  EXPECT_EQ(okay.left, 570);
  EXPECT_EQ(okay.width, 60);

  // With width 80, each button leaves a 25-pixel gap before the next, and the last one ends at
  // 518, left of Begin at 570.
  const Int64 lefts[4] = {123, 228, 333, 438};  // 122.5 + 105 i, halves rounded up
  const char* captions[4] = {"Bull", "Bear", "Support", "Resist"};
  for (std::size_t i = 0; i < 4; ++i) {
    const Control& b = m.controls.colorButton[i];
    EXPECT_TRUE(b.visible);
    EXPECT_EQ(b.left, lefts[i]);
    EXPECT_EQ(b.width, 80);
    EXPECT_EQ(b.top, 450);
    EXPECT_EQ(b.height, 20);
    EXPECT_EQ(b.caption, captions[i]);
  }
  // All nine ReasonButtons must be hidden with no value; only the first six have their places
  // checked, 25 pixels apart from y 130 down to 255.
  for (std::size_t i = 0; i < 9; ++i) {
    const Control& r = m.controls.choiceButton[i];
    EXPECT_FALSE(r.visible);
    EXPECT_FALSE(r.value);
    if (i < 6) {
      EXPECT_EQ(r.left, 305);
      EXPECT_EQ(r.top, 130 + 25 * static_cast<Int64>(i));
    }
  }
  EXPECT_FALSE(m.controls.editBox.visible);

  // Nothing is counted before Begin: no turn has started and no pattern is claimed.
  const GraphModule& gm = m.graphModule;
  EXPECT_EQ(game().turnsStarted, 0);
  EXPECT_EQ(game().claimedPatterns, 0);
  EXPECT_EQ(gm.gXaxis, 18);
  EXPECT_EQ(gm.gYaxis, 20);
  EXPECT_EQ(gm.gGraphLeft(1), 170);
  EXPECT_EQ(gm.gGraphTop(1), 150);
  EXPECT_EQ(gm.gGraphRight(1), 470);
  EXPECT_EQ(gm.gGraphBottom(1), 415);
  // Both charts get the same scales: days 0 to 100 in five major marks of 20 days, prices 40 to 60
  // in four major marks of 5 dollars, and no minor marks or decimals.
  for (Int64 k = 1; k <= 2; ++k) {
    EXPECT_EQ(gm.gMinPlotX(k), 0.0);
    EXPECT_EQ(gm.gMaxPlotX(k), 100.0);
    EXPECT_EQ(gm.gMinPlotY(k), 40.0);
    EXPECT_EQ(gm.gMaxPlotY(k), 60.0);
    EXPECT_EQ(gm.gMajorXMarks(k), 5);
    EXPECT_EQ(gm.gMajorYMarks(k), 4);
    EXPECT_EQ(gm.gMinorXMarks(k) + gm.gMinorYMarks(k) + gm.gXDecimals(k) + gm.gYDecimals(k), 0);
    EXPECT_EQ(gm.gChartType(k), ChartHighLow);
    EXPECT_EQ(gm.gXAxisLabel(k), "Day");
    EXPECT_EQ(gm.gYAxisLabel(k), " Price");
    EXPECT_EQ(gm.gGraphTitle(k), "");
  }
  // shownSeries reads chart 1 back into cents, so this one check compares every high, low and
  // close of all 100 days with example 0.
  EXPECT_EQ(shownSeries(1), exampleSeries(0));
  EXPECT_DOUBLE_EQ(gm.gYToGraph(1, 1), 44.00);
  EXPECT_DOUBLE_EQ(gm.gYToGraph(100, 1), 50.00);
  // The example screen leaves Print off, both in gPrint and in the menu.
  EXPECT_EQ(m.gPrint, 0);
  EXPECT_FALSE(printEnabled());
}

TEST_F(TechnicalScreens, AShortWindowEndsTheExampleChartFiftyPixelsAboveItsFoot) {
  // Each pair is a window height and the chart bottom it should give: 460 gives 410 and 464 gives
  // 414, fifty above the foot, while 465 and 480 both stop at 415.
  for (const auto& [height, bottom] : {std::pair<Int64, Int64>{460, 410}, {464, 414}, {465, 415}, {480, 415}}) {
    w().controls.window.height = height;
    // Choosing the command again runs the set-up once more, so it reads the new window height.
    p.app.choose("Technical");
    EXPECT_EQ(w().graphModule.gGraphBottom(1), bottom) << height;
  }
}

TEST_F(TechnicalScreens, EachExampleShowsItsOwnExplanationAndChart) {
  // Own lines indexed by example number; each set leads into the shared tail that explanation()
  // adds.
  const std::vector<std::string> own[5] = {
      {"Technical analysts look for stock price patterns that foretell future price movements.  For ",
       "example, this vertical-line chart suggests that this stock's price is trending upward within a ",
       "definite channel. (Each vertical line spans that day's high and low prices; the horizontal slash ",
       "shows the closing price.) "},
      {"Technical analysts look for stock price patterns that foretell future price movements.  This chart ",
       "shows a bullish trend with each peak in the stock's price higher than the previous peak, and each ",
       "valley higher than the previous valley; a break in this pattern would be bearish. "},
      {"Technical analysts look for stock price patterns that foretell future price movements.  This chart ",
       "shows a bearish trend with each peak in the stock's price lower than the previous peak, and each ",
       "valley lower than the previous valley; a break in this pattern would be bullish. "},
      {"Technical analysts look for stock price patterns that foretell future price movements.  This chart ",
       "shows a support level at 50, perhaps because investors have become accustomed to thinking that the ",
       "price won't fall below 50.  A piercing of this support level would be bearish. "},
      {"Technical analysts look for stock price patterns that foretell future price movements.  This chart ",
       "shows a resistance level at 50, perhaps because investors have become accustomed to thinking that ",
       "the price won't rise above 50.  A piercing of this resistance level would be bullish. "},
  };
  // The set-up already shows example 0, so each later example k comes from SignalButton k - 1, and
  // each click must cause exactly one refresh.
  for (Int64 k = 0; k < kExampleCount; ++k) {
    SCOPED_TRACE(k);
    if (k > 0) {
      const int before = p.host.refreshes;
      signal(k - 1);
      EXPECT_EQ(p.host.refreshes, before + 1);
    }
    EXPECT_EQ(shownSeries(1), exampleSeries(k));
    RecordingContext& g = paint();
    EXPECT_EQ(textLines(g), explanation(own[k]));
    // Every text line of the explanation is drawn in black.
    for (const DrawnLine& l : textLines(g)) EXPECT_EQ(g.findText(l.text)->color, kBlack);

    // One bar and one close tick a day in the highlight colour, in the
    // day's column: 264 pixels for 100 days from x 188.
    Int64 ticks = 0, bars = 0;
    // Among the highlight-coloured lines, a horizontal one a single pixel wide is a close tick and
    // a vertical one is a day's bar; any other line is not counted.
    for (const DrawOp& op : g.ops) {
      if (op.kind != DrawOp::Line || op.color != ResultHighlightColor) continue;
      if (op.y1 == op.y2 && op.x2 == op.x1 + 1) {
        ++ticks;
        // Tick t sits at 188 plus 2.64 t rounded: the first at 188 + 314 / 100 = 191, the
        // hundredth at 188 + 264 = 452.
        EXPECT_EQ(op.x1, 188 + (264 * ticks + 50) / 100);
      } else if (op.x1 == op.x2) {
        ++bars;
        // Screen y grows downward, so the high has the smaller y.
        EXPECT_LT(op.y1, op.y2);  // from the high down to the low
      }
    }
    EXPECT_EQ(ticks, 100);
    EXPECT_EQ(bars, 100);
    EXPECT_TRUE(g.hasText("Day"));
    EXPECT_TRUE(g.hasText(" Price"));
  }
}

// Each case gives a button, the example it should load and that example's first close; every
// example closes at 50.00 on day 100. Pressing button 3 twice and going back to button 0 checks
// that a reload gives the same series.
TEST_F(TechnicalScreens, SignalButtonsLoadTheirExamplesAndNothingElse) {
  MainWindow& m = w();
  const struct {
    Int64 button;
    Int64 type;
    double firstClose;
  } cases[] = {{0, 1, 42.00}, {1, 2, 55.50}, {2, 3, 51.00}, {3, 4, 46.75}, {3, 4, 46.75}, {0, 1, 42.00}};
  for (const auto& c : cases) {
    signal(c.button);
    EXPECT_EQ(shownSeries(1), exampleSeries(c.type));
    EXPECT_DOUBLE_EQ(m.graphModule.gYToGraph(1, 1), c.firstClose);
    EXPECT_DOUBLE_EQ(m.graphModule.gYToGraph(100, 1), 50.00);
    // A SignalButton only swaps the series: the screen, the turn count, the Begin caption and the
    // buttons stay as they were.
    EXPECT_EQ(m.gWindow, EntryScreen);
    EXPECT_EQ(game().turnsStarted, 0);
    EXPECT_EQ(m.controls.okayButton.caption, "Begin");
    EXPECT_TRUE(m.controls.colorButton[3].visible);
  }
  // "Resist", then the menu command again: example 0, in a new state with no
  // picks.
  game().pickedChart = 2;
  game().pickedReason = 3;
  p.app.choose("Technical");
  EXPECT_EQ(shownSeries(1), exampleSeries(0));
  EXPECT_EQ(game().pickedChart, 0);
  EXPECT_EQ(game().pickedReason, 0);
  EXPECT_DOUBLE_EQ(m.graphModule.gYToGraph(1, 1), 44.00);
}

// These clicks land on the example chart, on the places the turn charts will use, and near Begin;
// on this screen none of them picks a chart or repaints.
TEST_F(TechnicalScreens, ClicksOnTheExampleScreenChangeNothing) {
  const int before = p.host.refreshes;
  for (const auto& [x, y] : {std::pair<Int64, Int64>{320, 280}, {150, 90}, {150, 240}, {600, 460}}) click(x, y);
  EXPECT_EQ(game().pickedChart, 0);
  EXPECT_EQ(p.host.refreshes, before);
  EXPECT_TRUE(okayShown());
}

// Example 3 is loaded first, then Begin and two turns with reasons 0 and 3, both counted as
// claims, and a pending reason is left on the third turn.
TEST_F(TechnicalScreens, TheMenuCommandRestartsARunningExercise) {
  MainWindow& m = w();
  signal(2);
  press();
  playTurn(1, 0);
  playTurn(2, 3);
  ASSERT_EQ(game().turnsStarted, 3);
  ASSERT_EQ(game().claimedPatterns, 2);
  pickReason(4);

  // The menu command must undo all of it: back to example 0, counts and picks at zero, and the
  // example layout again, with left 170 rather than the turn layout's 40.
  p.app.choose("Technical");
  EXPECT_EQ(m.gWindow, EntryScreen);
  EXPECT_EQ(shownSeries(1), exampleSeries(0));
  EXPECT_EQ(game().turnsStarted, 0);
  EXPECT_EQ(game().claimedPatterns, 0);
  EXPECT_EQ(game().pickedReason, 0);
  EXPECT_EQ(m.controls.okayButton.caption, "Begin");
  EXPECT_TRUE(okayShown());
  for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(m.controls.colorButton[i].visible);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_FALSE(m.controls.choiceButton[i].visible || m.controls.choiceButton[i].value);
  EXPECT_EQ(m.graphModule.gGraphLeft(1), 170);
  EXPECT_EQ(m.graphModule.gGraphBottom(1), 415);
  EXPECT_DOUBLE_EQ(m.graphModule.gYToGraph(1, 1), 44.00);
  // The first painted line comes from the example explanation, not from the turn instructions.
  EXPECT_EQ(textLines(paint()).front().text.substr(0, 9), "Technical");
}

}  // namespace
