// The Accumulating Wealth computation: each quantity solved against values
// worked out independently (40-digit arithmetic, or the plan added month by
// month), the refusals in their order, and the inputs that once ran away.
// Reference values: tests/oracles/accumulating.py

#include "calc/planning/accumulating_results.h"

#include <cmath>
#include <string>

#include "calc/planning/accumulating_math.h"
#include "planning_results_fixture.h"

namespace {

constexpr Int64 kHorizon = 0, kSaving = 1, kGrowth = 2, kReturn = 3, kWealth = 4;

// The plan as typed: the solved quantity's box is ignored.
SavingPlan entries(Int64 choice, double years, double saving, double growth, double ret, double wealth) {
  return {.solved = choice, .years = years, .saving = saving, .growthPercent = growth, .returnPercent = ret,
          .wealth = wealth};
}

// The plan solved; fails the test on a refusal.
SavingPlan solved(const SavingPlan& e) { return acceptedOr(solveSavingPlan(e), e); }

Refusal refusalOf(const SavingPlan& e) { return refusalOf(solveSavingPlan(e)); }

struct Solved {
  const char* what;
  Int64 choice;
  double years, saving, growth, ret, wealth;  // the solved one is ignored
  double expected, tolerance;
};

TEST(AccumulatingResults, SolvesEachQuantityAndKeepsTheOthers) {
  const Solved cases[] = {
      {"worked example, wealth", kWealth, 50, 100, 5, 7, 0, 1145005.9411265610, 1e-6},
      {"worked example, saving", kSaving, 50, 0, 5, 7, 1000000, 87.335791377301415, 1e-9},
      {"no growth, no return", kWealth, 1, 100, 0, 0, 0, 1200, 0},
      {"equal rates", kWealth, 40, 100, 3, 3, 0, 156577.81401595557, 1e-6},
      {"rates nearly equal: cents kept", kWealth, 25, 100, 5, 5.0000001, 0, 101590.64944042541, 1e-6},
      {"shrinking saving, losses", kWealth, 30, 250, -3, -2, 0, 42277.287642379930, 1e-6},
      {"growth above a negative return", kWealth, 10, 50, 12, -20, 0, 5272.2914707569349, 1e-7},
      // Month counts: the first month whose wealth, with the next deposit
      // made, reaches the target (worked out month by month).
      {"11 months, not a year", kHorizon, 0, 100, 0, 0, 1200, 11.0 / 12, 0},
      {"worked example, horizon", kHorizon, 0, 100, 5, 7, 1000000, 580.0 / 12, 0},
      {"before the peak", kHorizon, 0, 100, -5, -5, 3000, 34.0 / 12, 0},
      {"at the peak", kHorizon, 0, 100, -5, -5, 8643.35, 233.0 / 12, 0},
      {"one month before it", kHorizon, 0, 100, -5, -5, 8643.28, 232.0 / 12, 0},
      // Shrinking deposits without a return creep up to about 1,781.72;
      // a target counts as reached once the wealth is less than half a
      // cent short of it (short by $0.0049926 after 196 months, $0.0049827
      // after 266), also when the limit itself lies that little below it.
      {"toward a limit", kHorizon, 0, 100, -50, 0, 1781.7, 196.0 / 12, 0},
      {"within half a cent of the limit", kHorizon, 0, 100, -50, 0, 1781.72, 266.0 / 12, 0},
      {"within half a cent of the peak", kHorizon, 0, 100, -5, -5, 8643.36, 233.0 / 12, 0},
      // $0.00035 short after 85 months.
      {"short by less than half a cent", kHorizon, 0, 3333333, -3, 25, 648563044, 85.0 / 12, 0},
      {"losses, flat saving", kHorizon, 0, 100, 0, -5, 5000, 56.0 / 12, 0},
      {"target not above the saving", kHorizon, 0, 100, 5, 7, 100, 0, 0},
  };
  for (const Solved& c : cases) {
    SCOPED_TRACE(c.what);
    const SavingPlan e = entries(c.choice, c.years, c.saving, c.growth, c.ret, c.wealth);
    expectSolvedFrom(solveSavingPlan(e), e, c.expected, c.tolerance);
  }
}

TEST(AccumulatingResults, SolvedRatesAreRootsWithinTheStopTolerance) {
  struct Rate {
    const char* what;
    Int64 choice;
    double years, saving, growth, ret, wealth;
    double partIterate;  // the rate the plain Newton iteration stops at, where it settles
  };
  const Rate cases[] = {
      {"worked example, growth", kGrowth, 50, 100, 0, 7, 1000000, 4.307671043013417},
      {"worked example, return", kReturn, 50, 100, 5, 0, 1000000, 6.4918485134839},
      // The first step, to a monthly 1.377%, is kept: 14.76%, not 14.79%.
      {"first step far from the start", kReturn, 5, 100, 2, 0, 9068, 14.75886246064011},
      {"seven steps to the stop", kGrowth, 40, 10, 0, 6, 181440.89, 12.035474801918689},
      {"growth toward -100%", kGrowth, 1, 1000, 0, 0, 2000, NAN},
      {"negative return", kReturn, 20, 100, 3, 0, 20000, NAN},
      {"long horizon", kReturn, 99999, 100, 0, 0, 1000000, NAN},
  };
  for (const Rate& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome<SavingPlan> o = solveSavingPlan(entries(c.choice, c.years, c.saving, c.growth, c.ret, c.wealth));
    ASSERT_FALSE(o.refused()) << o.refusal().message;
    const double rate = c.choice == kGrowth ? o.result().growthPercent : o.result().returnPercent;
    EXPECT_GT(rate, -100);
    if (!std::isnan(c.partIterate)) {
      EXPECT_NEAR(rate, c.partIterate, 1e-9);
    }
    const long double v = savedWealth(c.saving, c.choice == kGrowth ? rate : c.growth,
                                      c.choice == kReturn ? rate : c.ret, 12 * c.years);
    EXPECT_LE(std::abs(v - c.wealth), 0.001L * c.wealth) << static_cast<double>(v);
  }
}

TEST(AccumulatingResults, SettlesAStepByStepDescentFromTheTopOfTheRange) {
  // Over 1.2e11 months the wealth is as steep as (1 + g)^N: Newton's steps
  // from above lower its logarithm by about one each, some 600 steps. The
  // rates within the stop tolerance, worked out in 60-digit arithmetic, lie
  // between 1.94604e-7% and 1.94623e-7% a year.
  const double growth = solved(entries(kGrowth, 9999999999, 100, 0, -99.99999, 9999999999)).growthPercent;
  EXPECT_GE(growth, 1.9460416770e-7);
  EXPECT_LE(growth, 1.9462336770e-7);
}

TEST(AccumulationFactor, ClosedFormsMatchTheSumsTermByTerm) {
  const double rates[][2] = {{0.005, 0.004}, {0.004, 0.005}, {-0.01, 0.02}, {0.003, 0.003}, {0, 0}, {-0.2, -0.3},
                             {0.01, 0.01 + 1e-13}};
  for (const auto& rg : rates) {
    for (double n : {1.0, 2.0, 12.0, 360.0}) {
      const long double r = rg[0], g = rg[1];
      long double f = 0, dr = 0, dg = 0;
      for (long double k = 1; k <= n; k += 1) {
        f += std::pow(1 + r, k) * std::pow(1 + g, n - k);
        dr += k * std::pow(1 + r, k - 1) * std::pow(1 + g, n - k);
        if (k < n) dg += (n - k) * std::pow(1 + r, k) * std::pow(1 + g, n - k - 1);
      }
      SCOPED_TRACE(std::to_string(rg[0]) + " " + std::to_string(rg[1]) + " " + std::to_string(n));
      const PlanRates p = withMonthlyReturn(withMonthlyGrowth({}, std::log1p(g)), std::log1p(r));
      EXPECT_LE(std::abs(std::exp(logAccumulationFactor(p, n)) / f - 1), 1e-15L);
      EXPECT_LE(std::abs(accumulationSlopeInReturn(p, n) / dr - 1), 1e-12L);
      EXPECT_LE(std::abs(accumulationSlopeInGrowth(p, n) - dg), 1e-12L * dg + 1e-300L);
    }
  }
}

struct Refused {
  Int64 choice;
  double years, saving, growth, ret, wealth;
  Int64 box;
  const char* warning;
};

TEST(AccumulatingResults, RefusesTheFirstBadBox) {
  const Refused cases[] = {
      {kWealth, -2, 100, 5, 7, 0, 1, "The planning horizon cannot be negative!"},
      {kWealth, 0.5, 100, 5, 7, 0, 1, "Please plan over a horizon of at least one year."},
      {kWealth, 0, 0, 0, 0, 0, 1, "Please plan over a horizon of at least one year."},
      {kWealth, 10.5, 100, 5, 7, 0, 1, "Please choose an integer (whole) number for the horizon."},
      {kWealth, 50, 0, 5, 7, 0, 2, "You won't accumulate wealth unless your savings are positive."},
      {kWealth, 50, 100, -100, 7, 0, 3, "Please choose a growth rate larger than -100%."},
      {kWealth, 50, 100, 5, -100, 0, 4, "Please choose a rate of return larger than -100%."},
      {kSaving, 50, 0, 5, 7, 0, 5, "Please choose a positive value for wealth at the end of the horizon."},
      // A bad value in the solved box is never looked at.
      {kHorizon, -7, 100, 5, -100, 1000, 4, "Please choose a rate of return larger than -100%."},
      // Accepted: the solved box holds a stale negative value.
      {kWealth, 50, 100, 5, 7, 0, -1, ""},
      {kWealth, NAN, 100, 5, 7, 0, 1, "Please enter a finite number."},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.warning);
    double boxes[5] = {c.years, c.saving, c.growth, c.ret, c.wealth};
    boxes[c.choice] = -3;  // a stale negative value in the solved box
    const Refusal r = refusalOf(entries(c.choice, boxes[0], boxes[1], boxes[2], boxes[3], boxes[4]));
    EXPECT_EQ(r.box, c.box);
    EXPECT_EQ(r.message, c.warning);
  }
  // -99.99 is accepted.
  EXPECT_EQ(refusalOf(entries(kWealth, 1, 100, -99.99, -99.99, 0)).box, -1);
}

TEST(AccumulatingResults, AnswersEveryGuardedInputWithAResultOrAWarning) {
  const Refused cases[] = {
      // Shrinking deposits without a return: the wealth tends to 1,781.71537,
      // which falls short of 1,781.7204 by more than half a cent. At -5% and
      // -5% it peaks at 8,643.3585, more than half a cent below 8,643.37.
      {kHorizon, 0, 100, -50, 0, 1000000, 5, "This wealth is never reached with this saving, growth rate and return."},
      {kHorizon, 0, 100, -50, 0, 1781.7204, 5, "This wealth is never reached with this saving, growth rate and return."},
      {kHorizon, 0, 100, -5, -5, 8643.37, 5, "This wealth is never reached with this saving, growth rate and return."},
      {kHorizon, 0, 100, -50, -50, 1000000, 5, "This wealth is never reached with this saving, growth rate and return."},
      {kHorizon, 0, 0.000000001, 0, 0, 9999999999, 5, "Reaching this wealth would take more than 9,999,999,999 years."},
      {kHorizon, 0, 1, -0.000001, -0.000001, 9999999999, 5,
       "This wealth is never reached with this saving, growth rate and return."},
      {kWealth, 9999999999, 100, 5, 7, 0, 1, "The wealth at the end of this horizon is too small or too large to compute."},
      {kSaving, 9999999999, 0, 5, 7, 1000000, 1,
       "The monthly saving for this horizon is too small or too large to compute."},
      // The wealth of the last deposit alone, 100 x 1.07^10 = 196.72, is more.
      {kGrowth, 10, 100, 0, 7, 150, 5, "No growth rate of saving above -100% gives this wealth."},
      {kGrowth, 9999999999, 100, 0, 7, 1000000, 5, "No growth rate of saving above -100% gives this wealth."},
      {kGrowth, 1, 1000, 0, 0, 1001, 5, "The growth rate of saving needed is too close to -100% to compute."},
      // The start value's wealth is beyond the double range.
      {kReturn, 99999, 100, 5, 0, 1000000, 5, "The rate of return needed is too close to -100% to compute."},
      {kReturn, 9999999999, 1000, 99999999, 0, 1000, 5,
       "The rate of return needed is too close to -100% to compute."},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.warning);
    const Refusal r = refusalOf(entries(c.choice, c.years, c.saving, c.growth, c.ret, c.wealth));
    EXPECT_EQ(r.box, c.box);
    EXPECT_EQ(r.message, c.warning);
  }
}

TEST(AccumulatingResults, ATargetMetExactlyIsReachedThatMonth) {
  // Without growth or return the wealth with the next deposit made is
  // saving x (m + 1) after m months, so a target of k savings is met after
  // k - 1 months. Amounts in cents, typed as decimals.
  for (const Int64 cents : {10000, 70, 1234, 1, 3333, 999999}) {
    for (Int64 k = 1; k <= 240; ++k) {
      SCOPED_TRACE(testing::Message() << cents << " cents x " << k);
      const double years =
          solved(entries(kHorizon, 0, static_cast<double>(cents) / 100, 0, 0, static_cast<double>(k * cents) / 100))
              .years;
      EXPECT_EQ(years, static_cast<double>(k - 1) / 12);
    }
  }
  // With growth and return: the month's own wealth, summed month by month in
  // long double and rounded to a double, is reached that month, and so is a
  // target up to half a cent above it; one more is not.
  const double rates[][2] = {{3, 5}, {4, 0}, {0, 6}, {-5, -5}, {2, 2}};
  for (const auto& gr : rates) {
    for (const Int64 m : {11, 119, 200}) {
      SCOPED_TRACE(testing::Message() << gr[0] << "% growth, " << gr[1] << "% return, " << m << " months");
      const long double next = 100 * std::pow(1 + monthlyRate(gr[0]), static_cast<long double>(m));
      const double target = static_cast<double>(savedWealth(100, gr[0], gr[1], static_cast<long double>(m)) + next);
      EXPECT_EQ(solved(entries(kHorizon, 0, 100, gr[0], gr[1], target)).years, static_cast<double>(m) / 12);
      EXPECT_EQ(solved(entries(kHorizon, 0, 100, gr[0], gr[1], target + 0.0049)).years, static_cast<double>(m) / 12);
      EXPECT_EQ(solved(entries(kHorizon, 0, 100, gr[0], gr[1], target + 0.0051)).years,
                static_cast<double>(m + 1) / 12);
    }
  }
}

TEST(MonthSearch, FindsTheFirstMonthWithoutWalking) {
  // Without growth or return the wealth after m months is 100 (m + 1).
  const MonthCount c = monthsToReach(1.2e12, 100, PlanRates{});
  ASSERT_EQ(c.outcome, MonthCount::Found);
  EXPECT_EQ(c.months, 11999999999);
  EXPECT_EQ(monthsToReach(100.0L * (kMostMonths + 1), 100, PlanRates{}).months, kMostMonths);
  EXPECT_EQ(monthsToReach(100.0L * (kMostMonths + 2), 100, PlanRates{}).outcome, MonthCount::TooLong);
}

}  // namespace
