// One period's interest in whole cents against exact fractions: the balance
// times the rate's decimal text over 100 times the payments a year, rounded
// half away from zero. Several cases are ones where the product in binary
// lands on the wrong side of a half cent.
// Reference values: tests/oracles/cent_interest.py

#include "calc/loans/cent_interest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>

namespace {

constexpr Int64 kLimit = 1000000000000000;  // 10^15 cents

TEST(CentInterest, RoundsHalfCentsAwayFromZeroExactly) {
  struct Case {
    double rate;
    Int64 perYear, balance, cents;
  };
  const Case cases[] = {
      {6, 12, 59700, 299},     // 2.985
      {6, 12, 59699, 298},     // 2.98495
      {6, 12, 3900, 20},       // 0.195
      {6, 12, 20700, 104},     // 1.035
      {6, 12, -59700, -299},   // a negative balance
      {-6, 12, 59700, -299},   // a negative rate
      {-6, 12, -59700, 299},   // both
      {-6, 12, 20700, -104},
      {14.25, 12, 50000, 594},     // 5.9375
      {14.25, 12, 154400, 1834},   // 18.335
      {14.25, 12, 255200, 3031},   // 30.305
      {5, 365, 478150, 66},        // 0.655
      {5, 365, 733650, 101},       // 1.005
      {7.5, 4, 1520, 29},          // 0.285
      {7.5, 4, 11600, 218},        // 2.175
      {0, 12, 123456789, 0},
      {6, 12, 0, 0},
      // 17 significant digits a day: within 4.5e-8 to 3.9e-7 of a cent from a half cent.
      {7.123456789012345, 365, 1478250, 288},
      {7.123456789012345, 365, 1416763, 277},
      {7.123456789012345, 365, 1539737, 300},
      // A 90-bit denominator: within 1.3e-18, 6e-17 and 6e-17 of a half cent.
      {12.345678901234567, 9999999999, 8164597572664919, 100798},
      {12.345678901234567, 9999999999, -8164597572664919, -100798},
      {12.345678901234567, 9999999999, 12736804613357562, 157244},
      {12.345678901234567, 9999999999, 3592390531972276, 44351},
      // Rates far from the usual ones.
      {1e-300, 1, kLimit, 0},
      {100, 1, kLimit, kLimit},
      {1e20, 9999999999, 1, 100000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << "% / " << c.perYear << " on " << c.balance);
    const std::optional<Int64> cents = CentInterest::make(c.rate, c.perYear)->on(c.balance, 1LL << 59);
    ASSERT_TRUE(cents.has_value());
    EXPECT_EQ(*cents, c.cents);
  }
}

TEST(CentInterest, InterestBeyondTheLimitIsNotGiven) {
  EXPECT_EQ(CentInterest::make(100, 1)->on(kLimit, kLimit), kLimit);
  EXPECT_FALSE(CentInterest::make(100.0000001, 1)->on(kLimit, kLimit).has_value());
  EXPECT_FALSE(CentInterest::make(-100.0000001, 1)->on(kLimit, kLimit).has_value());
  EXPECT_FALSE(CentInterest::make(1e300, 1)->on(1, kLimit).has_value());
  EXPECT_EQ(CentInterest::make(1e300, 1)->on(0, kLimit), 0);
}

TEST(CentInterest, RefusesARateThatIsNotANumberAndFewerThanOnePaymentAYear) {
  struct Case {
    double rate;
    Int64 perYear;
    bool made;
  };
  const Case cases[] = {
      {std::nan(""), 12, false}, {HUGE_VAL, 12, false},  {-HUGE_VAL, 12, false}, {6, 0, false},
      {6, -1, false},            {6, INT64_MIN, false},  {6, 1, true},           {0, 1, true},
      {-99.99, INT64_MAX, true}, {1e308, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << "% / " << c.perYear);
    EXPECT_EQ(CentInterest::make(c.rate, c.perYear).has_value(), c.made);
  }
}

// Balances and limits up to 2^60 cents, either way.
// Reference values: tests/oracles/cent_interest.py
TEST(CentInterest, TakesBalancesUpTo2To60CentsEitherWayAndNoFurther) {
  constexpr Int64 kMax = Int64{1} << 60;
  const std::optional<CentInterest> onePercent = CentInterest::make(1, 1);
  ASSERT_TRUE(onePercent.has_value());
  EXPECT_EQ(onePercent->on(kMax, kMax), 11529215046068470);    // 11529215046068469.76
  EXPECT_EQ(onePercent->on(-kMax, kMax), -11529215046068470);
  EXPECT_EQ(CentInterest::make(7.5, 4)->on(kMax, kMax), 21617278211378381);  // ...380.8
  EXPECT_EQ(CentInterest::make(6, 12)->on(-kMax, kMax), -5764607523034235);  // ...234.88
  for (const Int64 beyond : {kMax + 1, -kMax - 1, INT64_MAX, INT64_MIN}) {
    SCOPED_TRACE(beyond);
    EXPECT_FALSE(onePercent->on(beyond, kMax).has_value());
    EXPECT_FALSE(CentInterest::make(0, 1)->on(beyond, kMax).has_value());
  }
  // A limit beyond 2^60 counts as 2^60; a negative one lets no interest by.
  EXPECT_EQ(CentInterest::make(100, 1)->on(kMax, INT64_MAX), kMax);
  EXPECT_EQ(CentInterest::make(100, 1)->on(-kMax, INT64_MAX), -kMax);
  EXPECT_FALSE(CentInterest::make(100.0000001, 1)->on(kMax, INT64_MAX).has_value());
  EXPECT_FALSE(CentInterest::make(6, 12)->on(59700, -1).has_value());
  EXPECT_EQ(CentInterest::make(6, 12)->on(0, -1), 0);
}

}  // namespace
