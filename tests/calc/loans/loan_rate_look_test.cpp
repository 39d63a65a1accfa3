// The loan-rate search's look at a rate in its bracket: the stop test and
// Newton's next iterate are the exact value's, also where a step lies a
// hair from halfway between two doubles (which a long double quotient
// rounded to the wrong one); a value beyond the long double range takes no
// step; at 0 the forms are the exact rationals, and an exact root is one.
// Reference values: tests/oracles/loan_rate_look.py

#include "calc/loans/loan_rate_look.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Look {
  double amount;
  Int64 count;
  double payment, x, value;
  bool accepted;
  double next;
};
const Look kLooks[] = {
    // The exact step lies 0.500019 of the way between its two doubles.
    {123343359, 100000, 1, -0x1.5f49da01eed18p-12, 1.0638533265131624e+18, false, -0x1.547bdc5a00ff5p-12},
    {123343359, 100000, 1, -0x1.8849f10388730p-14, 294.60610702261664, false, -0x1.8849e9a9f023ap-14},
    {123343359, 100000, 1, -0x1.8849e9a9f023ap-14, 0.00035677659157200579, true, NAN},
    // Beyond the doubles but not the long doubles: a step; beyond both:
    // none.
    {123343359, 100000, 1, -0x1.940ee1a2e8c72p-6, HUGE_VAL, false, -0x1.93e5f4e0d4d28p-6},
    {123343359, 100000, 1, -0x1.0000000000000p-1, HUGE_VAL, false, NAN},
    // At 0: 2 payments of 1 repay 1 beyond the amount, the slope is -3.
    {1, 2, 1, 0x0.0p+0, 1, false, 0x1.5555555555555p-2},
};

TEST(LoanRateLook, StopTestAndStepAreTheExactValues) {
  for (const Look& c : kLooks) {
    SCOPED_TRACE(c.x);
    LoanRateLook look(levelLoan(c.amount, c.payment, c.count));
    EXPECT_EQ(look.at(c.x).value, c.value);  // the double nearest the exact value
    EXPECT_EQ(look.at(c.x).accepted, c.accepted);
    if (std::isnan(c.next)) {
      EXPECT_TRUE(std::isnan(look.at(c.x).next));  // no step
    } else {
      EXPECT_EQ(look.at(c.x).next, c.next);
    }
    EXPECT_FALSE(look.unsettled());
  }
}

TEST(LoanRateLook, TheEquationsInLongDoubleComeNearTheExactValues) {
  // The same equations the look takes in intervals, in long double: within
  // the few units of rounding that (1 + x)^-n gathers over n = 100,000, on
  // the scale of the amount and the payments' worth.
  for (const Look& c : kLooks) {
    if (c.x == 0 || !std::isfinite(c.value)) continue;
    SCOPED_TRACE(c.x);
    const LevelLoanEquations<long double, long double> loan{
        .amount = c.amount, .payment = c.payment, .count = static_cast<long double>(c.count)};
    const long double x = c.x, discount = loan.discount(x), f = loan.value(x, discount);
    EXPECT_NEAR(static_cast<double>(f), c.value, 1e-11 * (std::fabs(c.value) + c.amount));
    if (!std::isnan(c.next)) {
      const long double next = x - f / loan.slope(x, discount);
      EXPECT_NEAR(static_cast<double>(next), c.next, 1e-11 * std::fabs(c.next));
    }
  }
}

TEST(LoanRateLook, AnExactRootIsARoot) {
  // Two payments of 1 repay 2 at 0% exactly; one payment of 1 repays 2 at
  // -50% exactly: the value is exactly 0 there, and taken as a root.
  struct Case {
    double amount;
    Int64 count;
    double x;
  };
  for (const Case& c : {Case{2, 2, 0}, Case{2, 1, -0.5}}) {
    SCOPED_TRACE(c.x);
    LoanRateLook look(levelLoan(c.amount, 1, c.count));
    EXPECT_EQ(look.at(c.x).value, 0);
    EXPECT_TRUE(look.at(c.x).accepted);
    EXPECT_FALSE(look.unsettled());
  }
}

}  // namespace
