// The table of frontier portfolios and the frontier chart driven from the
// menu: Okay, Graph, Results, Data back to the grid, a Help round trip, data
// that once gave no number, and the printed pages.

#include <string>
#include <vector>

#include "mean_var_screen_fixture.h"

namespace {

// Three uncorrelated assets (means 5, 10, 15, deviations 10, 20, 30) and a
// safe return of 2.
const std::vector<std::string> kThreeAssets = {"5", "10", "15", "10", "20", "30", "0", "0", "0", "2"};

// n assets with means 5, 6, ..., deviations 15, 20, ... and every
// correlation 0.1.
std::vector<std::string> someAssets(Int64 n) {
  // For n = 3 the list is "5", "6", "7", "15", "20", "25", then 3 pair entries. There is no safe
  // return, so it fills a grid answered with button 1 unless one more value is pushed.
  std::vector<std::string> texts;
  for (Int64 i = 1; i <= n; ++i) texts.push_back(std::to_string(4 + i));
  for (Int64 i = 1; i <= n; ++i) texts.push_back(std::to_string(10 + 5 * i));
  for (Int64 k = 0; k < n * (n - 1) / 2; ++k) texts.push_back(".1");
  return texts;
}

// Drawings of one kind in one colour, the rule along the window's top left out.
Int64 countColoured(const RecordingContext& g, DrawOp::Kind kind, Rgb colour) {
  Int64 c = 0;
  for (const DrawOp& op : g.ops) {
    // A horizontal line at y 0 is skipped even when its kind and colour match.
    const bool topRule = op.kind == DrawOp::Line && op.y1 == 0 && op.y2 == 0;
    c += (op.kind == kind && op.color == colour && !topRule) ? 1 : 0;
  }
  return c;
}

// The black axis lines of both charts drawn in the rectangle whose axes
// cross at (x0, y0), the Y axis from `top` down, the X axis to `right`.
void expectAxesAt(const RecordingContext& g, Int64 x0, Int64 y0, Int64 top, Int64 right) {
  Int64 yAxes = 0, xAxes = 0;
  for (const DrawOp& op : g.ops) {
    if (op.kind != DrawOp::Line || op.color != kBlack) continue;
    yAxes += op.x1 == x0 && op.y1 == top && op.x2 == x0 && op.y2 == y0 ? 1 : 0;
    xAxes += op.x1 == x0 && op.y1 == y0 && op.x2 == right && op.y2 == y0 ? 1 : 0;
  }
  EXPECT_EQ(yAxes, 2);
  EXPECT_EQ(xAxes, 2);
}

// No text on the page is a number that is not one.
void expectOnlyNumbers(const RecordingContext& g) {
  for (const DrawOp& op : g.ops) {
    if (op.kind != DrawOp::Text) continue;
    // These are substring checks, so any label containing "nan" or "inf" would fail too.
    EXPECT_EQ(op.text.find("nan"), std::string::npos) << op.text;
    EXPECT_EQ(op.text.find("inf"), std::string::npos) << op.text;
    EXPECT_NE(op.text, "-") << op.y1;
  }
}

// The safe asset is kept by default, so this table has 10 boxes of data and a safe return of 2.
TEST_F(MeanVarScreens, OkayShowsTheTableOfFrontierPortfolios) {
  MainWindow& m = w();
  calculate("3", {}, kThreeAssets);
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  EXPECT_EQ(m.gWindow, 3);
  EXPECT_EQ(m.gBoxShow, 0);
  EXPECT_EQ(m.gPrint, 1);
  EXPECT_EQ(m.controls.okayButton.caption, "Graph");
  EXPECT_TRUE(m.controls.colorButton[0].visible);
  EXPECT_EQ(m.controls.colorButton[0].caption, "Data");
  EXPECT_FALSE(m.controls.editBox.visible);

  RecordingContext& g = paint();
  EXPECT_EQ(g.findText("Here are some portfolios on the Markowitz frontier for your 3 risky assets:")->x1, 30);
  EXPECT_EQ(textsOn(g, 59), (std::vector<std::string>{"portfolio", "fractions of wealth"}));
  EXPECT_EQ(textsOn(g, 74), (std::vector<std::string>{"mean", "std. dev.", "asset 1", "asset 2", "asset 3"}));
  // Points 1, 6, ..., 51 against independent least-variance solves.
  // Reference values: tests/oracles/frontier.py
  const std::vector<std::vector<std::string>> rows = {
      {"5.000", "10.000", "1.0000", "0.0000", "0.0000"},  {"6.000", "8.806", "0.8308", "0.1385", "0.0308"},
      {"7.000", "8.602", "0.7000", "0.2000", "0.1000"},   {"8.000", "9.249", "0.5692", "0.2615", "0.1692"},
      {"9.000", "10.590", "0.4385", "0.3231", "0.2385"},  {"10.000", "12.403", "0.3077", "0.3846", "0.3077"},
      {"11.000", "14.513", "0.1769", "0.4462", "0.3769"}, {"12.000", "16.807", "0.0462", "0.5077", "0.4462"},
      {"13.000", "19.698", "0.0000", "0.4000", "0.6000"}, {"14.000", "24.331", "0.0000", "0.2000", "0.8000"},
      {"15.000", "30.000", "0.0000", "0.0000", "1.0000"},
  };
  // The 11 rows are 16 pixels apart, with means stepping by 1 from 5 to 15. In row 3, weights .7,
  // .2, .1 give sqrt(.49 * 100 + .04 * 400 + .01 * 900) = sqrt(74) = 8.602.
  for (std::size_t r = 0; r < rows.size(); ++r) {
    EXPECT_EQ(textsOn(g, 90 + 16 * static_cast<Int64>(r)), rows[r]) << r + 1;
  }
  // Right ends of row 1's texts: the mean and deviation columns are 70 apart, and the weights
  // start 105 after the deviation.
  const Int64 rights[] = {197, 267, 372, 442, 512};
  Int64 k = 0;
  for (const DrawOp& op : g.ops) {
    if (op.kind == DrawOp::Text && op.y1 == 90) {
      EXPECT_EQ(textRight(op), rights[k++]) << op.text;
    }
  }
  EXPECT_EQ(k, 5);
  // The safe-asset line sits 20 below the last row and its portfolio 35 below it. Excess means 3,
  // 8, 13 over variances 100, 400, 900 give .03, .02, .0144, which scale to .4655, .3103, .2241,
  // with mean 8.793.
  EXPECT_EQ(textsOn(g, 286),
            std::vector<std::string>{"The optimal portfolio to combine with a safe asset with a 2% return:"});
  EXPECT_EQ(textsOn(g, 301), (std::vector<std::string>{"8.793", "10.267", "0.4655", "0.3103", "0.2241"}));
  // One heading, two top captions, five column heads, 11 rows of 5, the safe line, and its row of
  // 5.
  EXPECT_EQ(count(g, DrawOp::Text), 1 + 2 + 5 + 11 * 5 + 1 + 5);
}

// The chart is window 4 and hides the Data button.
TEST_F(MeanVarScreens, GraphAndResultsAlternateWithoutComputing) {
  MainWindow& m = w();
  calculate("3", {}, kThreeAssets);
  press();
  EXPECT_EQ(m.gWindow, 4);
  EXPECT_EQ(m.controls.okayButton.caption, "Results");
  EXPECT_FALSE(m.controls.colorButton[0].visible);
  RecordingContext& g = paint();
  // Rectangle (40, 40, 600, 440), axes inset 40 and 20.
  expectAxesAt(g, 80, 420, 60, 560);
  // 51 points joined by 50 segments, one filled oval per asset, and a single capital-market line.
  EXPECT_EQ(countColoured(g, DrawOp::Line, ResultHighlightColor), 50);     // the frontier through 51 points
  EXPECT_EQ(countColoured(g, DrawOp::FillOval, ResultHighlightColor), 3);  // the assets
  EXPECT_EQ(countColoured(g, DrawOp::Line, OverlayLineColor), 1);          // the capital-market line
  EXPECT_EQ(std::count_if(g.ops.begin(), g.ops.end(),
                          [](const DrawOp& op) { return op.kind == DrawOp::Text && op.text == "Markowitz Frontier"; }),
            2);

  // Point 1's deviation is overwritten by hand. Results, Graph, then Results again leave it at 99,
  // so switching screens never recomputes the frontier.
  state().frontier.frontier(1).deviation = 99;  // a recomputation would overwrite it
  press();
  EXPECT_EQ(m.gWindow, 3);
  EXPECT_EQ(m.controls.okayButton.caption, "Graph");
  EXPECT_TRUE(m.controls.colorButton[0].visible);
  press();
  press();
  EXPECT_EQ(state().frontier.frontier(1).deviation, 99);
}

// Seven assets with a safe asset give 14 + 21 + 1 = 36 boxes. Data reopens the last box, 36,
// holding "3.5".
TEST_F(MeanVarScreens, DataReturnsToTheSameGridWithEveryValue) {
  MainWindow& m = w();
  answer("7");
  const std::vector<std::string> data = [] {
    std::vector<std::string> d = someAssets(7);
    d.push_back("3.5");
    return d;
  }();
  enterGrid(data);
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  ColorButton_Action(m, 0);
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_EQ(m.gBoxShow, 1);
  EXPECT_EQ(m.controls.okayButton.caption, "Okay");
  EXPECT_FALSE(m.controls.colorButton[0].visible);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_FALSE(m.controls.choiceButton[i].visible);
  EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
  EXPECT_EQ(m.gBoxNumber, 36);
  EXPECT_EQ(m.controls.editBox.text, "3.5");
  const RecordingContext first = paint();

  // Table, chart, table, Data: the grid looks as before, 66-pixel columns.
  press();
  press();
  press();
  ColorButton_Action(m, 0);
  EXPECT_EQ(m.gWidth, 66);
  EXPECT_EQ(state().gridLeft, 23);
  const RecordingContext& again = paint();
  ASSERT_EQ(again.ops.size(), first.ops.size());
  for (std::size_t i = 0; i < first.ops.size(); ++i) {
    EXPECT_EQ(again.ops[i].text, first.ops[i].text);
    EXPECT_EQ(again.ops[i].x1, first.ops[i].x1);
    EXPECT_EQ(again.ops[i].y1, first.ops[i].y1);
  }
  for (Int64 k = 1; k <= 36; ++k) {
    EXPECT_EQ(m.gBoxEntry(k), 1) << k;
    EXPECT_DOUBLE_EQ(m.gBoxVal(k), std::stod(data[static_cast<std::size_t>(k - 1)])) << k;
  }
  EXPECT_EQ(count(again, DrawOp::Rect), 36);

  // Okay computes again from the kept values; boxes take clicks.
  clickBox(1);
  type("4.5");
  press();
  EXPECT_EQ(m.gWindow, 3);
  EXPECT_DOUBLE_EQ(state().frontier.means(1), 4.5);
}

// Two assets without a safe asset, entered as deviations 15 and 30. Box 4 is asset 2's deviation,
// and a 0 there is refused.
TEST_F(MeanVarScreens, RefusedDataKeepTheLastResults) {
  MainWindow& m = w();
  calculate("2", {1}, {"10", "20", "15", "30", "0"});
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  ASSERT_EQ(state().frontier.points, 51);
  const double shown = state().frontier.frontier(26).deviation;
  ColorButton_Action(m, 0);
  clickBox(4);
  type("0");
  press();
  EXPECT_EQ(m.gCheck, 4);
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_EQ(state().frontier.points, 51);
  EXPECT_EQ(state().frontier.frontier(26).deviation, shown);
  EXPECT_EQ(state().frontier.deviations(2), 30);  // the refused data are not taken
}

// WindowHelp switches to program 2 and Okay returns to 21 on the same screen with its own caption.
// The second press in the loop moves the table on to the chart for the next pass.
TEST_F(MeanVarScreens, HelpRoundTripsGiveBackEachScreen) {
  MainWindow& m = w();
  calculate("3", {}, kThreeAssets);
  for (Int64 screen : {3, 4}) {
    SCOPED_TRACE(screen);
    ASSERT_EQ(m.gWindow, screen);
    p.app.choose("WindowHelp");
    EXPECT_EQ(m.gProgram, 2);
    press();
    EXPECT_EQ(m.gProgram, 21);
    EXPECT_EQ(m.gWindow, screen);
    EXPECT_EQ(m.controls.okayButton.caption, screen == 3 ? "Graph" : "Results");
    EXPECT_EQ(m.controls.colorButton[0].visible, screen == 3);
    EXPECT_GT(count(paint(), DrawOp::Text), 10);
    press();
  }
  // On the first page the radio pairs and the field come back.
  p.app.choose("MeanVariance");
  // The variances choice is made before Help, and it must still be on afterwards.
  choiceButtonClicked(m, 3);
  p.app.choose("WindowHelp");
  press();
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_TRUE(m.controls.choiceButton[3].visible && m.controls.choiceButton[3].value);
  EXPECT_TRUE(m.controls.choiceButton[4].visible && m.controls.choiceButton[5].visible);
  EXPECT_TRUE(m.controls.editBox.visible);
  answer("2");
  EXPECT_EQ(m.gWindow, 2);
}

// Variances 100, 400, 900 are the squares of deviations 10, 20, 30, and the covariances are 0. So
// every text matches op by op.
TEST_F(MeanVarScreens, VariancesAndCovariancesGiveTheSameTable) {
  calculate("3", {}, kThreeAssets);
  const RecordingContext fromDeviations = paint();
  p.app.choose("MeanVariance");
  calculate("3", {3, 5}, {"5", "10", "15", "100", "400", "900", "0", "0", "0", "2"});
  ASSERT_EQ(w().gCheck, -1) << w().gWarning;
  const RecordingContext& fromVariances = paint();
  ASSERT_EQ(fromVariances.ops.size(), fromDeviations.ops.size());
  for (std::size_t i = 0; i < fromDeviations.ops.size(); ++i) {
    EXPECT_EQ(fromVariances.ops[i].text, fromDeviations.ops[i].text);
  }
}

// Both means are 10, so only the least-variance portfolio remains. Deviations 15 and 30 give
// weights 900 / 1125 = 0.8 and 0.2, and sqrt(.64 * 225 + .04 * 900) = sqrt(180) = 13.416.
TEST_F(MeanVarScreens, OnePortfolioFrontier) {
  calculate("2", {1}, {"10", "10", "15", "30", "0"});
  RecordingContext& g = paint();
  EXPECT_TRUE(g.hasText("The Markowitz frontier for your 2 risky assets has just one portfolio:"));
  EXPECT_EQ(textsOn(g, 90), (std::vector<std::string>{"10.000", "13.416", "0.8000", "0.2000"}));
  EXPECT_TRUE(textsOn(g, 106).empty());
  EXPECT_FALSE(g.hasText("The optimal portfolio to combine with a safe asset with a 2% return:"));
  press();
  RecordingContext& chart = paint();
  // No safe asset was entered here, so no market line and no safe-asset row appear either.
  EXPECT_EQ(countColoured(chart, DrawOp::Line, ResultHighlightColor), 0);  // a lone point draws no line
  EXPECT_EQ(countColoured(chart, DrawOp::FillOval, ResultHighlightColor), 2);
  EXPECT_EQ(countColoured(chart, DrawOp::Line, OverlayLineColor), 0);
}

// Each case must give a finite table and chart. An empty safeRow skips the check of the safe-asset
// row.
TEST_F(MeanVarScreens, DataThatOnceGaveNoNumberShowNumbers) {
  struct Case {
    const char* what;
    const char* count;
    std::vector<std::string> grid;
    std::vector<std::string> firstRow, safeRow;
    Int64 marketLines;
  };
  // In the last case, deviations 20 and 10 give least-variance weights 100 / 500 = .2 and .8, with
  // sqrt(.04 * 400 + .64 * 100) = sqrt(80) = 8.944. In the riskless case, weights 1/3 and 2/3 at
  // correlation -1 cancel to a deviation of 0, with mean 10/3 + 4 = 7.333.
  const Case cases[] = {
      {"the same asset twice",
       "3",
       {"10", "10", "6", "20", "20", "10", "1", ".3", ".3", "2"},
       {"6.000", "10.000", "0.0000", "0.0000", "1.0000"},
       {"7.333", "10.750", "0.3333", "0.0000", "0.6667"},
       1},
      {"an early stop",
       "3",
       {"6", "7", "14", "15", "10", "25", ".9", "0", ".3", "2"},
       {"6.000", "15.000", "1.0000", "0.0000", "0.0000"},
       {},
       1},
      {"nothing left in the risky assets",
       "4",
       {"-2", "3", "2", "2", "20", "10", "20", "5", "-.9", "-.3", ".3", ".6", "0", "0", "2"},
       {"-2.000", "20.000", "1.0000", "0.0000", "0.0000", "0.0000"},
       {"3.000", "10.000", "0.0000", "1.0000", "0.0000", "0.0000"},
       1},
      {"a riskless tangency",
       "2",
       {"10", "6", "20", "10", "-1", "2"},
       {"6.000", "10.000", "0.0000", "1.0000"},
       {"7.333", "0.000", "0.3333", "0.6667"},
       0},
      {"means 0 and 0",
       "2",
       {"0", "0", "20", "10", "0", "0"},
       {"0.000", "8.944", "0.2000", "0.8000"},
       {"0.000", "8.944", "0.2000", "0.8000"},
       1},  // flat along the X axis
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p.app.choose("MeanVariance");
    calculate(c.count, {}, c.grid);
    ASSERT_EQ(w().gCheck, -1) << w().gWarning;
    RecordingContext& table = paint();
    EXPECT_EQ(textsOn(table, 90), c.firstRow);
    if (!c.safeRow.empty()) {
      // The safe row is 35 below the top of the row after the last one: 90 + 16 * rows + 35.
      EXPECT_EQ(textsOn(table, 90 + 16 * tableRowCount(state().frontier) + 35), c.safeRow);
    }
    expectOnlyNumbers(table);
    press();
    RecordingContext& chart = paint();
    EXPECT_EQ(countColoured(chart, DrawOp::Line, OverlayLineColor), c.marketLines);
    EXPECT_GE(countColoured(chart, DrawOp::FillOval, ResultHighlightColor), 2);
    expectOnlyNumbers(chart);
  }
}

// On paper the grid's captions move 100 pixels left, from 145 to 45, and its boxes move 120: box 1
// goes from 215 to 95 and the safe box from 395 to 275. The text is at size 9 and gPrinting goes
// back to 0.
TEST_F(MeanVarScreens, PrintedGridTableAndChart) {
  MainWindow& m = w();
  answer("3");
  enterGrid(kThreeAssets);
  ColorButton_Action(m, 0);
  RecordingContext& grid = print();
  EXPECT_EQ(m.gPrinting, 0);
  EXPECT_EQ(grid.findText("Please enter the data for your 3 risky assets:")->x1, 45);
  EXPECT_EQ(grid.findText("Please enter the data for your 3 risky assets:")->size, 9);
  EXPECT_EQ(grid.findText("Asset 1")->x1, 45);
  EXPECT_EQ(grid.findText("Return on the safe asset (e.g. 6.25):")->x1, 45);
  Int64 boxes = 0;
  for (const DrawOp& op : grid.ops) {
    if (op.kind != DrawOp::Rect) continue;
    ++boxes;
    EXPECT_TRUE(op.x1 == 95 || op.x1 == 165 || op.x1 == 235 || op.x1 == 305 || op.x1 == 275) << op.x1;
  }
  EXPECT_EQ(boxes, 10);
  EXPECT_EQ(count(grid, DrawOp::FillRect), 10);  // the boxes are live on the grid

  press();
  // The printed table moves 50 pixels left: the mean column's right end goes from 197 to 147 and
  // asset 3's from 512 to 462. Printing leaves gWidth and gridLeft as they were.
  RecordingContext& table = print();
  EXPECT_EQ(table.findText("Here are some portfolios on the Markowitz frontier for your 3 risky assets:")->x1, 30);
  EXPECT_EQ(textRight(*table.findText("mean")), 77 + 70);
  EXPECT_EQ(textRight(*table.findText("asset 3")), 252 + 210);
  EXPECT_EQ(m.gWidth, 70);
  EXPECT_EQ(state().gridLeft, 145);

  press();
  RecordingContext& chart = print();
  // Rectangle (50, 100, 540, 380) on paper, axes inset 40 and 20.
  expectAxesAt(chart, 90, 360, 120, 500);
  EXPECT_EQ(countColoured(chart, DrawOp::Line, ResultHighlightColor), 50);
  EXPECT_EQ(countColoured(chart, DrawOp::Line, OverlayLineColor), 1);
  // The window's chart afterwards is where it was.
  expectAxesAt(paint(), 80, 420, 60, 560);
}

// The widest means and deviations the grid takes: no row's mean runs into
// its deviation, on screen or on paper, while every text starts inside the
// window.
TEST_F(MeanVarScreens, WideDeviationsLeaveTheMeansRoom) {
  p.app.choose("MeanVariance");
  answer("3", {1, 3, 5});  // no safe asset; variances and covariances
  enterGrid({"-9999999", "-9999998", "-9999997", "9999999", "9999998", "9999997", "0", "0", "0"});
  ASSERT_EQ(w().gCheck, -1) << w().gWarning;
  for (const bool onPaper : {false, true}) {
    SCOPED_TRACE(onPaper ? "paper" : "screen");
    RecordingContext& table = onPaper ? print() : paint();
    Int64 rows = 0;
    // The 11 rows are at y 90 to 250. Rows with fewer than two texts are skipped, but all 11 must
    // be counted.
    for (Int64 y = 90; y < 90 + 16 * 11; y += 16) {
      std::vector<const DrawOp*> texts;
      for (const DrawOp& op : table.ops) {
        if (op.kind == DrawOp::Text && op.y1 == y) texts.push_back(&op);
      }
      if (texts.size() < 2) continue;
      ++rows;
      // Painted in order: the mean, the deviation, then the weights.
      EXPECT_LE(textRight(*texts[0]), texts[1]->x1 - 6) << texts[0]->text << " | " << texts[1]->text;
      EXPECT_GE(texts[0]->x1, 0) << texts[0]->text;
    }
    EXPECT_EQ(rows, 11);
  }
}

// On paper every column moves 50 pixels left. The left edge may fall below 0, e.g. -30 for 8
// assets, as long as the right-aligned texts still start on the page.
TEST_F(MeanVarScreens, PrintedColumnsStartOnThePage) {
  struct Case {
    Int64 n, width, screenLeft, paperLeft, screenWeights, paperWeights;
  };
  const Case cases[] = {
      {2, 70, 162, 112, 337, 287}, {3, 70, 127, 77, 302, 252}, {4, 70, 92, 42, 267, 217}, {5, 70, 57, 7, 232, 182},
      {6, 70, 22, -28, 197, 147},  {7, 63, 20, -30, 177, 127}, {8, 57, 20, -30, 162, 112},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    p.app.choose("MeanVariance");
    MainWindow& m = w();
    answer(std::to_string(c.n), {1});
    enterGrid(someAssets(c.n));
    ASSERT_EQ(m.gCheck, -1) << m.gWarning;
    RecordingContext& screen = paint();
    EXPECT_EQ(textRight(*screen.findText("mean")), c.screenLeft + c.width);
    EXPECT_EQ(textRight(*screen.findText("asset 1")), c.screenWeights + c.width);
    RecordingContext& table = print();
    EXPECT_EQ(textRight(*table.findText("mean")), c.paperLeft + c.width);
    EXPECT_EQ(textRight(*table.findText("asset 1")), c.paperWeights + c.width);
    Int64 texts = 0;
    for (const DrawOp& op : table.ops) {
      EXPECT_GE(op.x1, 0) << op.text;
      EXPECT_LE(textRight(op), 640) << op.text;
      texts += op.kind == DrawOp::Text ? 1 : 0;
    }
    // One heading, four column captions, n asset heads, and 11 rows of a mean, a deviation and n
    // weights; there is no safe-asset row.
    EXPECT_EQ(texts, 1 + 4 + c.n + 11 * (2 + c.n));

    ColorButton_Action(m, 0);
    RecordingContext& grid = print();
    Int64 rects = 0;
    for (const DrawOp& op : grid.ops) {
      EXPECT_GE(op.x1, 0) << op.text;
      rects += op.kind == DrawOp::Rect ? 1 : 0;
    }
    EXPECT_EQ(rects, m.graphModule.gNumBoxes);
    // Captions 100 pixels left where the page allows, boxes 20 further.
    const Int64 left = state().gridLeft;
    // With 8 assets gridLeft is 20, so the captions move only 20 to x 0, and box 1 prints at 20 +
    // 60 - 20 - 20 = 40.
    const Int64 shift = std::min<Int64>(100, left);
    EXPECT_EQ(grid.findText("Asset 1")->x1, left - shift);
    for (const DrawOp& op : grid.ops) {
      if (op.kind == DrawOp::Rect && op.y1 == 85) {
        EXPECT_EQ(op.x1, left + m.gWidth - shift - 20);
        break;
      }
    }
  }
}

TEST_F(MeanVarScreens, PrintedTableMovesLessWhereAWideMeanWouldLeaveThePage) {
  // Eight assets with means of 100 to 107: "107.000" is 31 pixels wide at 9
  // points, so the mean column, right-aligned at 77 on the window, can move
  // 46 pixels left, not 50.
  MainWindow& m = w();
  answer("8", {1});
  std::vector<std::string> data = someAssets(8);
  for (std::size_t i = 0; i < 8; ++i) data[i] = std::to_string(100 + i);
  enterGrid(data);
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  RecordingContext& table = print();
  // The mean column ends at 77 - 46 = 31, and the asset 1 heading ends at the screen's weight
  // column of 162, moved 46, plus the 57-pixel column.
  EXPECT_EQ(textRight(*table.findText("mean")), 77 - 46);
  EXPECT_EQ(textRight(*table.findText("asset 1")), 162 - 46 + 57);
  Int64 atTheEdge = 0;
  for (const DrawOp& op : table.texts()) {
    EXPECT_GE(op.x1, 0) << op.text;
    atTheEdge += op.x1 == 0 ? 1 : 0;
  }
  EXPECT_GE(atTheEdge, 1);  // the widest mean starts at the page's edge
}

}  // namespace
