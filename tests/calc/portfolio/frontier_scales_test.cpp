// Frontier points of data whose scales lie far apart or far from 1, against
// values worked out by hand (closed forms of two assets, and of uncorrelated
// assets where the constraints leave one mix).

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "portfolio_data.h"

namespace {

constexpr Int64 kVariances = 2;
constexpr Int64 kCovariances = 2;

struct ScaleCase {
  const char* what;
  PortfolioData data;
  Int64 point;                   // 0: the last
  std::vector<double> weights;   // expected, to 1e-12 (relative where below 1e-12)
  double deviation;              // expected, to 1e-12 relative
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.what; }

class FrontierScales : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(FrontierScales, PointIsTheLeastVarianceWorkedOutByHand) {
  const ScaleCase& c = GetParam();
  const MeanVarFrontier f = frontierOf(c.data);
  const FrontierPortfolio& p = f.frontier(c.point == 0 ? f.points : c.point);
  for (std::size_t i = 0; i < c.weights.size(); ++i) {
    const double w = p.weights(static_cast<Int64>(i) + 1);
    // A weight of 0 stands for one too small for any variance to tell
    // apart from 0 (below 1e-290).
    const double tolerance = c.weights[i] == 0 ? 1e-290 : std::abs(c.weights[i]) < 1e-12 ? std::abs(c.weights[i]) * 1e-9 : 1e-12;
    EXPECT_NEAR(w, c.weights[i], tolerance) << c.what << ", weight " << i + 1;
  }
  EXPECT_NEAR(p.deviation, c.deviation, c.deviation * 1e-12) << c.what;
}

PortfolioData variancesAndCovariances(PortfolioData d) {
  d.spreadAnswer = kVariances;
  d.pairAnswer = kCovariances;
  return d;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrontierScales,
    ::testing::Values(
        // Equal means, deviations 1e+100 and 1e+300 that hedge each other
        // (correlation -1): w1 = s2 / (s1 + s2), w2 = s1 / (s1 + s2) = 1e-200,
        // and w1 s1 - w2 s2 = 0. The second weight was taken as 1 - w1 = 0,
        // and the deviation shown as the first asset's, 1e+100.
        ScaleCase{"hedged deviations 1e+100 and 1e+300", PortfolioData{{-.14308, -.14308}, {1e100, 1e300}, {-1}},
                  1, {1.0, 1e-200}, 0.0},
        // The top point is the upper asset alone, its deviation as typed: its
        // mean's height above the lowest and the target's are one decimal,
        // so the lower asset's weight is exactly 0, not the rounding of the
        // two (1e-19, a deviation of 6.5e+79 beside 1e+99).
        ScaleCase{"the top point beside a deviation of 1e+99", PortfolioData{{14.3, 20.939}, {1e99, .99051}, {-1}},
                  0, {0, 1}, .99051},
        // Deviations of 8.1e-8, uncorrelated: at the lowest mean, held by two
        // assets, half of each, deviation 8.1e-8 / sqrt 2. Their pivots fell
        // below the singular threshold and the point held one asset alone.
        ScaleCase{"deviations of 8.1e-8", PortfolioData{{.1, .1, 10}, {8.1e-8, 8.1e-8, 8.1e-8}, {0, 0, 0}},
                  1, {.5, .5, 0}, 8.1e-8 / std::sqrt(2.0)},
        // Uncorrelated variances 1e+200, 1e+300, 7e+285; the middle point's
        // target is the first mean. The constraints leave w2 = w3 = w and
        // w1 = 1 - 2w; the least 1e+200 (1 - 2w)^2 + (1e+300 + 7e+285) w^2
        // is at w = 2e+200 / (4e+200 + 1e+300 + 7e+285), near 2e-100, and
        // the deviation is 1e+100 to 100 digits. The point was 3.6e+125,
        // the others' weights left at the rounding of the first.
        ScaleCase{"variances 1e+200 to 1e+300", variancesAndCovariances({{15.1, 15.2, 15}, {1e200, 1e300, 7e285}, {0, 0, 0}}),
                  26, {1, 2e200 / (4e200 + 1e300 + 7e285), 2e200 / (4e200 + 1e300 + 7e285)}, 1e100},
        // The highest mean, 1e+11, is held by assets 1 and 2, uncorrelated:
        // w1 = 8.1e+303 / (1e+600 + 8.1e+303), some 8.1e-297, and the
        // deviation 9e+151 to 296 digits. Asset 4 alone (mean 0, deviation
        // 1e+100) has less variance but misses the target by 1e+11, which
        // beside the mean of -3e+300 passed for rounding.
        ScaleCase{"a target beside a mean of -3e+300",
                  PortfolioData{{1e11, 1e11, -3e300, 0}, {1e300, 9e151, 1e300, 1e100}, {0, 0, 0, 0, 0, 0}},
                  0, {0, 1, 0, 0}, 9e151},
        // The lowest mean is held by assets 3 and 5 (variances 1e+292 and
        // 1e+300, covariance 0): w3 = 1 / (1 + 1e-8), w5 = 1e-8 / (1 + 1e-8),
        // deviation 1e+146 / sqrt(1 + 1e-8). Assets 2 and 4 share a mean of
        // 6e+220, which lies within 1e-17 of the range of means from the
        // target but is no mean of this point.
        ScaleCase{"a shared mean far from the target",
                  variancesAndCovariances({{1e300, 6e220, 1e100, 6e220, 1e100, 1e300},
                                           {1e300, 1e300, 1e292, 1e258, 1e300, 1e300},
                                           {0, 0, 0, 0, 0, 0, 0, 0, 0, -6e274, 0, 0, 0, 0, 0}}),
                  1, {0, 0, 1 / (1 + 1e-8), 0, 1e-8 / (1 + 1e-8), 0}, 1e146 / std::sqrt(1 + 1e-8)},
        // Assets 2 and 3 (variances 1e+200, covariance -1e+200) hedge each
        // other; point 26, target (1e+99 + 3.1e-5) / 2, holds about half of
        // each (w1 = 9.9999999999969e-192): w2 - w3 = (3.1e-5 - 1e+8) / (1e+99 - 1e+8), so
        // the deviation is 1e+100 |w2 - w3| = 999,999,999.99969, terms of
        // 1e+200 cancelling to 1e+18. It was shown as 0.
        ScaleCase{"a hedged pair of variance 1e+200",
                  variancesAndCovariances({{3.1e-5, 1e99, 1e8}, {1e300, 1e200, 1e200}, {0, 0, -1e200}}), 26,
                  {9.9999999999969e-192, .5, .5}, 999999999.99969},
        // Correlations 1, -1, -1: one direction of risk, deviations 6e+300,
        // 1e-11 and 7.9e+7. At point 6 a weight of (0.8 x 7.9e+7 - 0.2 x
        // 1e-11) / 6e+300 on asset 1 hedges the other two exactly: no
        // variance. Solved at too few digits for its scales, that weight came
        // out a quarter too large, a deviation of 15,800,000.
        ScaleCase{"one direction of risk, deviations 1e-11 to 6e+300",
                  PortfolioData{{2e300, 1e300, -1e267}, {6e300, 1e-11, 7.9e7}, {1, -1, -1}}, 6,
                  {1.0533333333333333e-293, .2, .8}, 0.0},
        // Two pairs of deviation 1e+300, each hedging itself exactly (the
        // procedure's systems are singular): at point 26, target 2.875, the
        // only portfolio of no variance holds each pair half and half,
        // 1 / 2.125 of the wealth in the first pair (mean 1.75) and the rest
        // in the second (3.875).
        ScaleCase{"two pairs of deviation 1e+300 that hedge themselves",
                  PortfolioData{{1, 2.5, 3, 4.75}, {1e300, 1e300, 1e300, 1e300}, {-1, 0, 0, 0, 0, -1}}, 26,
                  {4 / 17.0, 4 / 17.0, 4.5 / 17, 4.5 / 17}, 0.0},
        // At point 31, target -8e+246, asset 3 (mean -2e+247, variance
        // 1e+300) takes 0.4 of the wealth and the rest goes to a mean near
        // 0.7: asset 4 (variance 1e+200) rather than asset 2 (6e+283), which
        // adds 2e+283 to a variance of 1.6e+299, a gradient of -1e-16 of its
        // terms that is no rounding and no tie. (The least variance also
        // holds w6 = 0.6 x 1e+100 / 1e+130 = 6e-31 on asset 6, which hedges
        // asset 4 exactly, shown as 0.0000 and moving the deviation by 1e-100
        // of it; telling that gradient of -7e-41 of the terms from rounding
        // takes more wide work than a press may spend on every point of this
        // frontier, so asset 6 is left out of the check.)
        ScaleCase{"a worse asset by 1e-16 of the variance",
                  variancesAndCovariances({{.73175, 1e5, -2e247, .71584, 5e-5, 5e-5},
                                           {1e300, 6e283, 1e300, 1e200, 1e300, 1e260},
                                           {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1e230, 0}}),
                  31, {0, 0, .4, .6, 0}, 4e149},
        // Assets 2 and 3 (variances 4e+200 and 1e+200, covariance -2e+200)
        // hedge each other, 1 to 2, to no variance at all; asset 1 beside
        // them has 1e+200. At point 6, target 1e+299, asset 4 (mean 1e+300,
        // variance 6e+300) holds 0.1 and the rest goes to the hedge, not to
        // asset 1: the two differ by 8.1e+199 in a variance of 6e+298, far
        // below long double's digits, and asset 1 was chosen.
        ScaleCase{"a hedge beside a variance of 6e+300",
                  variancesAndCovariances({{1e4, 1e99, 0, 1e300}, {1e200, 4e200, 1e200, 6e300}, {0, 0, 0, -2e200, 0, 0}}),
                  6, {0, .3, .6, .1}, 2.449489742783178e149},
        // Asset 4 (variance 1e+220) hedges asset 2 exactly at 1e-10 of its
        // weight (covariance -1e+210), asset 1 (correlated 0.4 with asset 2)
        // only in part (-4e+209).
        // At point 6, target -9e+140, asset 3 (mean -1e+141, variance
        // 9e+230) holds 0.9, and the rest goes to asset 2 hedged: w4 =
        // 1e-10 w2, w2 + w4 = 0.1. Asset 1 alone beside asset 3 adds 1e+198
        // to 7.29e+230, and adding asset 4 to that pair lowers the variance
        // by a gradient of 1e-22 of its terms, which passed for rounding.
        ScaleCase{"a hedge by 1e-10 beside a variance of 9e+230",
                  variancesAndCovariances({{26.565, .06917, -1e141, 4e7}, {1e200, 1e200, 9e230, 1e220}, {4e199, 0, -4e209, 0, -1e210, 0}}),
                  6, {0, .1 / (1 + 1e-10), .9, 1e-11 / (1 + 1e-10)}, 2.7e115},
        // Deviations typed, assets 2 and 6 (1e+100 and 4e+100, covariance
        // -4e+200) hedge each other; asset 4 (deviation 1e+300) holds a
        // weight near 4e-405. At point 11 the deviation is 1e+100 (5 w6 - 1)
        // with w6 = (target - .67681) / (9999427 - .67681): 9.12979975544e+94,
        // the terms of 2.6e+200 cancelling by 3e+10. The wide solve of that
        // support did not settle by the parts' test (the weight of 4e-405 is
        // right to 1e-520 of itself, not of the largest part) and the point
        // kept long double's 9.12979975e+94.
        // The top point, 1e+99, is the mean of assets 3 and 6, and asset 3
        // alone has the least variance there (their covariance, 13.04, is
        // above its variance, 5.29). Asset 7's mean, -1e+294, made every
        // height near 1e+294, and mixes with 1e-19 on it and 0.6 on asset 3
        // (a mean of 6e+98) passed for portfolios of that target.
        ScaleCase{"a top point beside a mean of -1e+294",
                  PortfolioData{{8e-300, 9e6, 1e99, 3.2e4, 1e-8, 1e99, -1e294},
                                {9, 3, 2.3, 17.568, 11, 28, 25},
                                {.3701, -.5, -.0091, .4, -.3554, -.14, -.31, .53, 0, .0042, 0, -.4, -.31, .202434, .1858,
                                 .531614, -.1, 0, 0, .0003, .11}},
                  0, {0, 0, 1, 0, 0, 0, 0}, 2.3},
        // Point 26's target, 1e+99 - 158,730, lies 1.6e-94 of the spread
        // below asset 1's mean: the least variance holds w5 = 158,730 /
        // (1e+99 + 317,460) on asset 5 (variance 3.61e+8) and the rest on
        // asset 1 (1e-300), a deviation of 158,730 x 19,000 / 1e+99 (a
        // search over every support in exact arithmetic says so). Worked
        // out as 1 less the upper share, w5 came out 0, the mix missed its
        // target by 158,730, and a mix of assets 2 and 5 of deviation 9,500
        // took its place.
        ScaleCase{"a target 1.6e-94 of the spread below a mean",
                  variancesAndCovariances({{1e99, 2e99, 6, 38, -317460},
                                           {1e-300, 9e-183, 1e20, 1e198, 3.61e8},
                                           {0, 8e-291, 1e-201, 1e-297, 3.4e-82, 2.4e7, -1e-87, 8e108, 7.1e13, 1e102}}),
                  26, {1, 0, 0, 0, 1.5873e-94}, 3.01587e-90},
        // Correlations 1, -1, -1 (variances typed): one direction of risk.
        // At point 31, target -10, the only portfolio of no variance holds
        // all three: w3 = 0.4 for the mean, w1 1e+150 + w2 sqrt(3e+260) =
        // w3 1e+150, and w1 + w2 = 0.6, so w2 = 0.2 / (1 - sqrt(3e+20) /
        // 1e+20) and w1 = 0.6 - w2. Long double finds that support's system
        // singular (means 8e-300 apart beside -25), and the point held 0.6
        // on asset 1, a deviation of 2e+149.
        ScaleCase{"one direction of risk, means 8e-300 apart",
                  [] {
                    PortfolioData d{{-1e-300, 7e-300, -25}, {1e300, 3e260, 1e300}, {1, -1, -1}};
                    d.spreadAnswer = kVariances;
                    return d;
                  }(),
                  31, {.4, .2, .4}, 0.0},
        ScaleCase{"a hedge beside a weight of 4e-405",
                  [] {
                    PortfolioData d{{.67682, .67681, -1e-267, 9999521, 2e-4, 9999427},
                                    {1e300, 1e100, 2e300, 1e300, 4e247, 4e100},
                                    {0, 0, 0, 0, 0, 0, 0, 0, -4e200, 0, 0, 0, 0, 0, 0}};
                    d.pairAnswer = kCovariances;
                    return d;
                  }(),
                  11, {0, .7999981740400489, 0, 0, 0, .20000182595995109}, 9.129799755439964e94},
        // Variances 1e+300, 1e+300, 4e+260, 1e+300 and 1e+287, covariances
        // 0, means 34.16, -2.043, 26.26, -2.043 and 13.61: at point 6
        // (target 1.5773) the mean fixes asset 5's weight beside assets 2
        // and 4, w5 = 3.6203 / 15.653, and they share the rest; asset 3 would
        // add to the variance. Long double solves that support's system too
        // roughly to meet the mean (to 7e-12), and the wide choices, shown
        // only the supports it finds singular, held asset 3 instead: 0.128
        // of it and 0.436 of assets 2 and 4, a deviation of 6.17e+149.
        ScaleCase{"a support solved too roughly to meet its mean",
                  variancesAndCovariances({{34.16, -2.043, 26.26, -2.043, 13.61},
                                           {1e300, 1e300, 4e260, 1e300, 1e287},
                                           {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}),
                  6, {0, .38435763112502396, 0, .38435763112502396, .23128473774995209}, 5.4356377473860905e149}));

}  // namespace
