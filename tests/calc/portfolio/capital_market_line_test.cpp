// The capital-market line drawn over the frontier chart by the calculator's
// overlay, from the frontier in its state.

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "calc/portfolio/mean_var_screens.h"
#include "calc/portfolio/mean_var_state.h"
#include "render/chart_drawing.h"
#include "render/chart_test_support.h"
#include "support/fake_host.h"

using namespace chart_test;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(CapitalMarketLine, CutAtTheYRange) {
  FakeHost host;
  MainWindow w(host);
  screenChart(w);
  ranges(w, 1, 0, 30, 6, 0, 20, 4);  // 16 pixels a unit across, 18 up
  w.graphModule.gChartType(1) = ChartLine;
  MeanVarFrontier& f = w.calculator.get<MeanVarState>().frontier;
  f.safeAsset = true;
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
    f.safeReturn = c.r;
    f.tangency.mean = c.mean;
    f.tangency.deviation = c.sd;
    RecordingContext g;
    drawGraph(w, g, 1, 1, 0, frontierChartOverlay);
    EXPECT_EQ(segments(g, OverlayLineColor), c.expected) << c.r << " " << c.mean << " " << c.sd;
  }

  // Only on chart 1 and only with a safe asset.
  f.safeReturn = 4;
  f.tangency.mean = 10;
  f.tangency.deviation = 12;
  screenChart(w, 2);
  ranges(w, 2, 0, 30, 6, 0, 20, 4);
  RecordingContext chart2;
  drawGraph(w, chart2, 2, 1, 0, frontierChartOverlay);
  EXPECT_TRUE(segments(chart2, OverlayLineColor).empty());
  f.safeAsset = false;
  RecordingContext noSafe;
  drawGraph(w, noSafe, 1, 1, 0, frontierChartOverlay);
  EXPECT_TRUE(segments(noSafe, OverlayLineColor).empty());
}

}  // namespace
