/*
 * Tests of the lease results: leaseEntries copies the six box values of a MainWindow into
 * LeaseEntries in box order, and analyzeLease turns such entries into a LeaseAnalysis or a refusal
 * naming a box and a message. The expected annual rates come from Newton's iterates in a reference
 * script, and each rate is also checked as a root of the lease equation. Refusals are checked box
 * by box, for bad values and for non-numbers. A sweep over extreme entries requires each
 * combination to give either a rate above -100% a period or a refusal on box 5.
 */
#include "calc/planning/buy_lease_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/planning/buy_lease_rate.h"
#include "core/rational_rounding.h"
#include "support/fake_host.h"
#include "window/main_window.h"

namespace {

// Boxes 1..6: price, immediate payment, payments a year, payments, payment, residual.
using Lease = LeaseEntries;

TEST(LeaseResults, EntriesAreReadFromTheSixBoxes) {
  FakeHost host;
  MainWindow w{host};
  const double v[] = {25000, 1000, 12, 36, 500, 12500};
  // Boxes are numbered from 1, so box i takes v[i - 1].
  for (Int64 i = 1; i <= 6; ++i) w.gBoxVal(i) = v[i - 1];
  const LeaseEntries e = leaseEntries(w);
  EXPECT_EQ(e.price, 25000);
  EXPECT_EQ(e.immediate, 1000);
  EXPECT_EQ(e.perYear, 12);
  EXPECT_EQ(e.count, 36);
  EXPECT_EQ(e.payment, 500);
  EXPECT_EQ(e.residual, 12500);
}

TEST(LeaseResults, ImplicitRateAYearWithThePeriodWord) {
  struct Case {
    Lease in;
    double rate;  // percent a year: Newton's iterates (tests/oracles/buy_lease.py)
    const char* word;
  };
  // The cases show the period word following payments a year: 12 gives "monthly ", 1 "annual ", 2
  // "semi-annual ", 4 "quarterly " and 3 the empty word.
  const Case cases[] = {
      {{25000, 1000, 12, 36, 500, 12500}, 11.561845847591634, "monthly "},
      {{30000, 2000, 1, 3, 5000, 20000}, 9.154326089349391, "annual "},
      {{25000, 1000, 3, 9, 2000, 12500}, 11.282774624467981, ""},
      {{25000, 0, 12, 36, 400, 10000}, -1.1329470084704705, "monthly "},
      {{20000, 0, 2, 10, 1500, 8000}, 4.0542514890823625, "semi-annual "},
      {{10000, 0, 4, 8, 1500, 0}, 16.95785088295583, "quarterly "},
      // 99,999,999 payments: the start value is already within the tolerance.
      {{25000, 1000, 12, 99999999, 500, 12500}, 25.000006250000062, "monthly "},
      // Payments for ever: 12 x 500 / 24,000 a year, and the count shown as
      // typed.
      {{25000, 1000, 12, 1e300, 500, 12500}, 25, "monthly "},
      // Two rates fit (6.15% and 64.19%): Newton's steps, which pass through
      // negative rates on the way, reach the lower one.
      {{25000, 1000, 12, 36, 2000, -50000}, 6.147303971761622, "monthly "},
      // A negative immediate payment raises the amount financed.
      {{25000, -1000, 12, 36, 500, 12500}, 7.6166058563281623, "monthly "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in.count);
    const Outcome<LeaseAnalysis> o = analyzeLease(c.in);
    ASSERT_FALSE(o.refused()) << o.refusal().message;
    const LeaseAnalysis& a = o.result();
    EXPECT_EQ(a.entries.perYear, c.in.perYear);
    EXPECT_EQ(a.entries.count, c.in.count);
    EXPECT_EQ(a.periodWord, c.word);
    EXPECT_EQ(a.entries.price, c.in.price);
    EXPECT_EQ(a.entries.immediate, c.in.immediate);
    EXPECT_EQ(a.entries.payment, c.in.payment);
    EXPECT_EQ(a.entries.residual, c.in.residual);
    // The rate is a percent a year, so 1e-9 here is a billionth of a percentage point.
    EXPECT_NEAR(a.annualRate, c.rate, 1e-9);
    // Whatever the passes, the rate kept is a root of the lease equation to
    // the tolerance: V(r) within 0.0001 x the amount financed.
    if (c.in.count > 1e4) continue;
    // Percent a year to a rate a period: 11.561845847591634 / 100 / 12 = 0.0096348715..., the
    // periodic rate found in the rate test for 36 payments of 500 and a residual of 12,500.
    const double r = a.annualRate / 100 / c.in.perYear;
    // Amount financed: 25,000 - 1,000 = 24,000 for the first case, or 26,000 when the immediate
    // payment is -1,000.
    const double financed = c.in.price - c.in.immediate;
    // Residual discounted over all periods, then each payment discounted by its own period; this
    // is the same sum the rate test uses as its reference.
    double v = c.in.residual / std::pow(1 + r, c.in.count);
    for (int t = 1; t <= static_cast<int>(c.in.count); ++t) v += c.in.payment / std::pow(1 + r, t);
    EXPECT_LE(std::abs(v - financed), 1e-4 * financed);
  }
}

TEST(LeaseResults, OnePaymentFarBelowThePriceGivesItsRateAboveMinusOneHundredPercent) {
  // 200 / (1 + r) = 10,000: r = -98% a month, shown as 12 x -98 = -1,176% a year.
  const Outcome<LeaseAnalysis> o = analyzeLease({10000, 0, 12, 1, 100, 100});
  ASSERT_FALSE(o.refused()) << o.refusal().message;
  const double rate = o.result().annualRate;
  EXPECT_NEAR(rate, -1176, 0.02);
  // rate / 1200 is rate / 100 / 12: -1176 / 1200 = -0.98, and 200 / (1 - 0.98) = 200 / 0.02 =
  // 10,000.
  EXPECT_LE(std::abs(200 / (1 + rate / 1200) - 10000), 1.0);
}

TEST(LeaseResults, RefusesTheFirstBadBox) {
  struct Case {
    Lease in;
    Int64 box;
    const char* warning;
  };
  // Each case has a single bad box, and the box number asserted is the first one that breaks its
  // rule. The 2.5 and 36.5 case is refused on the price, so the price is checked before the
  // counts.
  const Case cases[] = {
      {{0, 0, 12, 36, 500, 0}, 1, "The car's price must be a positive number."},
      {{-5, 0, 12, 36, 500, 0}, 1, "The car's price must be a positive number."},
      {{0, 0, 2.5, 36.5, 500, 0}, 1, "The car's price must be a positive number."},
      {{25000, 25000, 12, 36, 500, 0}, 2, "The initial lease payment must be smaller than the car's price!"},
      {{25000, 0, 0, 36, 500, 0}, 3, "The number of payments per year must be a positive integer."},
      {{25000, 0, -12, 36, 500, 0}, 3, "The number of payments per year must be a positive integer."},
      {{25000, 0, 2.5, 36, 500, 0}, 3, "The number of payments per year must be a positive integer."},
      {{25000, 0, 12, 0, 500, 0}, 4, "The total number of payments must be a positive integer."},
      {{25000, 0, 12, 36.5, 500, 0}, 4, "The total number of payments must be a positive integer."},
      // No rate above -100% a period makes the payments worth the amount.
      {{10000, 0, 12, 12, 0, 0}, 5, kNoLeaseRate},
      {{10000, 0, 12, 36, -100, -50}, 5, kNoLeaseRate},
      {{10000, 0, 12, 1, 500, -500}, 5, kNoLeaseRate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    const Outcome<LeaseAnalysis> o = analyzeLease(c.in);
    ASSERT_TRUE(o.refused());
    EXPECT_EQ(o.refusal().box, c.box);
    EXPECT_EQ(o.refusal().message, c.warning);
  }
}

TEST(LeaseResults, RefusesEntriesThatAreNotNumbers) {
  const double kInf = std::numeric_limits<double>::infinity();
  const double kNaN = std::numeric_limits<double>::quiet_NaN();
  const Lease good{25000, 1000, 12, 36, 500, 12500};
  // Six boxes times three non-numbers gives 18 analyses, each expected to name the poisoned box.
  for (Int64 box = 1; box <= 6; ++box) {
    for (const double bad : {kInf, -kInf, kNaN}) {
      Lease in = good;
      // The pointers follow box order, so box - 1 picks the field of that box.
      double* fields[] = {&in.price, &in.immediate, &in.perYear, &in.count, &in.payment, &in.residual};
      *fields[box - 1] = bad;
      const Outcome<LeaseAnalysis> o = analyzeLease(in);
      ASSERT_TRUE(o.refused()) << box << " " << bad;
      EXPECT_EQ(o.refusal().box, box) << bad;
      EXPECT_EQ(o.refusal().message, kNotFiniteMessage);
    }
  }
}

TEST(LeaseResults, ExtremeEntriesGiveARateOrARefusal) {
  // Amounts at both ends of the eight-digit range, a tiny one either side of zero, and zero.
  const double amounts[] = {-99999999, -0.0000001, 0, 0.0000001, 99999999};
  Int64 found = 0, refused = 0;
  for (const double price : {0.0000001, 99999999.0}) {
    // An immediate payment of price - 0.0000001 leaves almost nothing financed; -9,999,999 raises
    // the amount financed above the price.
    for (const double immediate : {-9999999.0, 0.0, price - 0.0000001}) {
      for (const double perYear : {1.0, 99999999.0}) {
        for (const double count : {1.0, 2.0, 99999999.0}) {
          for (const double payment : amounts) {
            for (const double residual : amounts) {
              const Outcome<LeaseAnalysis> o = analyzeLease({price, immediate, perYear, count, payment, residual});
              // Only the no-rate refusal on box 5 is allowed here; a refusal on any other box
              // fails the ASSERT that follows.
              if (o.refused() && o.refusal().box == 5) {
                ++refused;
                continue;
              }
              ASSERT_FALSE(o.refused()) << o.refusal().message;
              ++found;
              const double rate = o.result().annualRate;
              ASSERT_TRUE(std::isfinite(rate));
              // The annual percent is turned back into a rate a period, which must stay above -1
              // for the discounting to mean anything.
              const double r = rate / 100 / perYear;
              EXPECT_GT(r, -1);
              // The amount financed by the typed decimals.
              const long double financed = typedSum(price, -immediate);
              // The closed-form worth is used instead of a term-by-term sum, because the count can
              // reach 99,999,999.
              const long double v = leaseWorth({payment, residual, count}, r).value;
              EXPECT_LE(std::abs(v - financed), 1e-4L * financed)
                  << price << " " << immediate << " " << count << " " << payment << " " << residual;
            }
          }
        }
      }
    }
  }
  // The sweep must reach both outcomes, so neither path is left untested.
  EXPECT_GT(found, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
