// Reference values: tests/oracles/stock_roots.py

#include "calc/equity/stock_pe_cash_flows.h"

#include <gtest/gtest.h>

namespace {

TEST(PowerSign, ExactForTiesAndPowersOfAHundredMillion) {
  struct Case {
    const char* rho;
    unsigned long n;
    const char* target;
    int sign;
  };
  const Case cases[] = {
      {"2", 10, "1024", 0},
      {"2", 10, "1023", 1},
      {"3/2", 3, "27/8", 0},
      {"1", 99999999, "1", 0},
      // (1.000001)^99999999 = 26879800514286829959328970675752455386311589.74...
      {"1000001/1000000", 99999999, "26879800514286829959328970675752455386311589", 1},
      {"1000001/1000000", 99999999, "26879800514286829959328970675752455386311590", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(powerSign(mpq_class(c.rho), c.n, mpq_class(c.target)), c.sign);
  }
}

// Past the exact powers (n beyond the target's bits) a negative base or
// target has no logarithm: no sign is claimed, and none is searched for ever.
TEST(PowerSign, NothingForANegativeBaseOrTargetPastTheExactPowers) {
  EXPECT_FALSE(powerSign(mpq_class(-3, 2), 99999999, mpq_class(5)));
  EXPECT_FALSE(powerSign(mpq_class(3, 2), 99999999, mpq_class(-5)));
}

// A target of fewer bits than the power that lies within 2^-8192 of it,
// relatively, is past what the logarithms tell (kMostExactBits): nothing,
// not a sign. 1.5^100000 has 58,497 bits before its point; twice that
// integer is decided at once.
TEST(PowerSign, NothingWhereTheLogarithmsCannotTellThePowerFromTheTarget) {
  const unsigned long n = 100000;
  mpz_class three, two;
  mpz_ui_pow_ui(three.get_mpz_t(), 3, n);
  mpz_ui_pow_ui(two.get_mpz_t(), 2, n);
  const mpz_class whole = three / two;  // below 1.5^n by less than 1
  EXPECT_FALSE(powerSign(mpq_class(3, 2), n, mpq_class(whole)));
  EXPECT_EQ(powerSign(mpq_class(3, 2), n, mpq_class(2 * whole)), -1);
}

}  // namespace
