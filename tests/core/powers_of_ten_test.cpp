#include "core/powers_of_ten.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Read in any order from the kept squares, each power is the one worked out
// alone to the last bit, and counts the same work: the budgets that weigh
// wide work make the same choices either way.
TEST(PowersOfTen, TheSameBitsAndWorkAsWorkedOutAlone) {
  for (const int limbs : {1, 2, 9, 12, 48}) {
    SCOPED_TRACE(limbs);
    PowersOfTen tens(limbs);
    for (const int k : {300, 16, 0, 1, 2, 3, 299, 301, 64, 63, 128, 5, 660}) {
      SCOPED_TRACE(k);
      const std::uint64_t start = BigFloat::work();
      const BigFloat alone = BigFloat::powerOfTen(k, limbs);
      const std::uint64_t middle = BigFloat::work();
      const BigFloat kept = tens.power(k);
      const std::uint64_t end = BigFloat::work();
      EXPECT_EQ(kept.limbs(), alone.limbs());
      EXPECT_TRUE((kept - alone).isZero());
      EXPECT_EQ(end - middle, middle - start);
    }
  }
  EXPECT_EQ(PowersOfTen(2).power(22).value(), 1e22L);
}

}  // namespace
