#include "render/chart_drawing.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "chart_test_support.h"
#include "render/chart_frame.h"
#include "render/draw_context.h"
#include "support/fake_host.h"
#include "window/main_window.h"

using namespace chart_test;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Writes "overlay <chart> <last>" at the chart's origin.
void labelOverlay(const MainWindow& /*w*/, DrawContext& g, const ChartMapping& m, Int64 chart, Int64 last) {
  g.drawString("overlay " + std::to_string(chart) + " " + std::to_string(last), m.frame.x0, m.frame.y0);
}

void point(MainWindow& w, Int64 i, double x, double y, Int64 k = 1) {
  w.graphModule.gXToGraph(i, k) = x;
  w.graphModule.gYToGraph(i, k) = y;
}

std::vector<Segment> ovals(const RecordingContext& g) {
  std::vector<Segment> out;
  for (const DrawOp& op : g.ops)
    if (op.kind == DrawOp::FillOval) {
      EXPECT_EQ(op.color, ResultHighlightColor);
      out.push_back({op.x1, op.y1, op.x2, op.y2});
    }
  return out;
}

// X 0 to 30 over 480 pixels (16 a unit), Y 0 to 8 over 360 (45 a unit).
void unitChart(MainWindow& w, Int64 kind) {
  screenChart(w);
  ranges(w, 1, 0, 30, 6, 0, 8, 8);
  w.graphModule.gChartType(1) = kind;
}

}  // namespace

TEST(DrawGraph, DotsInRangeIncludingTheBoundsAreDrawn) {
  FakeHost host;
  MainWindow w(host);
  unitChart(w, ChartDots);
  point(w, 1, 12.5, 4);   // (280, 240)
  point(w, 2, 30, 8);     // top right corner (560, 60)
  point(w, 3, 0, 0);      // origin (80, 420)
  point(w, 4, 31, 4);     // beyond the X range
  point(w, 5, 10, kNaN);  // not a number
  point(w, 6, 10, -0.01); // below the Y range
  RecordingContext g;
  drawGraph(w, g, 1, 1, 6);
  const std::vector<Segment> expected = {{278, 238, 4, 4}, {558, 58, 4, 4}, {78, 418, 4, 4}};
  EXPECT_EQ(ovals(g), expected);
  // The data come first, then the axes in black over them.
  ASSERT_FALSE(g.ops.empty());
  EXPECT_EQ(g.ops.front().kind, DrawOp::FillOval);
  EXPECT_EQ(g.ops[3].kind, DrawOp::Line);
  EXPECT_EQ(g.ops[3].color, kBlack);
  EXPECT_EQ(g.color(), kBlack);
  EXPECT_EQ(g.textSize(), 9);
}

TEST(DrawGraph, PrintedChartMapsIntoThePageRectangle) {
  FakeHost host;
  MainWindow w(host);
  printedChart(w);
  ranges(w, 1, 0, 41, 0, 0, 24, 0);  // 10 pixels a unit both ways
  w.graphModule.gChartType(1) = ChartDots;
  point(w, 1, 12.5, 6);
  point(w, 2, 41, 24);
  RecordingContext g;
  drawGraph(w, g, 1, 1, 2);
  const std::vector<Segment> expected = {{213, 298, 4, 4}, {498, 118, 4, 4}};
  EXPECT_EQ(ovals(g), expected);
  EXPECT_EQ(segments(g, kBlack).front(), (Segment{90, 120, 90, 360}));
}

TEST(DrawGraph, AChartDrawnInABoxOfItsOwnLeavesItsSettingsAndMapsTheOverlayThere) {
  FakeHost host;
  MainWindow w(host);
  screenChart(w);
  ranges(w, 1, 0, 41, 0, 0, 24, 0);
  w.graphModule.gChartType(1) = ChartDots;
  point(w, 1, 12.5, 6);
  point(w, 2, 41, 24);
  // The page's rectangle: 10 pixels a unit both ways, as printed.
  RecordingContext g;
  drawGraph(w, g, 1, 1, 2, ChartBox{.left = 50, .top = 100, .right = 540, .bottom = 380}, labelOverlay);
  EXPECT_EQ(ovals(g), (std::vector<Segment>{{213, 298, 4, 4}, {498, 118, 4, 4}}));
  EXPECT_EQ(segments(g, kBlack).front(), (Segment{90, 120, 90, 360}));
  ASSERT_FALSE(g.ops.empty());
  EXPECT_EQ(g.ops.back().text, "overlay 1 2");
  EXPECT_EQ(g.ops.back().x1, 90);  // the overlay maps with the box
  EXPECT_EQ(g.ops.back().y1, 360);
  // The chart's own rectangle is as it was.
  EXPECT_EQ(w.graphModule.gGraphLeft(1), 40);
  RecordingContext screen;
  drawGraph(w, screen, 1, 1, 2);
  EXPECT_EQ(segments(screen, kBlack).front(), (Segment{80, 60, 80, 420}));
}

TEST(DrawGraph, LineSkipsTheSegmentIntoAPointOutOfRangeButNotOutOfIt) {
  FakeHost host;
  MainWindow w(host);
  unitChart(w, ChartLine);
  point(w, 1, 0, 1);   // (80, 375)
  point(w, 2, 5, 2);   // (160, 330)
  point(w, 4, 15, 3);  // (320, 285)
  point(w, 5, 20, 4);  // (400, 240)
  const struct {
    double y3;
    std::vector<Segment> expected;
  } cases[] = {
      // Above the top but finite: 4 draws back to its pixel (240, 420 - 405).
      {9, {{160, 330, 80, 375}, {320, 285, 240, 15}, {400, 240, 320, 285}}},
      {1000, {{160, 330, 80, 375}, {320, 285, 240, -44580}, {400, 240, 320, 285}}},
      // NaN or huge: no pixel at all, so no segment reaches it.
      {kNaN, {{160, 330, 80, 375}, {400, 240, 320, 285}}},
      {kInf, {{160, 330, 80, 375}, {400, 240, 320, 285}}},
      {1e300, {{160, 330, 80, 375}, {400, 240, 320, 285}}},
      // In range: an unbroken line.
      {3, {{160, 330, 80, 375}, {240, 285, 160, 330}, {320, 285, 240, 285}, {400, 240, 320, 285}}},
  };
  for (const auto& c : cases) {
    point(w, 3, 10, c.y3);
    RecordingContext g;
    drawGraph(w, g, 1, 1, 5);
    EXPECT_EQ(segments(g, ResultHighlightColor), c.expected) << "y3 = " << c.y3;
  }
  // The first point of a call draws nothing, whatever came before it.
  RecordingContext g;
  drawGraph(w, g, 1, 4, 5);
  EXPECT_EQ(segments(g, ResultHighlightColor), (std::vector<Segment>{{400, 240, 320, 285}}));
}

TEST(DrawGraph, HighLowBarsWithCloseTicks) {
  FakeHost host;
  MainWindow w(host);
  GraphModule& gm = w.graphModule;
  // Technical Analysis: insets 18 and 20; rectangle (20, 60, 256, 300) gives
  // origin (38, 280) and a 200 x 200 plot: X 0 to 100 and Y 40 to 60 map to 2
  // and 10 pixels a unit.
  screenChart(w);
  gm.gXaxis = 18;
  gm.gGraphLeft(1) = 20;
  gm.gGraphTop(1) = 60;
  gm.gGraphRight(1) = 256;
  gm.gGraphBottom(1) = 300;
  ranges(w, 1, 0, 100, 5, 40, 60, 4);
  gm.gChartType(1) = ChartHighLow;
  auto day = [&](Int64 i, double close, double low, double high) {
    point(w, i, static_cast<double>(i), close);
    gm.gYToGraph(i + 100, 1) = low;
    gm.gYToGraph(i + 200, 1) = high;
  };
  day(10, 50, 45, 62);      // high above the range: the whole bar is drawn
  day(11, 61, 55, 62);      // close above the range: nothing
  day(12, 55, kNaN, 56);    // low not a number: the close tick only
  day(13, 40, 40, 41);      // close on the bottom bound
  RecordingContext g;
  drawGraph(w, g, 1, 10, 13);
  const std::vector<Segment> expected = {
      {58, 60, 58, 230}, {58, 180, 59, 180},  // day 10
      {62, 130, 63, 130},                      // day 12
      {64, 270, 64, 280}, {64, 280, 65, 280},  // day 13
  };
  EXPECT_EQ(segments(g, ResultHighlightColor), expected);
}

TEST(DrawGraph, OtherKindsAndEmptyCallsDrawOnlyTheAxes) {
  FakeHost host;
  MainWindow w(host);
  unitChart(w, 3);
  point(w, 1, 5, 5);
  point(w, 2, 6, 6);
  for (auto [first, last] : {std::pair<Int64, Int64>{1, 2}, {2, 1}}) {
    RecordingContext g;
    drawGraph(w, g, 1, first, last);
    EXPECT_TRUE(segments(g, ResultHighlightColor).empty());
    EXPECT_TRUE(ovals(g).empty());
    EXPECT_EQ(segments(g, kBlack).front(), (Segment{80, 60, 80, 420}));
  }
}

TEST(DrawGraph, UnscalableRangesPlotNothingButKeepTheAxes) {
  FakeHost host;
  MainWindow w(host);
  unitChart(w, ChartLine);
  for (Int64 i = 1; i <= 10; ++i) point(w, i, static_cast<double>(i), 4);
  const struct {
    double minX, maxX, minY, maxY;
  } cases[] = {
      {0, 30, 5, 5},    {0, 30, 8, 0},       {7, 7, 0, 8},        {0, 30, 0, kNaN},
      {kNaN, 30, 0, 8}, {0, kInf, 0, 8},     {0, 30, 0, 1e-320},
  };
  for (const auto& c : cases) {
    ranges(w, 1, c.minX, c.maxX, 6, c.minY, c.maxY, 8);
    RecordingContext g;
    drawGraph(w, g, 1, 1, 10, labelOverlay);  // the overlay needs the scale too
    EXPECT_TRUE(segments(g, ResultHighlightColor).empty()) << c.minX << " " << c.maxX << " " << c.minY << " " << c.maxY;
    EXPECT_EQ(g.findText("overlay 1 10"), nullptr);
    const std::vector<Segment> axes = segments(g, kBlack);
    ASSERT_GE(axes.size(), 2u);
    EXPECT_EQ(axes[0], (Segment{80, 60, 80, 420}));
    EXPECT_EQ(axes[1], (Segment{80, 420, 560, 420}));
  }
}

TEST(DrawGraph, RangesWiderThanTheLargestDoubleAreScaledInHalves) {
  // Means from -9e+307 to 9e+307: the span, 1.8e+308, is no double.
  FakeHost host;
  MainWindow w(host);
  unitChart(w, ChartLine);
  ranges(w, 1, 0, 30, 6, -9e307, 9e307, 6);
  point(w, 1, 0, -9e307);  // origin (80, 420)
  point(w, 2, 15, 0);      // the middle (320, 240)
  point(w, 3, 30, 9e307);  // top right corner (560, 60)
  RecordingContext g;
  drawGraph(w, g, 1, 1, 3, labelOverlay);
  EXPECT_EQ(segments(g, ResultHighlightColor), (std::vector<Segment>{{320, 240, 80, 420}, {560, 60, 320, 240}}));
  EXPECT_NE(g.findText("overlay 1 3"), nullptr);
  // The Y ticks stand at -9e+307 + k 3e+307; the one on 0 has the empty label.
  std::vector<std::string> yLabels;
  for (const Label& l : labels(g)) {
    if (l.x < 80) yLabels.push_back(l.text);
  }
  EXPECT_EQ(yLabels, (std::vector<std::string>{"-9e+307", "-6e+307", "-3e+307", "3e+307", "6e+307", "9e+307"}));
}

TEST(DrawGraph, TheCallersOverlayComesLastWithTheChartAndItsLastPoint) {
  FakeHost host;
  MainWindow w(host);
  unitChart(w, ChartLine);
  for (Int64 i = 1; i <= 10; ++i) point(w, i, static_cast<double>(i), 4);
  RecordingContext g;
  drawGraph(w, g, 1, 1, 10, labelOverlay);
  ASSERT_FALSE(g.ops.empty());
  const DrawOp& last = g.ops.back();
  EXPECT_EQ(last.kind, DrawOp::Text);
  EXPECT_EQ(last.text, "overlay 1 10");
  EXPECT_EQ(last.x1, 80);  // the chart's origin
  EXPECT_EQ(last.y1, 420);

  // Without an overlay, nothing follows the axes.
  RecordingContext none;
  drawGraph(w, none, 1, 1, 10);
  EXPECT_EQ(none.findText("overlay 1 10"), nullptr);
  EXPECT_EQ(segments(none, ResultHighlightColor).size(), 9u);
}

TEST(DrawGraph, IndicesOutsideThePointArraysAreSkipped) {
  FakeHost host;
  MainWindow w(host);
  unitChart(w, ChartDots);
  for (Int64 i = 1; i <= 1000; ++i) point(w, i, 15, 4);
  const Int64 big = std::numeric_limits<Int64>::max();
  const Int64 small = std::numeric_limits<Int64>::min();
  for (auto [first, last] : {std::pair<Int64, Int64>{small, big}, {-5, 1005}, {995, 5000}, {1001, big}, {small, 0}}) {
    RecordingContext g;
    drawGraph(w, g, 1, first, last);
    const Int64 drawn = std::max<Int64>(0, std::min<Int64>(last, 1000) - std::max<Int64>(first, 1) + 1);
    EXPECT_EQ(static_cast<Int64>(ovals(g).size()), drawn) << first << " to " << last;
  }
  // A high-low point whose high (i + 200) lies past 1000 is skipped whole.
  w.graphModule.gChartType(1) = ChartHighLow;
  RecordingContext g;
  drawGraph(w, g, 1, 799, 850);
  EXPECT_EQ(segments(g, ResultHighlightColor).size(), 2u * 2u);  // points 799 and 800
  // A chart number other than 1 or 2 draws nothing.
  RecordingContext none;
  drawGraph(w, none, 3, 1, 10);
  drawGraph(w, none, 0, 1, 10);
  EXPECT_TRUE(none.ops.empty());
}

TEST(DrawGraph, AbsurdRectanglesDoNotOverflow) {
  FakeHost host;
  MainWindow w(host);
  unitChart(w, ChartLine);
  GraphModule& gm = w.graphModule;
  gm.gGraphLeft(1) = std::numeric_limits<Int64>::min();
  gm.gGraphRight(1) = std::numeric_limits<Int64>::max();
  gm.gXaxis = std::numeric_limits<Int64>::max();
  gm.gMajorXMarks(1) = std::numeric_limits<Int64>::max();
  gm.gMinorXMarks(1) = std::numeric_limits<Int64>::max();
  for (Int64 i = 1; i <= 1000; ++i) point(w, i, static_cast<double>(i % 30), static_cast<double>(i % 8));
  RecordingContext g;
  drawGraph(w, g, 1, 1, 1000);
  EXPECT_FALSE(g.ops.empty());
}
