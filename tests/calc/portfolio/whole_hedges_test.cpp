#include "calc/portfolio/whole_hedges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "calc/portfolio/portfolio_data.h"

namespace {

struct HedgeCase {
  const char* name;
  PortfolioData data;
  double target;
  std::optional<std::vector<double>> weights;  // none: no portfolio of no variance there
};

// Weights worked out by hand with exact fractions: a pair correlated -1
// holds each asset at the other's share of their deviations' sum, and two
// such pairs of no covariance between them mix at the target's place
// between their means.
TEST(WholeHedges, FindPortfoliosOfNoVarianceFromTheTypedDecimals) {
  const PortfolioData hedged{{9999834, -999070, 9999223, 7127832}, {1e-300, 1e-3, 9e+300, 1e+300}, {-1, 1, 1, -1, -1, 1}};
  PortfolioData typedCovariance{{1, 4, 2}, {2, 4, 1}, {-8, 0.5, 0.3}};
  typedCovariance.pairAnswer = 2;  // covariances
  const PortfolioData apart{{0, 2, 4, 6}, {1, 1, 1, 1}, {-1, 0.5, 0.5, 0.5, 0.5, -1}};
  // Variances of 2 and 8 (roots of ratio 1 to 2, no decimals), 3 and 12.
  PortfolioData variances{{1, 4, 5, 8}, {2, 8, 3, 12}, {-1, .5, -.5, -.5, .5, -1}};
  variances.spreadAnswer = 2;  // variances
  const std::vector<HedgeCase> cases = {
      // Pairs (2, 3) and (1, 2) mixed 0.8 to 0.2: 1e-3 on asset 2 against
      // 9e+300 on asset 3 leaves asset 3 8/9 of 1e-304.
      {"mixed", hedged, 1200710.8, std::vector<double>{0.2, 0.8, 8.888888888888889e-305, 0}},
      // -8 is minus 2 times 4: 2/3 and 1/3, of mean 2 exactly; nothing
      // else of no variance.
      {"covariance typed", typedCovariance, 2, std::vector<double>{2.0 / 3, 1.0 / 3, 0}},
      {"covariance typed, off its mean", typedCovariance, 2.5, std::nullopt},
      // Two pairs whose covariance is not 0 do not mix; each holds its mean.
      {"apart", apart, 3, std::nullopt},
      {"apart, at a pair's mean", apart, 5, std::vector<double>{0, 0, 0.5, 0.5}},
      // Pair (1, 2) holds 2/3 and 1/3, of mean 2, pair (3, 4) the same, of
      // mean 6: at 3, three quarters of the wealth in the first.
      {"variances typed, at a pair's mean", variances, 2, std::vector<double>{2.0 / 3, 1.0 / 3, 0, 0}},
      {"variances typed", variances, 3, std::vector<double>{0.5, 0.25, 1.0 / 6, 1.0 / 12}},
  };
  for (const HedgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const WholeHedges hedges(entriesOf(c.data));
    const ExactDecimal target = ExactDecimal::typed(c.target);
    // Below a deviation of 1e-300 only a portfolio of no variance is
    // lesser here.
    const std::optional<WholeHedges::Portfolio> p = hedges.lesser(target, target.value(), 1e-300L);
    ASSERT_EQ(p.has_value(), c.weights.has_value());
    if (!p) continue;
    EXPECT_EQ(p->deviation, 0);
    const PreciseWeights* w = &p->weights;
    for (std::size_t i = 0; i < c.weights->size(); ++i) {
      const double expected = (*c.weights)[i];
      EXPECT_NEAR(static_cast<double>((*w)(static_cast<Int64>(i + 1))), expected, std::abs(expected) * 1e-15)
          << "asset " << i + 1;
    }
  }
}

// Every point inside the range of means is a whole hedge. The procedure's
// systems are singular there, and the supports' solves left 0.02 of the
// wealth on asset 1 beside 0.98 on asset 2 without the 1e-304 on asset 3
// that cancels what is left: a deviation of 0.00098 shown as 0.001.
TEST(WholeHedges, AreTheFrontiersPointsWhereItsSystemsAreSingular) {
  const MeanVarFrontier f =
      frontierOf({{9999834, -999070, 9999223, 7127832}, {1e-300, 1e-3, 9e+300, 1e+300}, {-1, 1, 1, -1, -1, 1}});
  ASSERT_EQ(f.points, 51);
  EXPECT_EQ(f.frontier(1).deviation, 1e-3);
  EXPECT_EQ(f.frontier(51).deviation, 1e-300);
  for (Int64 k = 2; k <= 50; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(f.frontier(k).deviation, 0);
    double sum = 0;
    for (Int64 i = 1; i <= 4; ++i) {
      EXPECT_GE(f.frontier(k).weights(i), 0);
      sum += f.frontier(k).weights(i);
    }
    EXPECT_NEAR(sum, 1, 1e-15);
  }
  EXPECT_NEAR(f.frontier(11).weights(1), 0.2, 1e-15);
}

// Assets 2 and 3 (deviations 8e+300 and 3e+300, correlated -1) hedge each
// other wholly at 3/11 and 8/11, of mean -78,000, and asset 1 (deviation
// 1e-6) has no covariance with either: at each target the least variance
// holds asset 1 at the share the target asks and the hedge beside it.
// The supports' solves, the hedge's terms of 1e+601 beside asset 1's 1e-12
// below their rounding, left 0.9 of the wealth on asset 3 at the mean
// -70,280: a deviation of 2.7e+300.
TEST(WholeHedges, HoldAnAssetBesideAHedgeOfNoCovarianceWithIt) {
  const MeanVarFrontier f = frontierOf({{-800, -78000, -78000}, {1e-6, 8e+300, 3e+300}, {0, 0, -1}});
  ASSERT_EQ(f.points, 51);
  for (Int64 k = 2; k <= 50; ++k) {
    SCOPED_TRACE(k);
    const double share = static_cast<double>(k - 1) / 50;  // of asset 1: the target is -78,000 + 1,544 (k - 1)
    EXPECT_NEAR(f.frontier(k).deviation, share * 1e-6, share * 1e-6 * 1e-15);
    const std::vector<double> weights = {share, (1 - share) * 3 / 11, (1 - share) * 8 / 11};
    for (Int64 i = 1; i <= 3; ++i) EXPECT_NEAR(f.frontier(k).weights(i), weights[static_cast<std::size_t>(i - 1)], 1e-15);
  }
}

// Variances 9e+200 and 1e+200 of assets 1 and 4, their covariance
// -3e+200 (the square of it the product of theirs), both of mean 1e+81,
// the highest: 0.25 and 0.75 hold no variance there. The procedure's
// point held them so, and asset 7 (mean -2e+262, no covariance) at 2e-135
// where it holds exactly 0 at that mean; its solve left a variance of
// 8.9e+51 of terms of 1e+200, shown as a deviation of 9.42652107e+25.
TEST(WholeHedges, LeaveNoVarianceToAPointThatHoldsOneAtItsMean) {
  PortfolioData d{{1e+81, 7.2e+78, 1e+11, 1e+81, 1e+81, 7.3e+78, -2e+262},
                  {9e+200, 1e+300, 1e+300, 1e+200, 9e+239, 1e+218, 1e+300},
                  std::vector<double>(21, 0.0)};
  d.pairs[2] = -3e+200;  // assets 1 and 4
  d.spreadAnswer = 2;    // variances
  d.pairAnswer = 2;      // covariances
  const MeanVarFrontier f = frontierOf(d);
  ASSERT_EQ(f.points, 51);
  EXPECT_EQ(f.frontier(51).mean, 1e+81);
  EXPECT_EQ(f.frontier(51).deviation, 0);
  EXPECT_NEAR(f.frontier(51).weights(1), 0.25, 1e-15);
  EXPECT_NEAR(f.frontier(51).weights(4), 0.75, 1e-15);
}

// Variances 1e+300, 1e+300 and 8e+281, correlations -1, -1 and 1: one
// direction of risk. At the mean 50,000 (asset 2's 1e+5 halved, half of
// 1e-300 above) the least variance over all three is 0, at
// 0.5, 0.5 and 9.999999991055728e-29 (by hand: the three linear
// conditions, 500 digits), where the procedure's first system solves: it
// ends there. Rounded, that weight came out below zero, the procedure
// went on without asset 3, and assets 1 and 2 alone, their weights set by
// the mean, showed a deviation of 1e+122.
TEST(WholeHedges, AreThePointOfTheProceduresFirstSolveWhereLongOnly) {
  PortfolioData d{{1e-23, 1e+5, 1e-300}, {1e+300, 1e+300, 8e+281}, {-1, -1, 1}};
  d.spreadAnswer = 2;  // variances
  const MeanVarFrontier f = frontierOf(d);
  ASSERT_EQ(f.points, 51);
  EXPECT_EQ(f.frontier(26).deviation, 0);
  EXPECT_NEAR(f.frontier(26).weights(1), 0.5, 1e-15);
  EXPECT_NEAR(f.frontier(26).weights(2), 0.5, 1e-15);
  EXPECT_NEAR(f.frontier(26).weights(3), 9.999999991055728e-29, 1e-40);
}

}  // namespace

// Means 1e+100, 1e+300, 1e+300 and 1e+259, deviations 8e-300, 1e+46, d and
// 1e+99, correlations -1, -1, 1, 1, -1, -1: one direction of risk. At the
// highest mean only assets 2 and 3 can be held, and of their mixes (of
// correlation 1) asset 3 alone has the least deviation, d. Asset 4 hedges
// asset 3 wholly at d / 1e+99 of the wealth, and assets 1 and 4 hedge asset
// 2 at -1e-53 and 1e-53, the first held short: neither meets the mean
// (each misses it by d 1e+201 and more), and both were taken for portfolios
// of no variance there: 1e+46 showed on asset 2 for d = 3e-4 and 0 for 3.
TEST(WholeHedges, MeetTheHighestMeanOnlyWithItsOwnAssets) {
  for (const double d3 : {3e-4, 3.0}) {
    SCOPED_TRACE(d3);
    const MeanVarFrontier f = frontierOf({{1e+100, 1e+300, 1e+300, 1e+259}, {8e-300, 1e+46, d3, 1e+99}, {-1, -1, 1, 1, -1, -1}});
    ASSERT_EQ(f.points, 51);
    EXPECT_EQ(f.frontier(51).mean, 1e+300);
    EXPECT_NEAR(f.frontier(51).deviation, d3, d3 * 1e-15);
    EXPECT_EQ(f.frontier(51).weights(3), 1);
    EXPECT_EQ(f.frontier(51).weights(1) + f.frontier(51).weights(2) + f.frontier(51).weights(4), 0);
  }
}
