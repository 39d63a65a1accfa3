// Dated amounts valued at a typed rate, against values worked out exactly
// (in fractions where the dates lie whole years apart) or to 80 digits:
// powers and terms beyond the range of doubles whose sum is not, amounts
// that cancel at one date or at the rate across whole years, close dates at
// tiny rates, rates near -100%; and the sums beyond the range.
// Reference values: tests/oracles/powered_sum.py

#include "calc/common/powered_sum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Case {
  const char* what;
  double rate;
  std::vector<DatedAmount> amounts;
  double when;
  double expected;
};

double valueAt(const Case& c) { return static_cast<double>(DatedValue(c.amounts, c.rate).at(c.when)); }

TEST(DatedValue, EveryValueWithinTheRangeToItsLastDigits) {
  const Case cases[] = {
      {"the issue's kind of power: 2.43% over 29,000 years", 2.43, {{1, 0}}, 29000, 2.4434800324696819711e+302},
      {"one amount today", 10, {{100, 0}}, 0, 1.00e+2},
      {"a past amount grows to today", 10, {{100, -1}}, 0, 1.10e+2},
      {"the power beyond the range, the term not", 10, {{.0001, -7450}}, 0, 2.3741296331186542374e+304},
      {"two terms beyond the range, their difference not", 10, {{1, -7460}, {-1, -7459}}, 0,
       5.5980734865468078880e+307},
      {"amounts that cancel at one date leave the rest", 10, {{1, -9999}, {-1, -9999}, {.5, 0}}, 50,
       5.8695426439847658253e+1},
      {"amounts a year apart that cancel at the rate", 10, {{11, 0}, {-12.1, 1}}, 9999, 0},
      {"a cancelling pair far in the past beside a small amount", 100, {{4, -931}, {-8, -930}, {100, 10}}, 0,
       9.765625e-2},
      {"the same, valued at another date", 100, {{4, -931}, {-8, -930}, {100, 10}}, -22.5, 1.6463612699567981167e-8},
      {"a rate near -100% over a few years", -99.9, {{1, 5}, {-.001, 4}, {2, 0}}, 3, 9.99999000000002e+5},
      {"close dates at a tiny rate", 1e-9, {{99999, 0}, {-99999, .0001}}, 0, 9.9998999999499955001e-11},
      {"close dates, the difference of the typed dates exact", 7.25, {{1000, 9999.9}, {-1000, 9999.8}}, 0,
       -7.5266656573274599379e-304},
      {"a rate near -100% over distant dates", -99.99, {{5e+99, -30}, {-3, -29}}, -31, 5.0000000000000000000e+103},
      {"amounts that cancel exactly at a rate near -100%", -99.99, {{5e+99, -30}, {-5e+95, -29}, {1, 0}}, -31,
       1.0000000000000000000e+124},
      {"the amounts carried to a distant date", 3652.63, {{1, 0}, {1, 1}, {1, 2.5}}, 180, 2.4654993937444599463e+283},
      {"a pair that cancels a year apart, below an amount too far above it", -50,
       {{4, 540}, {1e-99, 741}, {-2062, 0}, {-.08, -7.6}, {-2, 541}}, -44.1, 2.1809695181181697402e+137},
      {"no amount", 10, {{0, 99999}}, 0, 0},
      {"nothing", 10, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Within a unit or two of the double's last place.
    EXPECT_NEAR(valueAt(c), c.expected, 2.5e-16 * std::abs(c.expected));
  }
}

TEST(DatedValue, ValuesBeyondTheRangeAreInfiniteWithTheirSign) {
  const Case cases[] = {
      // 1.1^9999 is about 10^414.
      {"one term", 10, {{1, -9999}}, 0, kInf},
      // 2500 * 22.45^1122 is about 10^1519.
      {"a payment", 2145, {{-2500, 8877}}, 9999, -kInf},
      {"finite terms whose sum is not", 0, {{1e308, 0}, {1e308, 1}}, 0, kInf},
      {"a term beyond the range beside a small one", 10, {{-1, -9999}, {5, 0}}, 0, -kInf},
      {"a date beyond the range", 100, {{3, -1e99}}, 0, kInf},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(valueAt(c), c.expected);
  }
  // Far below the range: nothing, never a number that is not one.
  EXPECT_EQ(valueAt({"far below", 10, {{100, 9999}}, 0, 0}), 0);
  EXPECT_EQ(valueAt({"a date far beyond", 100, {{3, 1e99}}, 0, 0}), 0);
}

}  // namespace
