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
