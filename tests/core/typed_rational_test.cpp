/*
 * Checks that typedRational turns a double into the exact fraction of the decimal it was typed as,
 * so 2.43 becomes 243/100 rather than its binary value. It also checks that powerOfTen gives exact
 * rationals for exponents of either sign.
 */
#include "core/typed_rational.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(TypedRational, IsTheDecimalTypedExactly) {
  struct Case {
    double typed;
    const char* exact;
  };
  const Case cases[] = {{2.43, "243/100"},     {0.1, "1/10"},           {-7.25, "-29/4"},
                        {99999999, "99999999"}, {0.0000001, "1/10000000"}, {1e22, "10000000000000000000000"},
                        {-0.000001, "-1/1000000"}, {0, "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(typedRational(c.typed), mpq_class(c.exact));
  }
  // Sums of typed decimals cancel as the decimals do.
  EXPECT_EQ(typedRational(0.1) + typedRational(0.2) - typedRational(0.3), 0);
  // Infinity and NaN have no such fraction, and both come out as 0.
  EXPECT_EQ(typedRational(std::numeric_limits<double>::infinity()), 0);
  EXPECT_EQ(typedRational(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(TypedRational, PowersOfTen) {
  EXPECT_EQ(powerOfTen(0), 1);
  EXPECT_EQ(powerOfTen(3), 1000);
  EXPECT_EQ(powerOfTen(-2), mpq_class(1, 100));
}

}  // namespace
