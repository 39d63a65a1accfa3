#include "render/chart_drawing.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "calc/all_calculators.h"
#include "chart_test_support.h"
#include "support/fake_host.h"
#include "support/registered_calculators.h"

using namespace chart_test;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Each calculator chooses its overlay through its registered entry.
class ChartOverlay : public ::testing::Test {
 protected:
  const RegisteredCalculators table{registerAllCalculators};
};

}  // namespace

TEST_F(ChartOverlay, PriceLineAcrossTheWholeXAxis) {
  FakeHost host;
  MainWindow w(host);
  screenChart(w);
  ranges(w, 1, 0, 30, 6, 0, 800, 8);  // 0.45 pixels a dollar
  w.graphModule.gChartType(1) = ChartLine;
  w.gProgram = 12;
  const struct {
    double pv;
    std::vector<Segment> expected;
  } cases[] = {
      {500, {{80, 195, 560, 195}}},   // 420 - Round(225)
      {1000, {{80, -30, 560, -30}}},  // not range-tested: 420 - 450, above the plot
      {kNaN, {}},
      {1e300, {}},
  };
  for (const auto& c : cases) {
    w.gPV = c.pv;
    RecordingContext g;
    drawGraph(w, g, 1, 1, 0);  // no points: the line is drawn all the same
    EXPECT_EQ(segments(g, OverlayLineColor), c.expected) << c.pv;
    if (!c.expected.empty()) {
      EXPECT_EQ(g.ops.back().color, OverlayLineColor);
    }
  }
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
