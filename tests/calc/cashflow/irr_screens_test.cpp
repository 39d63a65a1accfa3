// Implicit Return driven from the menu: the grid of dated amounts, the
// refusal, the rates and the present-value profile chart against figures
// worked out independently, the way back with Data, Help round trips and
// both printed layouts.

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "calc/cashflow/irr_screens.h"
#include "cashflow_test_support.h"
#include "support/screen_fixture.h"

namespace {

// A dated amount typed into flow k of the grid (date box k, amount box 20 + k).
struct Flow {
  Int64 k;
  const char* years;
  const char* amount;
};

class ImplicitReturnScreens : public CalculatorScreens {
 protected:
  ImplicitReturnScreens() : CalculatorScreens("IRR") {}

  void enter(const std::vector<Flow>& flows, const char* price) {
    const Int64 n = w().graphModule.gN;
    for (const Flow& f : flows) fill({{f.k, f.years}, {n + f.k, f.amount}});
    if (price != nullptr) fill({{w().graphModule.gNumBoxes, price}});
    press();
  }
  std::string description() {
    std::string text;
    for (Int64 i = w().gFirst(1); i <= w().gLast(1); ++i) text += w().gMsg(i);
    return text;
  }
  // Segments of the profile: lines drawn in the highlight colour.
  static Int64 profileSegments(const RecordingContext& g) {
    Int64 n = 0;
    for (const DrawOp& op : g.ops) n += op.kind == DrawOp::Line && op.color == ResultHighlightColor && op.y1 > 0;
    return n;
  }
  static const DrawOp* priceLine(const RecordingContext& g) {
    for (const DrawOp& op : g.ops) {
      if (op.kind == DrawOp::Line && op.color == OverlayLineColor) return &op;
    }
    return nullptr;
  }
};

TEST_F(ImplicitReturnScreens, GridOfFiveColumnsAtTheDesignWidth) {
  MainWindow& m = w();
  EXPECT_EQ(m.gProgram, 12);
  EXPECT_EQ(m.controls.window.title, "Implicit Rate of Return");
  ASSERT_EQ(m.gM, 5);
  EXPECT_EQ(m.graphModule.gN, 20);
  EXPECT_EQ(m.graphModule.gNumBoxes, 41);
  EXPECT_NE(description().find("consisting of up to 20 payments or receipts is equal to the current price.  "),
            std::string::npos);
  EXPECT_EQ(m.gMinY, m.gY(m.gLast(1)) + 17);
  for (Int64 c = 1; c <= 5; ++c) {
    for (Int64 r = 0; r < 4; ++r) {
      const Int64 date = 5 * r + c;
      EXPECT_EQ(m.gBoxLeft(date), 130 + 90 * (c - 1));
      EXPECT_EQ(m.gBoxTop(date), m.gMinY + 50 * r);
      EXPECT_EQ(m.gBoxLeft(20 + date), m.gBoxLeft(date));
      EXPECT_EQ(m.gBoxTop(20 + date), m.gBoxTop(date) + 18);
    }
  }
  EXPECT_EQ(m.gBoxLeft(41), 490);
  EXPECT_EQ(m.gBoxTop(41), m.gMinY + 216);
  EXPECT_EQ(m.gMaxY, m.gMinY + 234);
  EXPECT_EQ(m.gMinX, 130);
  EXPECT_EQ(m.gMaxX, 580);
  EXPECT_EQ(m.controls.editBox.limitText, 10);
  EXPECT_EQ(m.controls.editBox.width, 87);
  EXPECT_EQ(m.gBoxNumber, 1);

  RecordingContext& g = paint();
  EXPECT_EQ(boxFrames(g), 41);
  const Int64 y0 = m.gY(m.gLast(1)) + 30;
  Int64 years = 0, amounts = 0;
  for (const DrawOp& op : g.ops) {
    if (op.kind != DrawOp::Text || op.x1 != 20) continue;
    const Int64 k = (op.y1 - y0) / 50;
    if (op.text == "Years from now:" && op.y1 == y0 + 50 * k) ++years;
    if (op.text == "Cash flow:" && op.y1 == y0 + 50 * k + 20) ++amounts;
  }
  EXPECT_EQ(years, 4);
  EXPECT_EQ(amounts, 4);
  const DrawOp* price = g.findText("Current price of this cash flow (if $50,000, enter 50000):");
  ASSERT_NE(price, nullptr);
  EXPECT_EQ(price->y1, m.gBoxTop(41) + 13);

  // A narrower window holds fewer columns.
  const std::tuple<Int64, Int64, Int64> widths[] = {{609, 4, 33}, {200, 1, 9}};
  for (const auto& [width, columns, boxes] : widths) {
    m.controls.window.width = width;
    p.app.choose("IRR");
    EXPECT_EQ(m.gM, columns);
    EXPECT_EQ(m.graphModule.gN, 4 * columns);
    EXPECT_EQ(m.graphModule.gNumBoxes, boxes);
    EXPECT_EQ(boxFrames(paint()), boxes);
  }
}

TEST_F(ImplicitReturnScreens, RatesAndProfileAgainstIndependentFigures) {
  struct Case {
    std::vector<Flow> flows;
    const char* price;
    const char* heading;
    double xMin, xEnd;  // the points run from xMin to xEnd - 1
    double xAxisMax;     // xEnd, raised to a whole number of tick steps
    Int64 points;
    double yMin, yMax;
    Int64 yIntervals;
    Int64 segments;  // between neighbouring points with values within the cap
  };
  const Case cases[] = {
      {{{1, "1", "110"}}, "100", "The implicit (or internal) rate of return: 10.00%", 0, 30, 30, 30, 0, 200, 2, 29},
      // The price box left empty: a price of 0.
      {{{1, "0", "-100"}, {2, "1", "230"}, {9, "2", "-132"}},
       nullptr,
       "The 2 implicit (or internal) rates of return: 10.00%; 20.00%",
       0, 30, 30, 30, -2, 1, 3, 29},
      {{{3, "1", "-3600"}, {8, "2", "4310"}, {20, "3", "-1716"}},
       "-1000",
       "The 3 implicit (or internal) rates of return: 10.00%; 20.00%; 30.00%",
       0, 30, 30, 30, -1006, -999, 7, 29},
      {{{1, "1", "-10"}}, "100", "There is no solution for the implicit (or internal) rate of return!", 0, 50, 50,
       50, -100, 100, 2, 49},
      {{{1, "1", "700"}}, "100", "There is no solution for the implicit (or internal) rate of return!", 0, 50, 50,
       50, 0, 700, 7, 49},
      {{{1, "1", "-110"}}, "-100", "The implicit (or internal) rate of return: 10.00%", 0, 30, 30, 30, -110, -80, 3,
       29},
      {{{1, "1", "100"}}, "100", "The implicit (or internal) rate of return: 0.00%", 0, 30, 30, 30, 0, 100, 1, 29},
      {{{1, "1", "5"}}, "100", "The implicit (or internal) rate of return: -95.00%", -100, 30, 40, 130, 0, 500, 5, 128},
      {{{1, "0", "64"}, {2, "1", "-864"}, {3, "2", "4720"}, {4, "3", "-13320"}, {5, "4", "20416"},
        {6, "5", "-16056"}, {7, "6", "5040"}},
       "0",
       "The 6 implicit returns: 0.00%; 50.00%; 100.00%; 150.00%; 200.00%; 250.00%",
       0, 250, 280, 250, -9, 1, 5, 249},
      // Near 490% the profile passes -4.9e13: the points beyond -1e10 are
      // left out, the lowest one kept is -9.56e9, stepped by 1e9 (ten
      // steps, doubled to five).
      {{{1, "-20", "1"}, {2, "-19", "-5.9"}}, "0", "The implicit (or internal) rate of return: 490.00%", 0, 490, 560,
       490, -1e10, 0, 5, 218},
      // Every amount due today, their sum equal to the price: a rate at
      // every interval of the scan, the first forty counted.
      {{{1, "0", "60"}, {2, "0", "40"}},
       "100",
       "Here are 10 of the 40 implicit (or internal) rates of return: -98.75%; -98.25%; -97.75%; -97.25%; "
       "-96.75%; -96.25%; -95.75%; -95.25%; -94.75%; -94.25%",
       -100, 30, 40, 130, 0, 100, 1, 129},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    p.app.choose("IRR");
    enter(c.flows, c.price);
    MainWindow& m = w();
    ASSERT_EQ(m.gCheck, -1);
    const GraphModule& gm = m.graphModule;
    EXPECT_EQ(gm.gMinPlotX(1), c.xMin);
    EXPECT_EQ(gm.gMaxPlotX(1), c.xAxisMax);
    EXPECT_EQ(m.gNum, c.points);
    EXPECT_EQ(gm.gXToGraph(1, 1), c.xMin);
    EXPECT_EQ(gm.gXToGraph(c.points, 1), c.xEnd - 1);
    EXPECT_EQ(gm.gLastObs, c.points);
    EXPECT_EQ(gm.gMinPlotY(1), c.yMin);
    EXPECT_EQ(gm.gMaxPlotY(1), c.yMax);
    EXPECT_EQ(gm.gMajorYMarks(1), c.yIntervals);
    EXPECT_EQ(gm.gChartType(1), ChartLine);

    RecordingContext& g = paint();
    const DrawOp* heading = g.findText(c.heading + std::string());
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->y1, 25);
    EXPECT_EQ(heading->color, ResultHighlightColor);
    // Centred between 10 and 600; ten rates are drawn smaller to fit.
    EXPECT_GE(heading->x1, 10);
    EXPECT_LE(textRight(*heading), 600);
    EXPECT_LE(std::abs(heading->x1 + textRight(*heading) - 610), 1);
    EXPECT_EQ(heading->size, heading->text.size() * 6 <= 590 ? 12 : 7);
    EXPECT_EQ(profileSegments(g), c.segments);
    ASSERT_NE(priceLine(g), nullptr);
    EXPECT_TRUE(g.hasText("Required Return"));
    EXPECT_TRUE(g.hasText("Present Value"));
    EXPECT_FALSE(showsNonNumber(g));
  }
}

TEST_F(ImplicitReturnScreens, AnInfiniteProfilePointIsLeftOut) {
  // Rate -95%: the profile starts at -100%, where 5 / 0 has no value.
  enter({{1, "1", "5"}}, "100");
  MainWindow& m = w();
  ASSERT_EQ(m.gNum, 130);
  EXPECT_FALSE(std::isfinite(m.graphModule.gYToGraph(1, 1)));
  RecordingContext& g = paint();
  EXPECT_EQ(profileSegments(g), 128);  // the 129 points from -99% on
  const DrawOp* line = priceLine(g);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->x1, 80);   // from the Y axis
  EXPECT_EQ(line->x2, 560);  // to the end of the X axis
  EXPECT_EQ(line->y1, 420 - 360 * 100 / 500);
}

TEST_F(ImplicitReturnScreens, NoAmountIsRefusedAndEarlierResultsStay) {
  MainWindow& m = w();
  enter({{1, "1", "110"}}, "100");
  ASSERT_EQ(m.gK, 1);
  press();  // "Data"
  fill({{21, "0"}, {41, "250"}});
  p.host.rects.clear();
  press();
  expectReopened(m, 21, "Please choose at least one nonzero value for the cash flow.");
  EXPECT_EQ(m.gPV, 250);  // the price is read before the check
  EXPECT_EQ(m.gK, 1);
  EXPECT_EQ(m.gNum, 30);
  ASSERT_FALSE(p.host.rects.empty());
  const RectRequest band = p.host.rects.back();
  EXPECT_EQ(band.y, m.gMaxY + 20);
  EXPECT_EQ(band.h, 25);
  EXPECT_EQ(band.w, 640);
  const DrawOp* shown = paint().findText(m.gWarning);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->y1, m.gMaxY + 40);
}

TEST_F(ImplicitReturnScreens, DataLeadsBackWithEveryEntryKept) {
  MainWindow& m = w();
  enter({{2, "1", "-3600"}, {7, "2", "4310"}, {12, "3", "-1716"}}, "-1000");
  ASSERT_EQ(m.gWindow, 2);
  EXPECT_EQ(m.gBoxShow, 0);
  EXPECT_EQ(m.controls.okayButton.caption, "Data");
  EXPECT_EQ(m.gPrint, 1);
  EXPECT_FALSE(m.controls.editBox.visible);
  EXPECT_FALSE(m.controls.resultsScrollBar.visible);
  EXPECT_EQ(boxFrames(paint()), 0);
  clickBox(5);  // the boxes take no clicks here
  EXPECT_EQ(m.gBoxNumber, 41);

  press();
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_EQ(m.gBoxShow, 1);
  EXPECT_EQ(m.controls.okayButton.caption, "Okay");
  EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
  EXPECT_EQ(m.controls.editBox.top, m.gBoxTop(41) + 2);
  EXPECT_EQ(m.gPrint, 1);
  const std::pair<Int64, double> kept[] = {{2, 1}, {7, 2}, {12, 3}, {22, -3600}, {27, 4310}, {32, -1716}, {41, -1000}};
  for (const auto& [box, value] : kept) {
    EXPECT_EQ(m.gBoxEntry(box), 1) << box;
    EXPECT_EQ(m.gBoxVal(box), value) << box;
  }
  RecordingContext& g = paint();
  EXPECT_EQ(boxFrames(g), 41);
  EXPECT_TRUE(g.hasText("4310"));
  clickBox(5);
  EXPECT_EQ(m.gBoxNumber, 5);
  press();  // the same rates again
  EXPECT_EQ(m.gK, 3);
}

TEST_F(ImplicitReturnScreens, HelpRoundTripsOnBothScreens) {
  MainWindow& m = w();
  fill({{1, "1"}});
  p.app.choose("WindowHelp");
  EXPECT_EQ(m.gProgram, 2);
  press();
  EXPECT_EQ(m.gProgram, 12);
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_TRUE(m.controls.editBox.visible);
  EXPECT_EQ(boxFrames(paint()), 41);

  fill({{21, "110"}, {41, "100"}});
  press();
  p.app.choose("WindowHelp");
  EXPECT_EQ(m.gPrint, 0);
  press();
  EXPECT_EQ(m.gProgram, 12);
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_EQ(m.controls.okayButton.caption, "Data");
  EXPECT_FALSE(m.controls.editBox.visible);
  EXPECT_TRUE(paint().hasText("The implicit (or internal) rate of return: 10.00%"));
}

TEST_F(ImplicitReturnScreens, PrintedGridAndChart) {
  MainWindow& m = w();
  fill({{21, "110"}, {41, "100"}});
  enter({{1, "1", "110"}}, "100");
  press();  // back to the grid
  const Array1<Int64, 50> lefts = m.gBoxLeft;
  RecordingContext& entry = print();
  EXPECT_EQ(m.gWidth, 90);
  for (Int64 i = 1; i <= 41; ++i) EXPECT_EQ(m.gBoxLeft(i), lefts(i)) << i;
  std::vector<DrawOp> frames;
  for (const DrawOp& op : entry.ops) {
    if (op.kind == DrawOp::Rect) frames.push_back(op);
  }
  ASSERT_EQ(frames.size(), 41u);
  for (Int64 box = 1; box <= 40; ++box) {
    const Int64 c = (box - 1) % 5 + 1;
    EXPECT_EQ(frames[static_cast<std::size_t>(box - 1)].x1, 110 + 80 * (c - 1)) << box;
    EXPECT_EQ(frames[static_cast<std::size_t>(box - 1)].x2, 80) << box;
  }
  EXPECT_EQ(frames[40].x1, 490 - 120);  // the price box only moves with the page
  EXPECT_EQ(frames[40].x2, 80);
  EXPECT_EQ(entry.findText("Years from now:")->x1, 20);

  press();  // the results again
  RecordingContext& page = print();
  const DrawOp* heading = page.findText("The implicit (or internal) rate of return: 10.00%");
  ASSERT_NE(heading, nullptr);
  const Int64 width = (static_cast<Int64>(heading->text.size()) * 9) / 2;
  EXPECT_EQ(heading->x1, std::lround((10.0 + 480.0 - static_cast<double>(width)) / 2));
  EXPECT_EQ(heading->size, 9);
  const GraphModule& gm = m.graphModule;
  EXPECT_EQ(gm.gGraphLeft(1), 50);
  EXPECT_EQ(gm.gGraphTop(1), 100);
  EXPECT_EQ(gm.gGraphRight(1), 540);
  EXPECT_EQ(gm.gGraphBottom(1), 380);
  const DrawOp* line = priceLine(page);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->x1, 90);  // the axes meet at (90, 360)
  EXPECT_EQ(line->y1, 360 - 240 * 100 / 200);

  paint();  // the screen's rectangle again
  EXPECT_EQ(gm.gGraphLeft(1), 40);
  EXPECT_EQ(gm.gGraphBottom(1), 440);
}

TEST(ImplicitReturnHeading, CountsAndRates) {
  TestProgram prog;
  MainWindow& m = prog.w;
  for (Int64 i = 1; i <= 10; ++i) m.gAlph(i) = 1.5 * static_cast<double>(i) - 3.25;
  const std::pair<Int64, const char*> cases[] = {
      {0, "There is no solution for the implicit (or internal) rate of return!"},
      {1, "The implicit (or internal) rate of return: -1.75%"},
      {2, "The 2 implicit (or internal) rates of return: -1.75%; -0.25%"},
      {5, "The 5 implicit (or internal) rates of return: -1.75%; -0.25%; 1.25%; 2.75%; 4.25%"},
      {6, "The 6 implicit returns: -1.75%; -0.25%; 1.25%; 2.75%; 4.25%; 5.75%"},
      {10, "The 10 implicit returns: -1.75%; -0.25%; 1.25%; 2.75%; 4.25%; 5.75%; 7.25%; 8.75%; 10.25%; 11.75%"},
      {12,
       "Here are 10 of the 12 implicit (or internal) rates of return: -1.75%; -0.25%; 1.25%; 2.75%; 4.25%; 5.75%; "
       "7.25%; 8.75%; 10.25%; 11.75%"},
  };
  for (const auto& [count, text] : cases) {
    m.gK = count;
    EXPECT_EQ(implicitReturnHeading(m), text);
  }
}

}  // namespace
