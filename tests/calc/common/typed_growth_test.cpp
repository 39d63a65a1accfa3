// Logarithms of typed growth factors: to a few long double roundings where a
// double's 1 + rate/100 would have lost digits near -100%, and where two
// nearly equal rates leave a ratio close to 1.
// Reference values: tests/oracles/typed_growth.py

#include "calc/common/typed_growth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Within `ulps` long double roundings of the exact value.
void expectClose(long double got, long double exact, long double ulps = 8) {
  // 5.5e-20 is about half of a long double's 1.1e-19 relative unit, so the default of 8 allows a
  // few roundings. The bound scales with the exact value, so an exact 0 would demand an exact 0.
  const long double tolerance = ulps * 5.5e-20L * std::abs(exact);
  EXPECT_LE(std::abs(got - exact), tolerance) << static_cast<double>(got) << " vs " << static_cast<double>(exact);
}

TEST(TypedGrowth, LogOfOnePlusTheTypedRate) {
  struct Case {
    double percent;
    long double log;
  };
  // Near -100% the growth factor is tiny: -99.999999% leaves 1 + rate/100 = 1e-8, whose log is
  // about -18.42. At the other end, 1e-12% gives a log of about 1e-14.
  const Case cases[] = {
      {-99.999999, -18.4206807439523654721L},
      {-99.9999, -13.8155105579642741041L},
      {-99.5, -5.29831736654803667745L},
      {-50, -0.693147180559945309417L},
      {-49.99, -0.692947200557279042687L},
      {0.0000001, 0.000000000999999999500000000333L},
      {7.25, 0.0699923718200349846402L},
      {1000, 2.39789527279837054406L},
      {99999999, 13.8155115479637840544L},
      {1e-12, 0.00000000000000999999999999995L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    expectClose(typedGrowthLog(c.percent), c.log);
  }
  // Zero percent must give exactly zero, which the relative tolerance could not check.
  EXPECT_EQ(typedGrowthLog(0), 0.0L);
}

TEST(TypedGrowth, LogOfTheRatioOfTwoTypedRates) {
  struct Case {
    double b, a;
    long double log;
  };
  // Each case is the log of (1 + b/100)/(1 + a/100). For 5.0000001 over 5 the ratio
  // 1.050000001/1.05 is about 1 + 9.52e-10. Swapping b and a only flips the sign.
  const Case cases[] = {
      {5.0000001, 5, 0.000000000952380951927437642011L},
      {5, 5.0000001, -0.000000000952380951927437642011L},
      {-50, -50.0001, 0.00000200000200000266667067L},
      {-99.999999, -99.999998, -0.693147180559945309417L},
      {1000, 999.99999, 0.00000000909090913223140520912L},
      {3, -99.5, 5.32787616878958108019L},
      {-99.5, 3, -5.32787616878958108019L},
      {12345678, 0.0000001, 11.7236545132537370329L},
      {2.4300001, 2.43, 0.000000000976276481023002791729L},
      {-49.999999, -50, 0.0000000199999998000000026667L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.b << " over " << c.a);
    expectClose(typedGrowthLogRatio(c.b, c.a), c.log);
  }
  // Equal rates must give exactly zero.
  EXPECT_EQ(typedGrowthLogRatio(7.25, 7.25), 0.0L);
}

TEST(TypedGrowth, SumsOfTypedDecimalsCancelExactly) {
  struct Case {
    double a, b;
    long double sum;
  };
  // The sum is of the decimals as typed, so 0.1 + 0.2 must be 0.3, not the double sum. Here the
  // tolerance is a single rounding.
  const Case cases[] = {
      {99999999, -99999998.9999999, 0.0000001L},
      {100, -99.9999999999, 0.0000000001L},
      {100, -99.999999, 0.000001L},
      {1e-300, 100, 100.0L},
      {0.1, 0.2, 0.3L},
      {123456789012, -123456789011.99, 0.01L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " + " << c.b);
    expectClose(typedSum(c.a, c.b), c.sum, 1);
  }
  EXPECT_EQ(typedSum(5, -5), 0.0L);
}

}  // namespace
