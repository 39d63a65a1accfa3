#include "core/typed_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(TypedValue, GivesBackTheDecimalThatWasTyped) {
  // The double nearest 2.43 lies 1.6e-16 above it; the typed decimal is
  // recovered to the long double's 64 bits.
  const double typed[] = {2.43, 0.1, -7.25, 3652.63, 99999999, 1e-300, 1.7976931348623157e308, 123456.789012};
  for (double x : typed) {
    SCOPED_TRACE(x);
    const long double v = typedValue(x);
    EXPECT_EQ(static_cast<double>(v), x);  // reads back as the box's double
  }
  EXPECT_EQ(typedValue(2.43), 2.43L);
  EXPECT_EQ(typedValue(-0.1), -0.1L);
  EXPECT_EQ(typedValue(3652.63), 3652.63L);
  EXPECT_NE(typedValue(2.43), static_cast<long double>(2.43));
  EXPECT_EQ(typedValue(7), 7.0L);
  EXPECT_EQ(typedValue(0), 0.0L);
  EXPECT_TRUE(std::isinf(typedValue(std::numeric_limits<double>::infinity())));
  EXPECT_TRUE(std::isnan(typedValue(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
