/*
 * Checks the one-based arrays: indices within the bounds read back what was written, indices
 * outside them throw std::out_of_range, and get returns its fallback instead.
 */
#include "window/array1.h"

#include <gtest/gtest.h>

TEST(Array1, IndexesFromOneAndRejectsIndicesOutsideTheBounds) {
  Array1<int, 3> a;
  a(1) = 10;
  a(3) = 30;
  EXPECT_EQ(a(1), 10);
  EXPECT_EQ(a(3), 30);
  EXPECT_THROW(a(0), std::out_of_range);
  EXPECT_THROW(a(4), std::out_of_range);
  EXPECT_EQ(a.get(4, -1), -1);
  EXPECT_EQ(a.get(3, -1), 30);

  Array2<double, 1000, 2> p;
  p(1000, 2) = 1.5;
  EXPECT_EQ(p(1000, 2), 1.5);
  // An element never written reads as zero.
  EXPECT_EQ(p(1, 1), 0.0);
  EXPECT_THROW(p(1001, 1), std::out_of_range);
  EXPECT_THROW(p(1, 3), std::out_of_range);
  EXPECT_FALSE((Array2<double, 1000, 2>::inRange(0, 1)));
}
