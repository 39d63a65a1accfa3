// The Retirement Planner's chart labels, drawn through its chart overlay.

#include "calc/planning/retirement_chart.h"

#include <gtest/gtest.h>

#include <vector>

#include "calc/planning/retirement_results.h"
#include "calc/planning/retirement_screens.h"
#include "render/chart_drawing.h"
#include "render/chart_test_support.h"
#include "support/fake_host.h"

using namespace chart_test;

namespace {

std::vector<Label> labelsIn(const RecordingContext& g, Rgb color) {
  std::vector<Label> out;
  for (const DrawOp& op : g.texts())
    if (op.color == color && (op.text == "income" || op.text == "spending" || op.text == "wealth"))
      out.push_back({op.text, op.x1, op.y1});
  return out;
}

// Three years at ages 0, 5 and 10: income 1, 2, 3, spending 2, 3, 4 and
// wealth 4, 5, 6, on chart k with X 0 to 30 (16 pixels a unit) and Y 0 to 8
// (45 a unit) in the window's rectangle.
class RetirementChart : public ::testing::Test {
 protected:
  RetirementChart() : w(host) {
    RetirementProjection& p = w.calculator.get<RetirementState>().projection;
    p.count = 3;
    for (Int64 i = 1; i <= 3; ++i) {
      const double v = static_cast<double>(i);
      p.years[static_cast<std::size_t>(i - 1)] = {5.0 * (v - 1), v, v + 1, v + 3};
    }
  }
  const RetirementProjection& projection() const { return w.calculator.get<RetirementState>().projection; }

  // Chart k drawn as the paint draws it: income, spending, then wealth.
  RecordingContext draw(Int64 k) {
    screenChart(w, k);
    ranges(w, k, 0, 30, 6, 0, 8, 8);
    w.graphModule.gChartType(k) = ChartLine;
    const RetirementProjection& p = projection();
    for (Int64 i = 1; i <= p.count; ++i) {
      const RetirementYear& y = p.year(i);
      const double values[3] = {y.income, y.spending, y.wealth};
      for (Int64 s = 0; s < 3; ++s) {
        w.graphModule.gXToGraph(i + 300 * s, k) = y.age;
        w.graphModule.gYToGraph(i + 300 * s, k) = values[s];
      }
    }
    RecordingContext g;
    for (Int64 s = 0; s < 3; ++s) {
      drawGraph(w, g, k, 1 + 300 * s, retirementSeriesEnd(p, s), retirementChartOverlay);
      if (s < 2) {
        EXPECT_TRUE(labelsIn(g, kBlack).empty()) << "labels before the wealth call";
      }
    }
    return g;
  }

  FakeHost host;
  MainWindow w;
};

TEST_F(RetirementChart, LabelsOnlyOnTheWealthCallOfEitherChart) {
  // Last points (10, 3), (10, 4), (10, 6) sit at (240, 285), (240, 240) and
  // (240, 150); each label starts 5 right of its point, baseline 2 below.
  const std::vector<Label> expected = {{"income", 245, 287}, {"spending", 245, 242}, {"wealth", 245, 152}};
  for (const Int64 k : {kRetirementWindowChart, kRetirementPageChart}) {
    SCOPED_TRACE(k);
    const RecordingContext g = draw(k);
    EXPECT_EQ(labelsIn(g, kBlack), expected);
    EXPECT_EQ(g.texts().back().size, 9);
  }
}

TEST_F(RetirementChart, ALabelWhosePointHasNoPixelIsSkipped) {
  // Wealth far beyond the Y range at the last age has no pixel.
  w.calculator.get<RetirementState>().projection.years[2].wealth = 1e300;
  EXPECT_EQ(labelsIn(draw(kRetirementWindowChart), kBlack),
            (std::vector<Label>{{"income", 245, 287}, {"spending", 245, 242}}));
}

}  // namespace
