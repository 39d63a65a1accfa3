// The table's rows and the charts of a finished calculation.

#include "calc/portfolio/mean_var_screens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "portfolio_data.h"
#include "window/chart_state.h"

namespace {

// A test fixture whose compute helper fills f and redraws gm from it, so each check reads the
// figures of the last call; a case loop that reuses the fixture overwrites both on every pass.
class FrontierResults : public ::testing::Test {
 protected:
  // Computes the frontier of the data and charts it.
  void compute(const PortfolioData& d) { compute(entriesOf(d)); }
  void compute(const MeanVarEntries& e) {
    const Outcome<MeanVarFrontier> computed = computeFrontier(e);
    // ASSERT only returns from this helper: a refused calculation fails the test but leaves f and
    // gm as they were, and the calling test keeps running.
    ASSERT_FALSE(computed.refused()) << computed.refusal().message;
    f = computed.result();
    // The charts are drawn from the stored frontier, so f must be assigned first.
    chartFrontier(gm, f);
  }
  MeanVarFrontier f;
  GraphModule gm;
};

TEST_F(FrontierResults, TableRowsAreEveryPointOrEveryFifth) {
  struct Case {
    double high;
    Int64 points, rows;
    double meanStep;  // between table rows
  };
  // With means 10 and 20, the 51 points are 0.2 apart, so every fifth one gives 11 rows, 1.0 apart
  // (10, 11, …, 19, then 20); narrower spans give fewer points, each of them a row.
  const Case cases[] = {{20, 51, 11, 1.0}, {10.1, 10, 10, 0.01}, {10.005, 1, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.high);
    // Two uncorrelated assets with deviations 15 and 30 and a safe return of 2.
    compute({{10, c.high}, {15, 30}, {0}, 2});
    EXPECT_EQ(f.points, c.points);
    ASSERT_EQ(tableRowCount(f), c.rows);
    for (Int64 r = 1; r < c.rows; ++r) {
      const FrontierPortfolio& row = tableRow(f, r);
      const double mean = c.rows == 1 ? c.high : 10 + c.meanStep * static_cast<double>(r - 1);
      EXPECT_NEAR(row.mean, mean, 1e-9) << r;
      // Two assets: weights (mean - high) / (10 - high), deviation in closed form.
      const double w1 = (mean - c.high) / (10 - c.high);
      EXPECT_NEAR(row.weights(1), w1, 1e-9);
      EXPECT_NEAR(row.deviation, std::sqrt(225 * w1 * w1 + 900 * (1 - w1) * (1 - w1)), 1e-9);
    }
    // The last row always holds the highest mean, even for the single-point case, where the loop
    // above never runs.
    EXPECT_EQ(tableRow(f, c.rows).mean, c.high);
  }
}

TEST_F(FrontierResults, ChartScalesFollowTheMeansAndTheSafeReturn) {
  struct Case {
    const char* what;
    PortfolioData data;
    double minY, maxY;
    Int64 yMarks;
    double maxX;
    Int64 xMarks;
  };
  // The y range covers the means and any safe return. With means 6 and 10 it is 0 to 10 in 2 steps
  // of 5, and a safe return of 12 stretches it to 15 in 3 steps. The x range runs from 0 to a
  // bound on the largest deviation: 5 stays 5 with 5 marks, while 5.5 rounds up to 10 with 2.
  const Case cases[] = {
      {"no safe asset", {{10, 6}, {20, 10}, {0}}, 0, 10, 2, 20, 4},
      {"safe return 12", {{10, 6}, {20, 10}, {0}, 12}, 0, 15, 3, 20, 4},
      {"safe return -3", {{10, 6}, {20, 10}, {0}, -3}, -3, 12, 3, 20, 4},
      {"largest deviation 5", {{10, 6}, {5, 4}, {0}}, 0, 10, 2, 5, 5},
      {"largest deviation 5.5", {{10, 6}, {5.5, 4}, {0}}, 0, 10, 2, 10, 2},
      {"span of exactly 5", {{5, 3}, {20, 10}, {0}}, 0, 5, 5, 20, 4},
      {"negative means", {{-4, -1}, {20, 10}, {0}}, -4, -1, 3, 20, 4},
      // A span of exactly 5 below 0, steps of 1 from -8 (the difference of
      // the doubles is 5.000000000000001).
      {"means -8.3 and -3.3", {{-8.3, -3.3}, {20, 10}, {0}}, -8.3, -3, 5, 20, 4},
      {"means -8.3 and -3.2", {{-8.3, -3.2}, {20, 10}, {0}}, -8.3, -3, 1, 20, 4},
      // An empty range widened one unit upward with one interval.
      {"means 0 and 0", {{0, 0}, {20, 10}, {0}}, 0, 1, 1, 20, 4},
      {"means -2 and -2, safe return -2", {{-2, -2}, {20, 10}, {0}, -2}, -2, -1, 1, 20, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    compute(c.data);
    for (Int64 chart = 1; chart <= 2; ++chart) {
      EXPECT_EQ(gm.gMinPlotY(chart), c.minY);
      EXPECT_EQ(gm.gMaxPlotY(chart), c.maxY);
      EXPECT_EQ(gm.gMajorYMarks(chart), c.yMarks);
      EXPECT_EQ(gm.gMinPlotX(chart), 0);
      EXPECT_EQ(gm.gMaxPlotX(chart), c.maxX);
      EXPECT_EQ(gm.gMajorXMarks(chart), c.xMarks);
    }
  }

  // A safe return left in the entries plays no part without a safe asset.
  MeanVarEntries leftOver = entriesOf({{10, 6}, {20, 10}, {0}});
  // safeAsset stays false, so the y range stays at 0 to 10.
  leftOver.safeReturn = 12;
  compute(leftOver);
  EXPECT_EQ(gm.gMaxPlotY(1), 10);
}

TEST_F(FrontierResults, ChartsHoldTheFrontierAndTheAssets) {
  // All three correlations are 0 and the safe return is 2.
  compute({{5, 10, 15}, {10, 20, 30}, {0, 0, 0}, 2});
  const struct {
    Int64 chart;
    ChartKind kind;
  } charts[] = {{1, ChartLine}, {2, ChartDots}};
  for (const auto& c : charts) {
    EXPECT_EQ(gm.gChartType(c.chart), c.kind);
    EXPECT_EQ(gm.gXAxisLabel(c.chart), "Standard Deviation");
    EXPECT_EQ(gm.gYAxisLabel(c.chart), "Mean");
    EXPECT_EQ(gm.gGraphTitle(c.chart), "Markowitz Frontier");
    EXPECT_EQ(gm.gMinorXMarks(c.chart), 0);
    EXPECT_EQ(gm.gMinorYMarks(c.chart), 0);
    EXPECT_EQ(gm.gXDecimals(c.chart), 0);
    EXPECT_EQ(gm.gYDecimals(c.chart), 0);
  }
  EXPECT_EQ(gm.gXaxis, 40);
  EXPECT_EQ(gm.gYaxis, 20);
  // Frontier point 26 (mean 10) and point 51; the assets.
  EXPECT_NEAR(gm.gXToGraph(26, 1), 12.4034734589, 1e-9);
  EXPECT_NEAR(gm.gYToGraph(26, 1), 10, 1e-12);
  EXPECT_EQ(gm.gXToGraph(51, 1), 30);
  EXPECT_EQ(gm.gYToGraph(51, 1), 15);
  for (Int64 i = 1; i <= 3; ++i) {
    // The dot chart plots asset i at deviation 10i and mean 5i.
    EXPECT_EQ(gm.gXToGraph(i, 2), 10.0 * static_cast<double>(i));
    EXPECT_EQ(gm.gYToGraph(i, 2), 5.0 * static_cast<double>(i));
  }
  // Uncorrelated assets take weights of excess mean over variance: 3/100, 8/400 and 13/900.
  // Divided by their sum of 0.06444, they give a mean of 0.56667/0.06444 = 8.793.
  EXPECT_NEAR(f.tangency.mean, 8.7931034483, 1e-9);  // weights 0.03, 0.02, 0.0144 rescaled
}

}  // namespace
