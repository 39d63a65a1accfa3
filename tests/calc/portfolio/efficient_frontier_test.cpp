// Frontier points against long-only least-variance portfolios worked out
// independently: exact rational arithmetic over every support, or the closed
// form for two assets.
// Reference values: tests/oracles/efficient_frontier.py

#include "calc/portfolio/efficient_frontier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/portfolio/asset_data.h"
#include "portfolio_data.h"

namespace {

struct Point {
  Int64 k;
  std::vector<double> row;  // weights, mean, deviation
};

struct FrontierCase {
  const char* what;
  PortfolioData data;
  Int64 points;
  std::vector<Point> expected;
};

class Frontier : public ::testing::Test {
 protected:
  // Reads and traces the data; f holds the frontier.
  void trace(const PortfolioData& d) {
    const Outcome<AssetData> read = readAssetData(entriesOf(d));
    ASSERT_FALSE(read.refused()) << read.refusal().message;
    a = read.result();
    f = MeanVarFrontier{};
    ASSERT_TRUE(traceFrontier(a, f));
  }

  // Column col of point k: weights 1..n, mean n + 1, deviation n + 2.
  double at(Int64 k, Int64 col) const {
    return rowOf(f.frontier(k), a.assets)[static_cast<std::size_t>(col - 1)];
  }

  // Every point is a portfolio that exists: weights at least 0 adding up to
  // 1, whose mean is the point's mean and whose deviation is the point's.
  void expectRealPortfolios() {
    const Int64 n = a.assets;
    for (Int64 k = 1; k <= f.points; ++k) {
      const FrontierPortfolio& p = f.frontier(k);
      double sum = 0, mean = 0, variance = 0;
      for (Int64 i = 1; i <= n; ++i) {
        const double wi = p.weights(i);
        EXPECT_GE(wi, 0.0) << "point " << k;
        sum += wi;
        mean += wi * a.means(i);
        for (Int64 j = 1; j <= n; ++j) variance += a.covariance(i, j).get_d() * wi * p.weights(j);
      }
      EXPECT_NEAR(sum, 1.0, 1e-9) << "point " << k;
      EXPECT_NEAR(mean, p.mean, 1e-9) << "point " << k;
      EXPECT_NEAR(std::sqrt(std::max(0.0, variance)), p.deviation, 1e-6) << "point " << k;
    }
  }

  AssetData a;
  MeanVarFrontier f;
};

TEST_F(Frontier, PointsMatchIndependentSolves) {
  const FrontierCase cases[] = {
      {"two assets",
       {{10, 20}, {15, 30}, {0}},
       51,
       {{1, {1, 0, 10, 15}}, {26, {0.5, 0.5, 15, 16.7705098312}}, {51, {0, 1, 20, 30}}}},
      {"two equal means", {{10, 10}, {15, 30}, {0}}, 1, {{1, {0.8, 0.2, 10, 13.4164078650}}}},
      {"two equal means, covariance 300", {{10, 10}, {15, 30}, {300}, {}, 1, 2}, 1, {{1, {1, 0, 10, 15}}}},
      {"means 0.005 apart", {{10, 10.005}, {15, 30}, {0}}, 1, {{1, {0, 1, 10.005, 30}}}},
      {"three uncorrelated",
       {{5, 10, 15}, {10, 20, 30}, {0, 0, 0}},
       51,
       {{1, {1, 0, 0, 5, 10}},
        {2, {0.96, 0.04, 0, 5.2, 9.6332756630}},
        {26, {4.0 / 13, 5.0 / 13, 4.0 / 13, 10, 12.4034734589}},
        {51, {0, 0, 1, 15, 30}}}},
      {"one common mean", {{8, 8, 8}, {10, 20, 30}, {0.5, 0.2, -0.1}}, 1,
       {{1, {0.9326923077, 0.0192307692, 0.0480769231, 8, 9.9033793766}}}},
      {"one common mean, one asset fixed", {{8, 8, 8}, {10, 12, 30}, {0.9, 0.2, -0.1}}, 1,
       {{1, {0.9545454545, 0, 0.0454545455, 8, 9.9086738861}}}},
      // The procedure stops early at point 1 with the whole weight on asset 2
      // (mean 7); the only portfolio of mean 6 is asset 1 alone.
      {"early stop",
       {{6, 7, 14}, {15, 10, 25}, {0.9, 0, 0.3}},
       51,
       {{1, {1, 0, 0, 6, 15}},
        {2, {0.84, 0.16, 0, 6.16, 14.0573112650}},
        {3, {0.68, 0.32, 0, 6.32, 13.1541628392}},
        {26, {0, 0.5714285714, 0.4285714286, 10, 13.5714285714}},
        {51, {0, 0, 1, 14, 25}}}},
  };
  for (const FrontierCase& c : cases) {
    SCOPED_TRACE(c.what);
    trace(c.data);
    ASSERT_EQ(f.points, c.points);
    const auto n = static_cast<Int64>(c.data.means.size());
    for (const Point& p : c.expected) {
      for (Int64 col = 1; col <= n + 2; ++col) {
        EXPECT_NEAR(at(p.k, col), p.row[col - 1], 1e-9) << "point " << p.k << " column " << col;
      }
    }
    expectRealPortfolios();
  }
}

TEST_F(Frontier, SingularSystemsAreSolvedOverSupports) {
  // Assets 1 and 2 are the same asset: every bordered system is singular.
  trace({{10, 10, 6}, {20, 20, 10}, {1, 0.3, 0.3}});
  ASSERT_EQ(f.points, 51);
  const struct {
    Int64 k;
    double first2, third, mean, sd;
  } expected[] = {{1, 0, 1, 6, 10}, {6, 0.1, 0.9, 6.4, 9.7877474426}, {11, 0.2, 0.8, 6.8, 9.9599196784},
                  {51, 1, 0, 10, 20}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.k);
    EXPECT_NEAR(at(e.k, 1) + at(e.k, 2), e.first2, 1e-9);
    EXPECT_NEAR(at(e.k, 3), e.third, 1e-9);
    EXPECT_NEAR(at(e.k, 4), e.mean, 1e-12);
    EXPECT_NEAR(at(e.k, 5), e.sd, 1e-9);
  }
  expectRealPortfolios();
}

TEST_F(Frontier, PointCountsFollowTheRangeInDouble) {
  struct Case {
    double high;
    std::vector<double> targets;
  };
  const Case cases[] = {
      {10.055, {10, 10.01, 10.02, 10.03, 10.04, 10.055}},
      {10.02, {10, 10.02}},  // the range is just below 0.02
      {10.01, {10.01}},      // just below 0.01: one point, at the larger mean
      {10.1, {10, 10.01, 10.02, 10.03, 10.04, 10.05, 10.06, 10.07, 10.08, 10.1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.high);
    trace({{10, c.high}, {15, 30}, {0}});
    ASSERT_EQ(f.points, static_cast<Int64>(c.targets.size()));
    for (Int64 k = 1; k <= f.points; ++k) EXPECT_NEAR(f.frontier(k).mean, c.targets[k - 1], 1e-12) << k;
    EXPECT_EQ(f.frontier(f.points).mean, c.high);
  }
}

TEST_F(Frontier, FixedAssetsStayFixedWhereTheProcedureEndsLongOnly) {
  // Point 36 (target 1.5): the procedure fixes asset 2, then asset 1 ... and
  // ends on a long-only mix that is not of least variance (0.2853, 0.6412,
  // 0, 0.0734 has less); it is kept.
  trace({{-2, 3, 2, 2}, {20, 10, 20, 5}, {-0.9, -0.3, 0.3, 0.6, 0, 0}});
  const std::vector<double> kept = {0.3, 0.7, 0, 0, 1.5, 3.0659419434};
  for (Int64 col = 1; col <= 6; ++col) EXPECT_NEAR(at(36, col), kept[col - 1], 1e-9) << col;

}

TEST_F(Frontier, TangencyOfAZeroDeviationMix) {
  // Correlation -1: a third in asset 1 and two thirds in asset 2 carry no
  // risk at a mean of 22/3, the steepest line of all.
  trace({{10, 6}, {20, 10}, {-1}});
  PortfolioData d{{10, 6}, {20, 10}, {-1}};
  d.safeReturn = 2;
  const MeanVarFrontier safe = frontierOf(d);
  EXPECT_NEAR(safe.tangency.weights(1), 1.0 / 3, 1e-15);
  EXPECT_NEAR(safe.tangency.weights(2), 2.0 / 3, 1e-15);
  EXPECT_EQ(safe.tangency.deviation, 0);
  EXPECT_NEAR(safe.tangency.mean, 22.0 / 3, 1e-14);
}

}  // namespace

namespace {

// At either end of the range of means only the asset of that mean reaches the
// target: the point is that asset, its deviation as typed, even where the
// other means lie a million away and a solve would leave them weights of
// their last digits.
TEST_F(Frontier, EndsAtASoleAssetAreThatAsset) {
  // Seven uncorrelated assets (covariances 0), one mean a million below the
  // rest: the top point holds asset 5 alone, deviation 7,074,350 as typed
  // (a solve showed 7,074,349.483); the bottom one asset 2.
  PortfolioData d{{-.53129, -999363, .21138, .28405, .88731, -.23359, .28404},
                  {9999729, 9999176, 9999586, 9999391, 7074350, 9999947, 3206962},
                  std::vector<double>(21, 0.0)};
  d.pairAnswer = 2;  // covariances
  trace(d);
  for (Int64 i = 1; i <= 7; ++i) {
    EXPECT_EQ(at(1, i), i == 2 ? 1 : 0) << i;
    EXPECT_EQ(at(f.points, i), i == 5 ? 1 : 0) << i;
  }
  EXPECT_EQ(f.frontier(1).deviation, 9999176);
  EXPECT_EQ(f.frontier(f.points).deviation, 7074350);
  EXPECT_EQ(f.frontier(f.points).mean, .88731);
}

}  // namespace
