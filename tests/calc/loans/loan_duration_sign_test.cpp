// The sign of a loan's duration, decided exactly: at the doubles on either
// side of a payment whose duration is 0, where the sums cancel to a few
// units in 10^16; at rates of +-10^-200 a year, where they cancel to 10^-400
// of their terms and only thousands of bits show the sign; and at a
// duration of exactly 0, at a zero rate (exact) and at -90% (1 + i = 1/10,
// whose powers binary intervals enclose but never hit: the sign is left in
// doubt, never taken as + or -).
// Reference values: tests/oracles/loan_repaid_before_last.py

#include "calc/loans/loan_duration_sign.h"

#include <gtest/gtest.h>

namespace {

struct SignCase {
  double amount, rate;
  Int64 perYear, count;
  double payment;
  int sign;  // of the exact duration
};

TEST(LoanDurationSign, IsTheExactDurationsOrLeftInDoubtAtZero) {
  const SignCase cases[] = {
      {1000, 5, 1, 60, 74.7677601243638, 1},
      {1000, 5, 1, 60, 74.76776012436382, -1},
      {0.1, 1e-200, 1, 3, 0.1, 1},
      {0.1, -1e-200, 1, 3, 0.1, -1},
      {0.1, 0, 1, 3, 0.1, 0},
      {1000, -90, 1, 3, 25, 0},
  };
  for (const SignCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.amount << ", " << c.rate << "%, " << c.count << " of " << c.payment);
    const std::optional<int> sign = durationSign({c.amount, c.rate, c.perYear, c.count, c.payment});
    // A doubt only where the duration is 0.
    EXPECT_EQ(sign.value_or(0), c.sign);
  }
}

}  // namespace
