// The portfolio to combine with the safe asset against an independent
// maximum-slope search (every support, exact rational arithmetic) and the
// closed forms of the small cases.
// Reference values: tests/oracles/safe_asset_portfolio.py

#include "calc/portfolio/safe_asset_portfolio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/portfolio/mean_var_results.h"
#include "portfolio_data.h"

namespace {

struct SafeCase {
  const char* what;
  PortfolioData data;
  std::vector<double> row;  // weights, mean, deviation
};

TEST(SafeAssetPortfolio, MatchesTheSteepestLongOnlyMix) {
  const SafeCase cases[] = {
      {"two uncorrelated, half the wealth borrowed",
       {{10, 6}, {20, 10}, {0}, 2},
       {1.0 / 3, 2.0 / 3, 22.0 / 3, 9.4280904158}},
      {"two assets, first weight negative: early stop", {{10, 9}, {20, 10}, {0.9}, 2}, {0, 1, 9, 10}},
      {"third asset fixed at zero",
       {{10, 6, 5}, {20, 10, 10}, {0, 0, 0.9}, 2},
       {1.0 / 3, 2.0 / 3, 0, 22.0 / 3, 9.4280904158}},
      {"four assets",
       {{4, 7, 9, 12}, {8, 14, 18, 25}, {0.2, 0.1, 0.3, 0.4, 0.2, 0.5}, 3},
       {0, 0.4235126706, 0.2394728867, 0.3370144427, 9.1640179871, 14.1939565597}},
      {"five assets",
       {{4, 7, 9, 12, 6}, {8, 14, 18, 25, 5}, {0.2, 0.1, 0.3, 0.4, 0.3, 0.4, 0.2, 0.5, -0.3, 0.1}, 3},
       {0, 0, 0.1690327377, 0.0003252864, 0.8306419759, 6.5090499315, 4.3538670832}},
      // Assets 3 and 4 earn the safe return: the procedure leaves nothing in
      // the risky assets (a safe weight of 1); the steepest mix is asset 2.
      {"no wealth left in the risky assets",
       {{-2, 3, 2, 2}, {20, 10, 20, 5}, {-0.9, -0.3, 0.3, 0.6, 0, 0}, 2},
       {0, 1, 0, 0, 3, 10}},
      {"safe return equal to the largest mean: the last point", {{10, 6}, {20, 10}, {0}, 10}, {1, 0, 10, 20}},
      {"safe return above every mean: the last point", {{10, 6}, {20, 10}, {0}, 15}, {1, 0, 10, 20}},
      {"a single frontier point: its copy", {{10, 10.005}, {15, 30}, {0}, -50}, {0, 1, 10.005, 30}},
      // The same asset twice: a singular system; the split between the two
      // is free, their sum is not.
      {"singular system",
       {{10, 10, 6}, {20, 20, 10}, {1, 0.3, 0.3}, 2},
       {1.0 / 3, 0, 2.0 / 3, 22.0 / 3, 10.7496769977}},
  };
  for (const SafeCase& c : cases) {
    SCOPED_TRACE(c.what);
    const MeanVarFrontier f = frontierOf(c.data);
    EXPECT_TRUE(f.safeAsset);
    EXPECT_EQ(f.safeReturn, *c.data.safeReturn);
    const auto n = static_cast<Int64>(c.data.means.size());
    const std::vector<double> row = rowOf(f.tangency, n);
    for (Int64 col = 1; col <= n + 2; ++col) EXPECT_NEAR(row[col - 1], c.row[col - 1], 1e-9) << col;
    for (Int64 i = n + 1; i <= kMaxAssets; ++i) EXPECT_EQ(f.tangency.weights(i), 0.0) << i;
  }
}

TEST(SafeAssetPortfolio, ARisklessMixHasDeviationZero) {
  // Correlation -1: one third and two thirds carry no risk at all.
  const MeanVarFrontier f = frontierOf({{10, 6}, {20, 10}, {-1}, 2});
  EXPECT_NEAR(f.tangency.weights(1), 1.0 / 3, 1e-12);
  EXPECT_NEAR(f.tangency.mean, 22.0 / 3, 1e-12);
  EXPECT_EQ(f.tangency.deviation, 0.0);
  // With correlation -1 a frontier point's deviation is |20 w1 - 10 w2|.
  for (Int64 r = 1; r <= tableRowCount(f); ++r) {
    const FrontierPortfolio& p = tableRow(f, r);
    EXPECT_NEAR(p.deviation, std::abs(20 * p.weights(1) - 10 * p.weights(2)), 1e-9) << r;
  }
}

TEST(SafeAssetPortfolio, WithoutASafeAssetNothingIsCombined) {
  const MeanVarFrontier f = frontierOf({{5, 10, 15}, {10, 20, 30}, {0, 0, 0}});
  EXPECT_FALSE(f.safeAsset);
  EXPECT_EQ(tableRowCount(f), 11);
  EXPECT_EQ(f.tangency.mean, 0.0);
  EXPECT_EQ(f.tangency.deviation, 0.0);
  for (Int64 i = 1; i <= 3; ++i) EXPECT_EQ(f.tangency.weights(i), 0.0);
}

}  // namespace
