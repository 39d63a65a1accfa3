#include "core/double_double.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/big_exp.h"

namespace {

// |a - b| relative to |b| as a power of two, b worked wide.
double bitsApart(const DoubleDouble& a, const BigFloat& b) {
  const BigFloat d = BigFloat(a.hi, 3) + BigFloat(a.lo, 3) - b;
  if (d.isZero()) return -1e9;
  return static_cast<double>(d.magnitude() - b.magnitude());
}

// Against the wide functions (checked against 150-digit values): the
// arguments are doubles or the sums of two, over the range the present
// values ask for, near 0 and far from it.
TEST(DoubleDouble, ExpAndLogOfOnePlusAgreeWithTheWideFunctions) {
  const DoubleDouble arguments[] = {{1e-300}, {-2.5e-17, 1e-34}, {0.1, -3e-18}, {-0.34, 1e-20}, {0.36},
                                    {1.0, 1e-17},  {-7.25},           {123.456, 7e-15}, {-649.5, 2e-14},
                                    {649.0},       {1e-9, -4e-26}};
  for (const DoubleDouble& z : arguments) {
    SCOPED_TRACE(z.hi);
    const BigFloat wide = BigFloat(z.hi, 3) + BigFloat(z.lo, 3);
    EXPECT_LE(bitsApart(ddExp(z), bigExp(wide)), -100);
    EXPECT_LE(bitsApart(ddExpm1(z), bigExpm1(wide)), -100);
  }
  for (const double x : {1e-300, -3e-17, 1e-9, 0.005, 0.1, -0.5, -0.99, 1.5, 5.0}) {
    SCOPED_TRACE(x);
    EXPECT_LE(bitsApart(ddLog1p(x), bigLog1p(BigFloat(x, 3), std::log1p(x))), -102);
  }
}

TEST(DoubleDouble, ArithmeticKeepsTheLowPart) {
  // (1 + 2^-30) (1 + 2^-40) = 1 + 2^-30 + 2^-40 + 2^-70: the low part holds
  // what a double loses; 1/3 times 3 comes back within 2^-104.
  const DoubleDouble a(1.0 + 0x1p-30), b(1.0 + 0x1p-40);
  const DoubleDouble p = a * b;
  EXPECT_EQ(p.hi, 1.0 + 0x1p-30 + 0x1p-40);
  EXPECT_EQ(p.lo, 0x1p-70);
  const DoubleDouble third = DoubleDouble(1.0) / DoubleDouble(3.0);
  const DoubleDouble back = third * DoubleDouble(3.0) - DoubleDouble(1.0);
  EXPECT_LE(std::abs(back.value()), 0x1p-104);
  EXPECT_EQ((a - a).value(), 0.0);
}

}  // namespace
