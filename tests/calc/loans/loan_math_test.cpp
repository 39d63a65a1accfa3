// Level-payment loan arithmetic: the duration stays exact on both sides of
// the switch between its series and its closed form and for rates too small
// to add to 1; the searches end in every case.

#include "calc/loans/loan_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Duration in periods as the explicit discounted-time sum, in long double:
// level payments, the last one carrying the residual balance.
double explicitDuration(int n, long double i, long double payment, long double amount) {
  long double value = 0, weighted = 0, v = 1;
  for (int t = 1; t <= n; ++t) {
    v /= 1 + i;
    value += payment * v;
    weighted += t * payment * v;
  }
  const long double residual = amount - value;  // paid, discounted, at n
  return static_cast<double>((weighted + n * residual) / amount);
}

TEST(LoanMath, DurationMatchesTheExplicitSumAcrossItsTwoForms) {
  struct Case {
    int n;
    double i;
  };
  // n ln(1 + i) on both sides of 1e-3, tiny and ordinary rates, negative ones.
  const Case cases[] = {{5, 1.9e-4},  {5, 2.1e-4},   {5, -1.9e-4}, {5, -2.1e-4}, {360, 2.7e-6},
                        {360, 2.9e-6}, {12, 1e-12},   {60, 0.011875}, {1, 0.5},    {2, -0.28},
                        {1000, 0.1},   {30, -0.05}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.n << " payments at " << c.i);
    const double payment = 100;
    const double amount = 0.97 * payment * annuityFactor(c.n, c.i);  // some residual left for the last payment
    const double expected = explicitDuration(c.n, c.i, payment, amount);
    EXPECT_NEAR(loanDurationPeriods(c.n, c.i, payment, amount), expected, 1e-11 * std::abs(expected));
  }
}

TEST(LoanMath, RatesTooSmallToAddToOneKeepTheirEffect) {
  // 1 + 1e-20 is 1 in doubles, yet over 10^10 payments the rate still counts:
  // to first order n - n(n + 1)/2 i.
  EXPECT_NEAR(annuityFactor(1e10, 1e-20), 1e10 - 0.5, 1e-5);
  // A ten-digit count at a zero rate: n - n(n - 1)/2 * (payment / amount).
  const double n = 9999999999;
  EXPECT_DOUBLE_EQ(loanDurationPeriods(n, 0, 1, n), (n + 1) / 2);
  // And at 1e-20 a period: (n + 1)/2 + i (n^2 - 1)/6, to first order.
  EXPECT_NEAR(loanDurationPeriods(n, 1e-20, 1, n), (n + 1) / 2 + 1e-20 * (n * n - 1) / 6, 1e-5);
}

TEST(LoanMath, TheSearchesReportWhereNoSolutionLies) {
  // One payment of 1 repays 2 at -50%, 4 at -75%, never 2^60 above -100%.
  const LoanSolve half = solveLoanRate(2, 1, 1, 1);
  ASSERT_EQ(half.outcome, LoanSearch::Found);
  EXPECT_NEAR(half.value, -0.5, 1e-6);
  EXPECT_EQ(solveLoanRate(std::ldexp(1.0, 60), 1, 1, 1).outcome, LoanSearch::None);
  EXPECT_EQ(solveLoanRate(1, 1000, 2, 1).outcome, LoanSearch::Above);

  // 12 payments of 100 at 5% a year are worth less than 1,200 however many a
  // year, and 681.37 at one every two years (m = 0.5).
  EXPECT_EQ(solvePaymentsPerYear(1200, 100, 12, 0.05).outcome, LoanSearch::None);
  EXPECT_EQ(solvePaymentsPerYear(500, 100, 12, 0.05).outcome, LoanSearch::Below);
  // At 100% a year 1,200 - 1e-7 needs about 7.8e10 payments a year.
  EXPECT_EQ(solvePaymentsPerYear(1199.9999999, 100, 12, 1).outcome, LoanSearch::Above);
  // At -5% a year they are worth 1,200 at least, and the more the fewer a year.
  EXPECT_EQ(solvePaymentsPerYear(1200, 100, 12, -0.05).outcome, LoanSearch::None);
  const LoanSolve negative = solvePaymentsPerYear(1300, 100, 12, -0.05);
  ASSERT_EQ(negative.outcome, LoanSearch::Found);
  EXPECT_NEAR(negative.value, 4.130702443291931, 1e-4);
}

TEST(LoanMath, TheWholePaymentsAYearComeFromTheSideOfEachHalf) {
  // Roots worked out by bisection in 80-digit arithmetic.
  // Reference values: tests/oracles/loan_payments_a_year.py
  struct Case {
    double amount, payment, count, rate;
    double whole;
  };
  const Case cases[] = {
      {16692.89, 5584.27, 3, 0.4242, 236},  // 236.494: 1.6e-3 over-repaid at 236.5
      {500, 11.70, 60, 0.1425, 12},         // 11.9969
      {1000, 130, 10, 0.1, 2},              // 1.969
      {1000, 200, 10, 0.1, 1},              // 0.662
      {1300, 100, 12, -0.05, 4},            // 4.1307
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    const LoanSolve s = wholePaymentsPerYear(c.amount, c.payment, c.count, c.rate);
    ASSERT_EQ(s.outcome, LoanSearch::Found);
    EXPECT_EQ(s.value, c.whole);
  }
  EXPECT_EQ(wholePaymentsPerYear(500, 100, 12, 0.05).outcome, LoanSearch::Below);
  EXPECT_EQ(wholePaymentsPerYear(1199.9999999, 100, 12, 1).outcome, LoanSearch::Above);
}

}  // namespace
