// The Implicit Return chart's overlay: the line at the price of the last
// accepted entries, from the Y axis across the whole X axis.

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "calc/cashflow/irr_results.h"
#include "calc/cashflow/irr_screens.h"
#include "render/chart_drawing.h"
#include "render/chart_test_support.h"
#include "support/fake_host.h"

using namespace chart_test;

namespace {

TEST(ImplicitReturnPriceLine, AcrossTheWholeXAxis) {
  FakeHost host;
  MainWindow w(host);
  screenChart(w);
  ranges(w, 1, 0, 30, 6, 0, 800, 8);  // 0.45 pixels a dollar
  w.graphModule.gChartType(1) = ChartLine;
  const struct {
    double price;
    std::vector<Segment> expected;
  } cases[] = {
      {500, {{80, 195, 560, 195}}},   // 420 - Round(225)
      {1000, {{80, -30, 560, -30}}},  // not range-tested: 420 - 450, above the plot
      {std::numeric_limits<double>::quiet_NaN(), {}},
      {1e300, {}},
  };
  for (const auto& c : cases) {
    w.calculator.get<ImplicitReturnState>().found.price = c.price;
    RecordingContext g;
    drawGraph(w, g, 1, 1, 0, implicitReturnChartOverlay);  // no points: the line is drawn all the same
    EXPECT_EQ(segments(g, OverlayLineColor), c.expected) << c.price;
    if (!c.expected.empty()) {
      EXPECT_EQ(g.ops.back().color, OverlayLineColor);
    }
  }
}

}  // namespace
