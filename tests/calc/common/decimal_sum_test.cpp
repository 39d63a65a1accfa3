#include "calc/common/decimal_sum.h"

#include <gtest/gtest.h>

namespace {

TEST(DecimalSum, SignOfTheTypedDecimalsSum) {
  // Each term is the decimal typed, not its double: 0.1 + 0.2 - 0.3 is 0,
  // where the doubles leave 5.6e-17.
  EXPECT_EQ(signOfDecimalSum({0.1, 0.2, -0.3}), 0);
  EXPECT_EQ(signOfDecimalSum({0.0007, -796.6247, 796.624}), 0);
  EXPECT_EQ(signOfDecimalSum({509.8891, -509.89, .0009}), 0);
  EXPECT_EQ(signOfDecimalSum({0.1, -99999999, 99999998.9}), 0);
  // One unit of the last digit either way.
  EXPECT_EQ(signOfDecimalSum({0.0006, -796.6247, 796.624}), -1);
  EXPECT_EQ(signOfDecimalSum({0.0008, -796.6247, 796.624}), 1);
  // Digits hundreds of places apart.
  EXPECT_EQ(signOfDecimalSum({1e300, -1e300, 1e-300}), 1);
  EXPECT_EQ(signOfDecimalSum({1e-300, -1e-301, -9e-301}), 0);
  EXPECT_EQ(signOfDecimalSum({4.9e-324, -1.7976931348623157e308}), -1);
  // Seventeen-digit decimals, and none at all.
  EXPECT_EQ(signOfDecimalSum({7.000000000000001, -7}), 1);
  EXPECT_EQ(signOfDecimalSum({}), 0);
  EXPECT_EQ(signOfDecimalSum({0, -0.0}), 0);
}

}  // namespace
