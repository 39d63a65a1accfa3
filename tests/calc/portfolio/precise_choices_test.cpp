// The wide choices between supports keep within their budget of work,
// however many of them a frontier asks for and whatever precision each
// needs: before a solve starts, at each precision it tries, the rest of the
// budget must hold it. And a support ends them only at a long-only least
// variance, worked out by hand; an asset's gradient is told at the
// precision its own terms ask.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "calc/portfolio/portfolio_data.h"
#include "calc/portfolio/precise_frontier.h"
#include "core/big_float.h"

namespace {

TEST(PreciseChoices, StayWithinTheirBudgetOfWork) {
  // Eight assets of deviations 1e+100 to 4e+300, means -1e-300 to 1e+300
  // and one covariance: the choices need some 1,500 bits, and a solve of
  // eight assets at that precision takes millions of word operations.
  MeanVarEntries e;
  e.assets = 8;
  e.deviations = true;
  e.correlations = false;
  const double means[8] = {1e300, 8e-271, -1e-300, 1e99, 1e-300, 1e-11, 1e-200, 1e2};
  const double deviations[8] = {1e300, 6e100, 4e300, 1e300, 1e100, 1e300, 1e276, 9e257};
  for (Int64 i = 1; i <= 8; ++i) {
    e.means(i) = means[i - 1];
    e.spreads(i) = deviations[i - 1];
  }
  e.pairs(2, 5) = -6e200;
  PreciseFrontier precise(e);
  precise.aimAt(ExactDecimal::typed(5e299));
  const std::uint64_t before = BigFloat::work();
  int choices = 0;
  for (unsigned a = 1; a < 256 && !precise.exhausted(); ++a) {
    for (unsigned b = a + 1; b < 256 && !precise.exhausted(); ++b) {
      precise.compare(a, b, 1e600L);
      ++choices;
    }
  }
  // Some choices are made; the one whose solve the rest cannot hold
  // exhausts the budget before it starts.
  EXPECT_TRUE(precise.exhausted());
  EXPECT_GT(choices, 1);
  EXPECT_LE(BigFloat::work() - before, PreciseFrontier::kChoiceBudget);
}

// Variances from 4e-300 to 1e+198 and covariances from 1e-295 to 1e+159:
// long double finds many supports' systems singular, and each choice
// against the winner solves one of them wide.
MeanVarEntries farApartVariances() {
  MeanVarEntries e;
  e.assets = 8;
  e.deviations = false;
  e.correlations = false;
  const double means[8] = {3156188, 3156187, 7864477, -999848, 603119, 9999933, 9999782, 5594087};
  const double variances[8] = {4e-300, 7e-300, 1e16, 1e10, 9e-260, 1e198, 1e122, 2e-300};
  const double covariances[28] = {0,      7e-293, -1e-295, 0,      -3e-201, 4e-239, 0,      -3e-292, -8e-296, 0,
                                  -9e-202, -1e-241, 0,     -1e11,  2e-123,  -3e106, 3.1e68, -1e-292, 2e-125,  1e103,
                                  -9e64,  1e-295, 1.2e-31, -2e-70, 0,       -2e159, 1e-202, 2e-241};
  int k = 0;
  for (Int64 i = 1; i <= 8; ++i) {
    e.means(i) = means[i - 1];
    e.spreads(i) = variances[i - 1];
    for (Int64 j = i + 1; j <= 8; ++j) e.pairs(i, j) = covariances[k++];
  }
  return e;
}

TEST(PreciseChoices, SolvedAheadTheyChooseAsWithout) {
  // The same run of choices against one support, asked for one by one and
  // after prepare has solved them side by side: the same answers and the
  // same budget left, and the run itself does less of the work.
  const MeanVarEntries e = farApartVariances();
  const ExactDecimal target = ExactDecimal::typed(5000000);
  // Supports of assets 3, 4, 6 and 7 against that of 3 and 6.
  const unsigned against = 0x24;
  std::vector<unsigned> run;
  for (unsigned s = 1; s < 256; ++s) {
    if (s != against && (s & ~0x6Cu) == 0) run.push_back(s);
  }
  const long double absSum = 1e20L;
  struct Outcome {
    std::vector<std::optional<PreciseWeights>> chosen;
    std::uint64_t work = 0;
    bool exhausted = false;
  };
  const auto choose = [&](bool ahead) {
    PreciseFrontier precise(e);
    precise.aimAt(target);
    if (ahead) precise.prepare(run.data(), run.size(), against, absSum);
    Outcome o;
    const std::uint64_t before = BigFloat::work();
    for (const unsigned s : run) o.chosen.push_back(precise.lesser(s, against, absSum));
    o.work = BigFloat::work() - before;
    o.exhausted = precise.exhausted();
    return o;
  };
  const Outcome alone = choose(false), ahead = choose(true);
  ASSERT_FALSE(alone.exhausted);
  EXPECT_FALSE(ahead.exhausted);
  int some = 0;
  for (std::size_t i = 0; i < run.size(); ++i) {
    ASSERT_EQ(alone.chosen[i].has_value(), ahead.chosen[i].has_value()) << "support " << run[i];
    if (!alone.chosen[i]) continue;
    ++some;
    for (Int64 k = 1; k <= 8; ++k) EXPECT_EQ((*alone.chosen[i])(k), (*ahead.chosen[i])(k)) << "support " << run[i];
  }
  EXPECT_GT(some, 0);
  EXPECT_LT(ahead.work, alone.work / 2);
}

// Means 1, 2 and 3, deviations 1, 1 and 10, uncorrelated, at the mean 1.5.
// On assets 1 and 2 alone (0.5 each) asset 3's gradient 0 lies below the
// budget's multiplier 1: a little of it lowers the variance. On assets 2
// and 3 the target takes -0.5 of asset 3. On all three (0.5048, 0.4905,
// 0.0048 by hand, multipliers 1.0095 and -0.0286) nothing outside is left;
// at the mean 2.5 the three hold -0.4667 of asset 1, and nothing outside
// is left either.
TEST(PreciseChoices, MeetTheConditionsOnlyAtALongOnlyLeastVariance) {
  MeanVarEntries e;
  e.assets = 3;
  e.deviations = true;
  e.correlations = true;
  const double means[3] = {1, 2, 3}, deviations[3] = {1, 1, 10};
  for (Int64 i = 1; i <= 3; ++i) {
    e.means(i) = means[i - 1];
    e.spreads(i) = deviations[i - 1];
  }
  PreciseFrontier precise(e);
  precise.aimAt(ExactDecimal::typed(1.5));
  const long double absSum = 1;
  const unsigned rest[] = {0x5};  // assets 1 and 3, not solved yet
  EXPECT_FALSE(precise.meetsConditions(0x3, rest, 1, absSum));
  EXPECT_FALSE(precise.meetsConditions(0x6, rest, 1, absSum));
  EXPECT_TRUE(precise.meetsConditions(0x7, rest, 1, absSum));
  // Once the choice left has its solve at hand, telling costs more than
  // choosing: not asked.
  EXPECT_EQ(precise.compare(0x5, 0x7, absSum), 1);
  EXPECT_FALSE(precise.meetsConditions(0x7, rest, 1, absSum));
  EXPECT_FALSE(precise.exhausted());
  PreciseFrontier higher(e);
  higher.aimAt(ExactDecimal::typed(2.5));
  EXPECT_FALSE(higher.meetsConditions(0x7, rest, 1, absSum));
}

// Variances 1e+198, 4.4e-11, 4e-239 and 1e-300 of means 1e+300, -1e+300,
// 1e+99 and 1e+9 (correlations 0, .4625, -.1692, .835443, -.2, -.1): at the
// mean 0, assets 2 and 3 hold 1e-201 and 1 of the wealth, of variance
// 4e-239, where assets 2 and 4 hold 1e-291 and 1, of variance 1e-300
// (each by hand: asset 2 offsets the other's mean). Asset 4's reduced
// gradient beside assets 2 and 3 is some -8e-239 and their multipliers
// some 1e-124 (asset 2's covariance with asset 3 held at 1): the precision
// the variances ask for does not tell it from rounding, and the frontier
// showed all of the wealth on asset 3.
TEST(PreciseChoices, TellAGradientAtThePrecisionItsTermsAsk) {
  PortfolioData d{{1e+300, -1e+300, 1e+99, 1e+9}, {1e+198, 4.4e-11, 4e-239, 1e-300}, {0, .4625, -.1692, .835443, -.2, -.1}};
  d.spreadAnswer = 2;  // variances
  PreciseFrontier precise(entriesOf(d));
  precise.aimAt(ExactDecimal(0));
  EXPECT_TRUE(precise.lowers(0x6, 3, 4e-239L));
  EXPECT_FALSE(precise.exhausted());
  const MeanVarFrontier f = frontierOf(d);
  ASSERT_EQ(f.points, 51);
  EXPECT_EQ(f.frontier(26).mean, 0);
  EXPECT_NEAR(f.frontier(26).weights(4), 1, 1e-15);
  EXPECT_EQ(f.frontier(26).weights(3), 0);
  EXPECT_NEAR(f.frontier(26).deviation, 1e-150, 1e-165);
}

// Variances 1e+300 (four assets) and 6e+201, covariances 0, means 0.05
// (three of the first four and the last), 1e-38 and -2e-8: between the
// lowest and the highest mean the least variance holds some fraction f of
// the wealth on the last asset, about (1 - f) / 2 on each of the low
// means, and 1.2e-99 f on each of the three high means of 1e+300 (each
// weight its multipliers over its own variance): some 1e-98 of the
// variance less, a gain no figure shows. The support without those three
// is the least variance as shown, though long double finds its system
// singular; told it was not, the wide choices went on through every
// support long double finds singular until their budget ran out, and long
// double's own search showed 0.0667 on each of the three and none on the
// last asset (a deviation of 5.77350408e+149 at point 2, where the least
// is 5.65685595e+149). Points 2 to 5, worked out exactly.
TEST(PreciseChoices, LeaveAGainThatNoFigureShowsUnchosen) {
  PortfolioData d{{.05, 1e-38, .05, .05, -2e-8, .05},
                  {1e+300, 1e+300, 1e+300, 1e+300, 1e+300, 6e+201},
                  std::vector<double>(15, 0.0)};
  d.spreadAnswer = 2;  // variances
  d.pairAnswer = 2;    // covariances
  PreciseFrontier precise(entriesOf(d));
  precise.aimAt(ExactDecimal::typed(.00999998));
  // Asset 1 lowers the variance of assets 2, 5 and 6, by a gain no figure
  // shows: they meet the conditions of the least variance (where choices
  // are left to solve, here that of all six).
  EXPECT_TRUE(precise.lowers(0x32, 0, 3.2e+299L));
  const unsigned rest[] = {0x3f};
  EXPECT_TRUE(precise.meetsConditions(0x32, rest, 1, 3.2e+299L));
  const MeanVarFrontier f = frontierOf(d);
  ASSERT_EQ(f.points, 6);
  const double last[] = {.19999976000007999, .39999972000007999, .59999968000007997, .79999964000007995};
  const double least[] = {5.6568559465482025e+149, 4.2426426670177916e+149, 2.8284293874873807e+149,
                          1.41421610795697e+149};
  for (Int64 k = 2; k <= 5; ++k) {
    SCOPED_TRACE(k);
    const auto at = static_cast<std::size_t>(k - 2);
    EXPECT_EQ(f.frontier(k).weights(1) + f.frontier(k).weights(3) + f.frontier(k).weights(4), 0);
    EXPECT_NEAR(f.frontier(k).weights(6), last[at], 1e-15);
    EXPECT_NEAR(f.frontier(k).deviation / least[at], 1, 1e-12);
  }
}

}  // namespace
