// The Spending Wealth computation: each quantity solved against values
// worked out independently (40-digit arithmetic, or the spendings added one
// by one), the refusals in their order, and the inputs that once ran away.
// Reference values: tests/oracles/spending.py

#include "calc/planning/spending_results.h"

#include <cmath>
#include <string>

#include "calc/common/rate_fixer.h"
#include "calc/planning/spending_math.h"
#include "planning_results_fixture.h"

namespace {

constexpr Int64 kHorizon = 0, kWealth = 1, kReturn = 2, kGrowth = 3, kSpending = 4;

// The plan as typed: the solved quantity's box is ignored.
SpendingPlan entries(Int64 choice, double years, double wealth, double ret, double growth, double spending) {
  return {.solved = choice, .years = years, .wealth = wealth, .returnPercent = ret, .growthPercent = growth,
          .spending = spending};
}

// The plan solved; fails the test on a refusal.
SpendingPlan solved(const SpendingPlan& e) { return acceptedOr(solveSpendingPlan(e), e); }

Refusal refusalOf(const SpendingPlan& e) { return refusalOf(solveSpendingPlan(e)); }

struct Solved {
  const char* what;
  Int64 choice;
  double years, wealth, ret, growth, spending;  // the solved one is ignored
  double expected, tolerance;
};

TEST(SpendingResults, SolvesEachQuantityAndKeepsTheOthers) {
  const Solved cases[] = {
      {"prompt examples, wealth", kWealth, 20, 0, 7, 2, 3000, 464316.80747935824, 1e-6},
      {"prompt examples, spending", kSpending, 20, 500000, 7, 2, 0, 3230.5528807864322, 1e-8},
      // 272 whole months.
      {"prompt examples, horizon", kHorizon, 0, 500000, 7, 2, 3000, 22, 0},
      {"equal rates: N spendings", kWealth, 20, 0, 7, 7, 3000, 720000, 1e-7},
      // 166 whole months.
      {"equal rates, horizon", kHorizon, 0, 500000, 7, 7, 3000, 13, 0},
      {"no return, no growth", kHorizon, 0, 100000, 0, 0, 1000, 8, 0},
      {"falling spending", kWealth, 30, 0, 4, -1, 2500, 470979.86836031431, 1e-6},
      {"rates nearly equal: cents kept", kSpending, 10, 1000000, 3, 3.0000001, 0, 8333.3332932173680, 1e-8},
      // Less than twelve spendings: 0 years.
      {"horizon under a year", kHorizon, 0, 5000, 7, 2, 3000, 0, 0},
      // A spending is paid when the wealth falls short of its cost by less
      // than half a cent: the 72nd spending is $0.047 short (71 months), the
      // 48th only $0.0029 (48 months; the 49th is $82,578,230.40 short).
      {"72nd spending short by cents", kHorizon, 0, 6594536161, 1, -2, 99999999, 5, 0},
      {"48th spending short by less than half a cent", kHorizon, 0, 4377262535, 7, 2, 99999999, 4, 0},
      {"one year accepted", kWealth, 1, 0, 0, 0, 100, 1200, 0},
  };
  for (const Solved& c : cases) {
    SCOPED_TRACE(c.what);
    const SpendingPlan e = entries(c.choice, c.years, c.wealth, c.ret, c.growth, c.spending);
    expectSolvedFrom(solveSpendingPlan(e), e, c.expected, c.tolerance);
  }
}

TEST(SpendingResults, UsesTheTypedHorizonInWholeYears) {
  // 20.9 is refused as not whole, but a horizon the box holds beyond the
  // range of counts is used as typed (the results show the years typed):
  // the perpetuity.
  EXPECT_EQ(refusalOf(entries(1, 20.9, 0, 7, 2, 3000)).message,
            "Please choose an integer (whole) number for the horizon.");
  const SpendingPlan p = solved(entries(4, 1e300, 1000000, 7, 2, 0));
  EXPECT_EQ(p.years, 1e300);
  EXPECT_NEAR(p.spending, 1000000 * (1 - std::pow(1.02 / 1.07, 1.0 / 12)), 1e-6);
  EXPECT_EQ(solved(entries(1, 20, 0, 7, 2, 3000)).years, 20);
}

TEST(SpendingResults, AWealthThatPaysWholeYearsKeepsThem) {
  // The wealth solved for a horizon, solved back into a horizon: the month
  // count is a whole number of years up to rounding and keeps its last month.
  // Except where every later spending together costs less than half a cent
  // today: 0.07 a month at 12% and -3% over 50 years leaves $0.0044 of
  // spendings after the 600th, which the wealth then pays for ever.
  const double rates[][2] = {{7, 2}, {2, 7}, {5, 5}, {0, 3}, {3, 0}, {-10, 4}, {12, -3}};
  for (const double years : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0}) {
    for (const auto& rg : rates) {
      for (const double spending : {3000.0, 1234.56, 0.07}) {
        SCOPED_TRACE(testing::Message() << years << " years, " << rg[0] << "% return, " << rg[1] << "% growth, "
                                        << spending);
        SpendingPlan p = solved(entries(kWealth, years, 0, rg[0], rg[1], spending));
        p.solved = kHorizon;
        const Outcome<SpendingPlan> back = solveSpendingPlan(p);
        if (years == 50 && rg[0] == 12 && spending == 0.07) {
          ASSERT_TRUE(back.refused());
          EXPECT_EQ(back.refusal().message, "This wealth lasts more than 9,999,999,999 years.");
          continue;
        }
        ASSERT_FALSE(back.refused()) << back.refusal().message;
        EXPECT_EQ(back.result().years, years);
      }
    }
  }
  // Without return or growth a wealth of 12 k spendings lasts k years, and
  // a cent less lasts k - 1. Amounts in cents, typed as decimals.
  for (const Int64 cents : {10, 70, 123456, 300000}) {
    for (Int64 k = 1; k <= 40; ++k) {
      SCOPED_TRACE(testing::Message() << cents << " cents, " << k << " years");
      const double spending = static_cast<double>(cents) / 100;
      EXPECT_EQ(solved(entries(kHorizon, 0, static_cast<double>(12 * k * cents) / 100, 0, 0, spending)).years,
                static_cast<double>(k));
      EXPECT_EQ(solved(entries(kHorizon, 0, static_cast<double>(12 * k * cents - 1) / 100, 0, 0, spending)).years,
                static_cast<double>(k - 1));
    }
  }
}

TEST(SpendingResults, SolvedRatesAreRootsWithinTheStopTolerance) {
  struct Rate {
    const char* what;
    Int64 choice;
    double years, wealth, ret, growth, spending;
    double root;  // the exact root (40-digit bisection)
  };
  const Rate cases[] = {
      {"prompt examples, return", kReturn, 20, 500000, 0, 2, 3000, 6.07482507449481},
      {"prompt examples, growth", kGrowth, 20, 500000, 7, 0, 3000, 2.88963467378104},
      // The plain iteration's first step lands at a monthly return of -133%.
      {"return near -100%", kReturn, 1, 100000, 0, 0, 1000, -97.1996397661706},
      {"steep growth", kGrowth, 1, 100000, 0, 0, 1000, 3470.96914861033},
      {"growth near -100%", kGrowth, 1, 1500, 5, 0, 1000, -99.9998024150524},
  };
  for (const Rate& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome<SpendingPlan> o = solveSpendingPlan(entries(c.choice, c.years, c.wealth, c.ret, c.growth, c.spending));
    ASSERT_FALSE(o.refused()) << o.refusal().message;
    const double rate = c.choice == kReturn ? o.result().returnPercent : o.result().growthPercent;
    EXPECT_GT(rate, -100);
    const long double needed = wealthNeeded(c.spending, c.choice == kReturn ? rate : c.ret,
                                            c.choice == kGrowth ? rate : c.growth, 12 * c.years);
    EXPECT_LE(std::abs(needed - c.wealth), 0.0001L * c.wealth);
    EXPECT_NEAR(rate, c.root, 0.01 * std::max(1.0, std::abs(c.root)));
  }
  // The calculator's own Newton steps from the growth rate, each about
  // doubling the last move over 343,987,586 years: the iterate where the
  // stop test holds, worked in exact arithmetic (tests/oracles/audit_planning.py's
  // newton), is 14,947,037.1169654%, shown 14,947,037.12%. Estimates held as
  // doubles near the start kept 7 digits of their first moves and stopped
  // at 14,947,037.1149%.
  EXPECT_NEAR(solved(entries(kReturn, 343987586, 1.89, 0, 1678.1, 1)).returnPercent, 14947037.1169654, 1e-4);
  // The worked figures as shown: 6.07% and 2.89%.
  EXPECT_NEAR(solved(entries(kReturn, 20, 500000, 0, 2, 3000)).returnPercent, 6.07, 0.005);
  EXPECT_NEAR(solved(entries(kGrowth, 20, 500000, 7, 0, 3000)).growthPercent, 2.89, 0.005);
}

TEST(SpendingFactor, ClosedFormsMatchTheSumsTermByTerm) {
  const double rates[][2] = {{0.005, 0.002}, {0.002, 0.005}, {0.003, 0.003}, {0, 0}, {-0.3, 0.1},
                             {0.01, 0.01 + 1e-13}};
  for (const auto& rg : rates) {
    for (double n : {1.0, 2.0, 12.0, 480.0}) {
      const long double q = (1.0L + rg[1]) / (1.0L + rg[0]);
      long double a = 0, slope = 0;
      for (long double k = 0; k < n; k += 1) {
        a += std::pow(q, k);
        if (k >= 1) slope += k * std::pow(q, k - 1);
      }
      SCOPED_TRACE(std::to_string(rg[0]) + " " + std::to_string(rg[1]) + " " + std::to_string(n));
      const long double x = std::log1p(static_cast<long double>(rg[1])) - std::log1p(static_cast<long double>(rg[0]));
      EXPECT_LE(std::abs(spendingFactor(x, n) / a - 1), 1e-15L);
      EXPECT_LE(std::abs(spendingFactorSlope(x, n) - slope), 1e-12L * slope + 1e-300L);
    }
  }
  EXPECT_EQ(spendingFactor(logRatioOfRates(5, 5) / 12, 240), 240);
}

struct Refused {
  Int64 choice;
  double years, wealth, ret, growth, spending;
  Int64 box;
  const char* warning;
};

TEST(SpendingResults, RefusesTheFirstBadBox) {
  const Refused cases[] = {
      {kSpending, -3, 500000, 7, 2, 0, 1, "The planning horizon cannot be negative!"},
      {kSpending, 0.5, 500000, 7, 2, 0, 1, "Please plan over a horizon of at least one year."},
      {kSpending, -0.5, 500000, 7, 2, 0, 1, "Please plan over a horizon of at least one year."},
      {kSpending, 2.5, 500000, 7, 2, 0, 1, "Please choose an integer (whole) number for the horizon."},
      {kSpending, 0, 0, 7, 2, 0, 1, "Please plan over a horizon of at least one year."},
      {kSpending, 20, 0, 7, 2, 0, 2, "Please choose a positive value for current wealth."},
      {kSpending, 20, 500000, -100, 2, 0, 3, "Please choose a rate of return larger than -100%."},
      {kSpending, 20, 500000, 7, -100, 0, 4, "Please choose a spending growth rate larger than -100%."},
      {kWealth, 20, 0, 7, 2, 0, 5, "Please choose a positive value for monthly spending."},
      {kWealth, 20, 0, -99.5, -99.5, 3000, -1, ""},
      {kHorizon, -4, 500000, 7, 2, 3000, -1, ""},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.warning);
    const Refusal r = refusalOf(entries(c.choice, c.years, c.wealth, c.ret, c.growth, c.spending));
    EXPECT_EQ(r.box, c.box);
    EXPECT_EQ(r.message, c.warning);
  }
}

TEST(SpendingResults, AnswersEveryGuardedInputWithAResultOrAWarning) {
  const Refused cases[] = {
      // The earnings, 600,000 x 0.565% a month, exceed the 3,000 spent.
      {kHorizon, 0, 600000, 7, 0, 3000, 2, "The earnings on this wealth pay for this spending for ever."},
      {kHorizon, 0, 9999999999, 0, 0, 0.000000001, 2, "This wealth lasts more than 9,999,999,999 years."},
      {kReturn, 20, 2000, 0, 2, 3000, 2, "No rate of return above -100% fits a wealth this small."},
      {kReturn, 20, 3000, 0, 2, 3000, 2, "No rate of return above -100% fits a wealth this small."},
      {kGrowth, 20, 2000, 7, 0, 3000, 2, "No spending growth rate above -100% fits a wealth this small."},
      {kReturn, 1, 9999999999, 0, 0, 0.000000001, 2, "The rate of return needed is too close to -100% to compute."},
      {kGrowth, 1, 1000.000001, 5, 0, 1000, 2, "The spending growth rate needed is too close to -100% to compute."},
      {kWealth, 9999999999, 0, 0, 99999999, 1, 1, "The wealth needed for this horizon is too large to compute."},
      {kSpending, 9999999999, 100, 0, 99999999, 0, 1,
       "The monthly spending for this horizon is too small or too large to compute."},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.warning);
    const Refusal r = refusalOf(entries(c.choice, c.years, c.wealth, c.ret, c.growth, c.spending));
    EXPECT_EQ(r.box, c.box);
    EXPECT_EQ(r.message, c.warning);
  }
  // Very long horizons that still have an answer.
  // A perpetuity growing 2% at 7%: 1,000,000 (1 - q), q = (1.02 / 1.07)^(1/12).
  EXPECT_NEAR(solved(entries(kSpending, 9999999999, 1000000, 7, 2, 0)).spending,
              1000000 * (1 - std::pow(1.02 / 1.07, 1.0 / 12)), 1e-6);
  EXPECT_EQ(refusalOf(entries(kReturn, 9999999999, 1000000, 0, 2, 3000)).message, "");
}

}  // namespace
