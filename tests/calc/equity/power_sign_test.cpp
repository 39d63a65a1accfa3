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

}  // namespace
