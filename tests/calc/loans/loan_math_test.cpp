// Level-payment loan arithmetic: the sums behind every figure keep their
// digits at ten-digit counts and at rates too small to add to 1; the
// searches report where no solution lies; the whole number of payments a
// year is the nearer one even where the amounts on either side of it differ
// in their sixteenth digit.

#include "calc/loans/loan_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(LoanMath, SumsOfPaymentsKeepTheirDigitsAtEveryCountAndRate) {
  // n payments of 1 at the periodic rate i: their worth, the sum of
  // (1 + i)^-t; what they lose to discounting, n less that; and their
  // time-weighted worth, the sum of t (1 + i)^-t. A ten-digit count at
  // 1e-20 a period, where 1 + i is 1 in doubles; rates near the switch
  // between the shortfall's two forms (n ln(1 + i) near 1e-3); negative
  // rates; a rate of 4.7 x 10^11 a period.
  // Reference values: tests/oracles/loan_payments.py
  struct Case {
    double n;
    long double i;
    long double worth, shortfall, timeWeighted;
  };
  const Case cases[] = {
      {60, 0.011875L, 42.7385801735385329554L, 17.2614198264614670446L, 1153.46014204172696968L},
      {1, 0.5L, 0.666666666666666666667L, 0.333333333333333333333L, 0.666666666666666666667L},
      {360, 0.005L, 166.791614392335294017L, 193.208385607664705983L, 21570.0956741000999434L},
      {9999999999, 1e-20L, 9999999998.50000000007L, 0.499999999933333333334L, 49999999991666666667.3L},
      {9999999999, 2.43e-10L, 3752934845.1450290361L, 6247065153.8549709639L, 11821261398549175283.2L},
      {99999999, 3.652e-7L, 2738225.62979189447453L, 97261773.3702081055255L, 7497882337874.81019823L},
      {12, -0.05L, 17.012356124434195578L, -5.01235612443419557795L, 120.913507128960630954L},
      {1000, 0.1L, 10.0L, 990.0L, 110.0L},
      {30, -0.5L, 2147483646.0L, -2147483616.0L, 62277025794.0L},
      {2, 4.7e11L, 0.00000000000212765957446808510638L, 1.99999999999787234043L,
       0.00000000000212765957447261204165L},
      {100000, -0.0001L, 220364825.161091227027L, -220264825.161091227027L, 19834054629323.3715236L},
      {5, 1.9e-4L, 4.99715126302003415248L, 0.00284873697996584752256L, 14.9895550519841653225L},
      {5, 2.1e-4L, 4.99685154285197496032L, 0.00314845714802503967783L, 14.9884561712783274866L},
      {16450, 0.25806451612903225L, 3.87500000000000012109L, 16446.1249999999999999L, 18.8906250000000010596L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.n << " payments at " << static_cast<double>(c.i));
    const long double d = std::log1p(c.i);
    // Within 1e-17 of each: a hundred units in the last place of a long
    // double, a hundredth of one of a double.
    EXPECT_NEAR(static_cast<double>(annuityFactor(c.n, d) / c.worth - 1), 0, 1e-17);
    EXPECT_NEAR(static_cast<double>(annuityShortfall(c.n, d) / c.shortfall - 1), 0, 1e-17);
    EXPECT_NEAR(static_cast<double>(timeWeightedAnnuity(c.n, d) / c.timeWeighted - 1), 0, 1e-17);
  }
  // No rate: every payment counts in full.
  EXPECT_EQ(annuityFactor(9999999999, 0), 9999999999);
  EXPECT_EQ(annuityShortfall(9999999999, 0), 0);
}

TEST(LoanMath, TheSearchesReportWhereNoSolutionLies) {
  // One payment of 1 repays 2 at -50%, 4 at -75%, never 2^60 above -100%.
  const LoanSolve half = solveLoanRate(levelLoan(2, 1, 1), 1);
  ASSERT_EQ(half.outcome, LoanSearch::Found);
  EXPECT_NEAR(static_cast<double>(half.value), -0.5, 1e-6);
  EXPECT_EQ(solveLoanRate(levelLoan(std::ldexp(1.0, 60), 1, 1), 1).outcome, LoanSearch::None);
  EXPECT_EQ(solveLoanRate(levelLoan(1, 1000, 2), 1).outcome, LoanSearch::Above);

  // 12 payments of 100 at 5% a year are worth less than 1,200 however many a
  // year, and 681.37 at one every two years (m = 0.5).
  EXPECT_EQ(solvePaymentsPerYear(levelLoan(1200, 100, 12), 0.05L).outcome, LoanSearch::None);
  EXPECT_EQ(solvePaymentsPerYear(levelLoan(500, 100, 12), 0.05L).outcome, LoanSearch::Below);
  // At 100% a year 1,200 - 1e-7 needs about 7.8e10 payments a year.
  EXPECT_EQ(solvePaymentsPerYear(levelLoan(1199.9999999, 100, 12), 1).outcome, LoanSearch::Above);
  // At -5% a year they are worth 1,200 at least, and the more the fewer a year.
  EXPECT_EQ(solvePaymentsPerYear(levelLoan(1200, 100, 12), -0.05L).outcome, LoanSearch::None);
  const LoanSolve negative = solvePaymentsPerYear(levelLoan(1300, 100, 12), -0.05L);
  ASSERT_EQ(negative.outcome, LoanSearch::Found);
  EXPECT_NEAR(static_cast<double>(negative.value), 4.130702443291931, 1e-4);
}

TEST(LoanMath, TheWholePaymentsAYearComeFromTheSideOfEachHalf) {
  // Roots worked out by bisection in 80-digit arithmetic.
  // Reference values: tests/oracles/loan_payments_a_year.py
  struct Case {
    double amount, payment, count;
    long double rate;
    double whole;
  };
  const Case cases[] = {
      {16692.89, 5584.27, 3, 0.4242L, 236},  // 236.4937903
      {500, 11.70, 60, 0.1425L, 12},         // 11.99686474
      {1000, 130, 10, 0.1L, 2},              // 1.969007211
      {1000, 200, 10, 0.1L, 1},              // 0.6623212004
      {1300, 100, 12, -0.05L, 4},            // 4.130702443
      {9999999999, 4.7127e21, 2, 2.5046e20L, 531457551},           // 531457550.8
      {9999999999, 10000000000, 1, 0.0004821676L, 4821676},        // 4821676.0
      {91134000000, 5360823530, 17, 0.0004161432L, 34132315},      // 34132314.95
      {500, 5e-8, 9999999999, -1.003e-13L, 5015000},               // 5015000.0
      {1000000, 1, 9999999999, 0.05L, 50000},                      // 50000.0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    const LoanSolve s = wholePaymentsPerYear(levelLoan(c.amount, c.payment, static_cast<Int64>(c.count)), c.rate);
    ASSERT_EQ(s.outcome, LoanSearch::Found);
    EXPECT_EQ(s.value, c.whole);
  }
  EXPECT_EQ(wholePaymentsPerYear(levelLoan(500, 100, 12), 0.05L).outcome, LoanSearch::Below);
  EXPECT_EQ(wholePaymentsPerYear(levelLoan(1199.9999999, 100, 12), 1).outcome, LoanSearch::Above);
}

}  // namespace
