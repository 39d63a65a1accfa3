#include "render/chart_drawing.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "calc/all_calculators.h"
#include "calc/cashflow/irr_results.h"
#include "chart_test_support.h"
#include "support/fake_host.h"
#include "support/registered_calculators.h"

using namespace chart_test;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

void point(MainWindow& w, Int64 i, double x, double y) {
  w.graphModule.gXToGraph(i, 1) = x;
  w.graphModule.gYToGraph(i, 1) = y;
}

std::vector<Label> labelsIn(const RecordingContext& g, Rgb color) {
  std::vector<Label> out;
  for (const DrawOp& op : g.texts())
    if (op.color == color && (op.text == "income" || op.text == "spending" || op.text == "wealth"))
      out.push_back({op.text, op.x1, op.y1});
  return out;
}

// X 0 to 30 (16 pixels a unit), Y 0 to 8 (45 a unit) on the screen chart.
void retirementChart(MainWindow& w, Int64 lastObs) {
  screenChart(w);
  ranges(w, 1, 0, 30, 6, 0, 8, 8);
  w.graphModule.gChartType(1) = ChartLine;
  w.gProgram = 7;
  w.graphModule.gLastObs = lastObs;
  w.graphModule.gN = lastObs;
}

// Each calculator chooses its overlay through its registered entry.
class ChartOverlay : public ::testing::Test {
 protected:
  const RegisteredCalculators table{registerAllCalculators};
};

}  // namespace

TEST_F(ChartOverlay, RetirementLabelsOnlyOnTheWealthCall) {
  FakeHost host;
  MainWindow w(host);
  retirementChart(w, 3);
  for (Int64 i = 1; i <= 3; ++i) {
    const double x = 5.0 * static_cast<double>(i - 1);
    point(w, i, x, static_cast<double>(i));            // income 1, 2, 3
    point(w, i + 300, x, static_cast<double>(i + 1));  // spending 2, 3, 4
    point(w, i + 600, x, static_cast<double>(i + 3));  // wealth 4, 5, 6
  }
  RecordingContext g;
  drawGraph(w, g, 1, 1, 3);
  drawGraph(w, g, 1, 301, 303);
  EXPECT_TRUE(labelsIn(g, kBlack).empty());
  drawGraph(w, g, 1, 601, 603);
  // Last points (10, 3), (10, 4), (10, 6) sit at (240, 285), (240, 240) and
  // (240, 150); each label starts 5 right of its point, baseline 2 below.
  const std::vector<Label> expected = {{"income", 245, 287}, {"spending", 245, 242}, {"wealth", 245, 152}};
  EXPECT_EQ(labelsIn(g, kBlack), expected);
  EXPECT_EQ(g.texts().back().size, 9);

  // Another calculator draws no labels on the same call.
  w.gProgram = 12;
  w.calculator.get<ImplicitReturnState>().found.price = kNaN;
  RecordingContext other;
  drawGraph(w, other, 1, 601, 603);
  EXPECT_TRUE(labelsIn(other, kBlack).empty());
}

TEST_F(ChartOverlay, RetirementLabelsPastThePointArraysAreSkipped) {
  FakeHost host;
  MainWindow w(host);
  retirementChart(w, 800);  // spending would end at 1100, wealth at 1400
  point(w, 800, 10, 3);
  RecordingContext g;
  drawGraph(w, g, 1, 601, 1400);
  EXPECT_EQ(labelsIn(g, kBlack), (std::vector<Label>{{"income", 245, 287}}));

  // A last index that would overflow is no wealth call.
  w.graphModule.gLastObs = std::numeric_limits<Int64>::max() - 10;
  w.graphModule.gN = std::numeric_limits<Int64>::max();
  RecordingContext h;
  drawGraph(w, h, 1, 1, std::numeric_limits<Int64>::max());
  EXPECT_TRUE(labelsIn(h, kBlack).empty());
}

TEST_F(ChartOverlay, CapitalMarketLineCutAtTheYRange) {
  FakeHost host;
  MainWindow w(host);
  screenChart(w);
  ranges(w, 1, 0, 30, 6, 0, 20, 4);  // 16 pixels a unit across, 18 up
  w.graphModule.gChartType(1) = ChartLine;
  w.gProgram = 21;
  w.gChoice = 1;
  const struct {
    double r, mean, sd;
    std::vector<Segment> expected;
  } cases[] = {
      {4, 10, 12, {{80, 348, 560, 78}}},   // slope 0.5: (0, 4) to (30, 19)
      {4, 16, 12, {{80, 348, 336, 60}}},   // slope 1: right end slides to (16, 20)
      {10, 4, 6, {{80, 240, 240, 420}}},   // slope -1: right end slides to (10, 0)
      {4, 4, 12, {{80, 348, 560, 348}}},   // flat at the safe return
      {25, 25, 12, {}},                    // flat above the range: nothing to draw
      {4, 10, 0, {}},                      // no standard deviation
      {4, 10, 1e-320, {}},                 // slope not finite
      {4, kNaN, 12, {}},
  };
  for (const auto& c : cases) {
    w.gR = c.r;
    w.graphModule.gTobinMean = c.mean;
    w.graphModule.gTobinSD = c.sd;
    RecordingContext g;
    drawGraph(w, g, 1, 1, 0);
    EXPECT_EQ(segments(g, OverlayLineColor), c.expected) << c.r << " " << c.mean << " " << c.sd;
  }

  // Only on chart 1 and only with a safe asset.
  w.gR = 4;
  w.graphModule.gTobinMean = 10;
  w.graphModule.gTobinSD = 12;
  screenChart(w, 2);
  ranges(w, 2, 0, 30, 6, 0, 20, 4);
  RecordingContext chart2;
  drawGraph(w, chart2, 2, 1, 0);
  EXPECT_TRUE(segments(chart2, OverlayLineColor).empty());
  w.gChoice = 2;
  RecordingContext noSafe;
  drawGraph(w, noSafe, 1, 1, 0);
  EXPECT_TRUE(segments(noSafe, OverlayLineColor).empty());
}
