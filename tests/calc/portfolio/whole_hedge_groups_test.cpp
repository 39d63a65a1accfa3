#include "calc/portfolio/whole_hedge_groups.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "calc/portfolio/portfolio_data.h"

namespace {

FixedAssets fixedOf(std::initializer_list<Int64> assets) {
  FixedAssets fixed;
  fixed.fill(0);
  for (Int64 i : assets) fixed(i) = 1;
  return fixed;
}

// Four assets correlated 1 and -1 (signs + + - +), of ordinary means and
// deviations: asset 3 hedges each of the others wholly.
const PortfolioData kFourInOne{{7292824, 7818917, 7292824, -776252}, {9999560, .27838, 934827, 10.3}, {1, -1, 1, -1, 1, -1}};

TEST(WholeHedgeGroups, TellSystemsSingularByTheTypedDecimals) {
  PortfolioData covariances{{1, 2, 3}, {2, 3, 0}, {-6, 0, 0}};
  covariances.pairAnswer = 2;  // covariances: -6 is minus 2 times 3
  PortfolioData variances{{1, 2, 3, 4}, {2, 3, 5, 7}, {1, -1, -1, -1, -1, 1}};
  variances.spreadAnswer = 2;  // variances: their roots are no decimals, the correlations tell
  struct Case {
    const char* name;
    PortfolioData data;
    FixedAssets fixed;
    int constraints;
    bool singular;
  };
  const std::vector<Case> cases = {
      // Three directions of no variance against the budget and the target.
      {"four in one group", kFourInOne, fixedOf({}), 2, true},
      {"three of them", kFourInOne, fixedOf({4}), 2, false},
      {"three of them, the budget alone", kFourInOne, fixedOf({4}), 1, true},
      {"two of them", kFourInOne, fixedOf({1, 4}), 1, false},
      // A pair hedged wholly (one direction) and an asset of no deviation
      // (one more): two.
      {"a pair, an asset of no deviation", covariances, fixedOf({}), 2, false},
      {"the same, the budget alone", covariances, fixedOf({}), 1, true},
      {"variances", variances, fixedOf({}), 2, true},
      // 1 between assets 1 and 2 and between 1 and 3 makes 2 and 3 one, not -1.
      {"inconsistent", {{1, 2, 3, 4}, {1, 1, 1, 1}, {1, 1, 1, -1, 1, 1}}, fixedOf({}), 2, false},
      {"correlations short of 1", {{1, 2, 3, 4}, {1, 1, 1, 1}, {.9999999, 1, 1, 1, 1, 1}}, fixedOf({}), 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WholeHedgeGroups(entriesOf(c.data)).singular(c.fixed, c.constraints), c.singular);
  }
}

// The procedure's first system is singular: long double's rounded
// covariances solved it, and the procedure fixed asset 1 and then 3 at
// zero, showing 9.298 at the mean 83,264.900 (0.1 and 0.9 on assets 2 and
// 4). Each pair correlated -1 holds no variance, (1, 3) at the mean
// 7,292,824, (2, 3) near 7,818,917 and (3, 4) near -776,252: every target
// inside the range of means has a portfolio of no variance.
TEST(WholeHedgeGroups, SendTheFrontierToTheLeastVariance) {
  const MeanVarFrontier f = frontierOf(kFourInOne);
  ASSERT_EQ(f.points, 51);
  EXPECT_EQ(f.frontier(1).deviation, 10.3);
  EXPECT_EQ(f.frontier(51).deviation, .27838);
  for (Int64 k = 2; k <= 50; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(f.frontier(k).deviation, 0);
    double sum = 0, mean = 0;
    for (Int64 i = 1; i <= 4; ++i) {
      EXPECT_GE(f.frontier(k).weights(i), 0);
      sum += f.frontier(k).weights(i);
      mean += f.frontier(k).weights(i) * kFourInOne.means[static_cast<std::size_t>(i - 1)];
    }
    EXPECT_NEAR(sum, 1, 1e-15);
    EXPECT_NEAR(mean, f.frontier(k).mean, 1e-8 * 7818917);
  }
}

}  // namespace
