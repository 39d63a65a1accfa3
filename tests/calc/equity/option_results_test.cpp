#include "calc/equity/option_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/equity/option_price.h"
#include "calc/equity/shown_text.h"
#include "render/number_format.h"
#include "support/last_outcome.h"

namespace {

// Boxes 1..6: stock price, exercise price, days, rate %, deviation %, call price.
struct Boxes {
  double S, K, days, rate, sd, call;
};

// Runs the computation on the boxes.
class OptionResults : public ::testing::Test, protected LastOutcome<OptionValuation> {
 protected:
  void run(Int64 choice, const Boxes& b) {
    take(valueOption({.solve = choice, .stock = b.S, .strike = b.K, .days = b.days, .ratePercent = b.rate,
                      .deviationPercent = b.sd, .callPrice = b.call}));
  }
};

TEST_F(OptionResults, RefusesTheFirstBadBoxInOrder) {
  struct Case {
    Int64 choice;
    Boxes in;
    Int64 box;
    const char* warning;
  };
  const Case cases[] = {
      {kSolveCall, {0, 0, 0, 0, 0, 0}, 1, "The stock's price must be a positive number."},
      {kSolveCall, {100, -5, 30, 5, 20, 0}, 2, "Please choose a positive value for the option's exercise price."},
      {kSolveCall, {100, 100, 0.9, 5, 20, 0}, 3,
       "Please choose a positive value for the number of days until the option expires."},
      {kSolveCall, {100, 100, 30, -100, 20, 0}, 4, "Please choose an interest rate that is larger than -100%."},
      // 1 - 0.1 x 3650 / 365: no factor left to discount the put's exercise price.
      {kSolveCall, {100, 100, 3650, -10, 20, 0}, 4,
       "The interest rate times the years until expiration must be above -100%."},
      {kSolveCall, {100, 100, 4000, -10, 20, 0}, 4,
       "The interest rate times the years until expiration must be above -100%."},
      {kSolveCall, {100, 100, 30, 5, 0, 7}, 5, "Please choose a positive value for the standard deviation."},
      {kSolveDeviation, {100, 100, 30, 5, 0, 0}, 6, "Please choose a positive value for the price of the option."},
      // No standard deviation reaches these prices: the search would not end.
      {kSolveDeviation, {100, 100, 30, 5, 0, 101}, 6,
       "The price of a call option cannot be higher than the stock's price."},
      {kSolveDeviation, {100, 80, 30, 5, 0, 15}, 6,
       "The price of a call option cannot be lower than the stock's price less the exercise price."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    v.call = 7.5;
    v.hedge = 0.25;
    run(c.choice, c.in);
    EXPECT_EQ(check, c.box);
    EXPECT_EQ(warning, c.warning);
    EXPECT_EQ(v.call, 7.5);  // nothing computed
    EXPECT_EQ(v.hedge, 0.25);
  }
  // -99.99 passes the rate test; 30.7 days are 30.
  run(kSolveCall, {100, 100, 30.7, -99.99, 20, 0});
  EXPECT_EQ(check, -1) << warning;
  EXPECT_EQ(v.terms.days, 30);
  // An empty rate box is 0%; the hidden box is neither read nor tested.
  run(kSolveCall, {100, 100, 30, 0, 20, -1});
  EXPECT_EQ(check, -1);
  run(kSolveDeviation, {100, 100, 30, 0, -1, 3});
  EXPECT_EQ(check, -1);
}

TEST_F(OptionResults, ValuesTheCallFromATypedDeviation) {
  run(kSolveCall, {20.75, 20, 47, 7.25, 20.5, 0});
  ASSERT_EQ(check, -1);
  EXPECT_NEAR(v.call, 1.17634311012498, 1e-9);
  EXPECT_NEAR(v.hedge, 0.746697572927757, 1e-9);
  EXPECT_EQ(v.deviationPercent, 20.5);
  EXPECT_EQ(v.terms.stock, 20.75);
  EXPECT_EQ(v.terms.strike, 20);
  EXPECT_EQ(v.terms.ratePercent, 7.25);
}

TEST_F(OptionResults, ImpliedDeviationWithinTheSearchResolution) {
  // Exact implied deviations by a 300-step bisection on the textbook formula.
  struct Case {
    Boxes in;
    double exact;
  };
  const Case cases[] = {
      {{100, 100, 30, 5, 0, 3}, 24.4502741005},
      {{100, 100, 365, 5, 0, 10}, 18.7971649457},
      {{50, 60, 90, 2, 0, 1.5}, 45.2782316918},
      {{100, 80, 200, 3, 0, 25}, 43.1848137795},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exact);
    run(kSolveDeviation, c.in);
    ASSERT_EQ(check, -1) << warning;
    EXPECT_LE(std::abs(v.deviationPercent - c.exact), 0.015625);
    EXPECT_EQ(v.call, c.in.call);  // the typed price, not the last value
    // A multiple of the last step.
    EXPECT_EQ(v.deviationPercent * 64, std::floor(v.deviationPercent * 64));
  }
  // The worked search: twelve stages end on 24.4375 with its hedge ratio.
  run(kSolveDeviation, {100, 100, 30, 5, 0, 3});
  EXPECT_EQ(v.deviationPercent, 24.4375);
  EXPECT_NEAR(v.hedge, 0.537321534640483, 1e-9);
}

TEST_F(OptionResults, PricesAtTheEndsOfTheRangeEndTheSearch) {
  // S - K exactly: the first valuation matches; the hedge ratio is the limit
  // at a zero deviation, not what an earlier calculation left.
  v.hedge = 0.123;
  run(kSolveDeviation, {100, 90, 30, 5, 0, 10});
  ASSERT_EQ(check, -1);
  EXPECT_EQ(v.deviationPercent, 0);
  EXPECT_EQ(v.call, 10);
  EXPECT_EQ(v.hedge, 1);

  // S - K up to the rounding of the typed decimals (1.10 - 1 is
  // 0.10000000000000009, 100 - 99.99999 is 1.0000000003174e-05): the same.
  const Boxes roundedAway[] = {
      {1.10, 1, 30, 5, 0, 0.10},
      {100, 99.99999, 30, 5, 0, 0.00001},
      {0.3, 0.1, 30, 5, 0, 0.2},
      {99999999, 99999998.9, 30, 5, 0, 0.1},
  };
  for (const Boxes& b : roundedAway) {
    SCOPED_TRACE(b.call);
    ASSERT_NE(b.S - b.K, b.call);
    v.hedge = 0.123;
    run(kSolveDeviation, b);
    ASSERT_EQ(check, -1) << warning;
    EXPECT_EQ(v.deviationPercent, 0);
    EXPECT_EQ(v.call, b.call);
    EXPECT_EQ(v.hedge, 1);
  }
  // A price truly below S - K, however little, is still refused.
  const Boxes below[] = {{1.10, 1, 30, 5, 0, 0.0999999}, {100, 99.99999, 30, 5, 0, 0.0000099}};
  for (const Boxes& b : below) {
    SCOPED_TRACE(b.call);
    run(kSolveDeviation, b);
    EXPECT_EQ(check, 6);
    EXPECT_EQ(warning,
              "The price of a call option cannot be lower than the stock's price less the exercise price.");
  }

  // Between S - K and the floor S - K e^(-rt): the search ends on 0 with the
  // hedge ratio of its last positive deviation.
  run(kSolveDeviation, {100, 90, 30, 5, 0, 10.2});
  ASSERT_EQ(check, -1);
  EXPECT_EQ(v.deviationPercent, 0);
  EXPECT_EQ(v.call, 10.2);
  EXPECT_EQ(v.hedge, 1);
  run(kSolveDeviation, {120, 100, 365, 5, 0, 22});
  ASSERT_EQ(check, -1);
  EXPECT_EQ(v.deviationPercent, 0);

  // A price equal to S: the call only nears S as the deviation grows, so no
  // deviation gives it, and it is refused as a price above S is.
  for (const double days : {30.0, 1.0, 99999999.0}) {
    SCOPED_TRACE(days);
    run(kSolveDeviation, {100, 100, days, 5, 0, 100});
    EXPECT_EQ(check, 6);
    EXPECT_EQ(warning, "The price of a call option must be lower than the stock's price.");
  }
  run(kSolveDeviation, {100, 100, 30, 5, 0, 100.01});
  EXPECT_EQ(check, 6);
  EXPECT_EQ(warning, "The price of a call option cannot be higher than the stock's price.");
  // The largest and smallest prices the boxes hold.
  run(kSolveDeviation, {99999999, 0.0000001, 1, 99999999, 0, 99999999});
  EXPECT_EQ(check, 6);
  run(kSolveDeviation, {99999999, 10, 1, 99999999, 0, 99999990});
  EXPECT_EQ(check, -1) << warning;
  run(kSolveDeviation, {0.0000001, 99999999, 99999999, -99.99999, 0, 0.0000001});
  EXPECT_EQ(check, 4);  // the put's factor
  run(kSolveDeviation, {0.0000001, 99999999, 99999999, 0, 0, 0.0000001});
  EXPECT_EQ(check, 6);
  run(kSolveDeviation, {0.000001, 99999999, 99999999, 0, 0, 0.0000001});
  EXPECT_EQ(check, -1) << warning;
}

TEST_F(OptionResults, ExtremeTypedDeviationsStayNumbers) {
  const Boxes cases[] = {
      {100, 100, 99999999, 99999999, 99999999, 0},
      {99999999, 0.0000001, 1, -99.99999, 0.0000001, 0},
      {0.0000001, 99999999, 1, 0, 0.0000001, 0},
  };
  for (const Boxes& b : cases) {
    run(kSolveCall, b);
    ASSERT_EQ(check, -1) << warning;
    EXPECT_TRUE(std::isfinite(v.call) && std::isfinite(v.hedge) && std::isfinite(v.put));
  }
  // Beyond what the boxes hold: infinite rates value the call at S ...
  run(kSolveCall, {1e300, 1e-300, 9e18, 1e300, 1e300, 0});
  ASSERT_EQ(check, -1);
  EXPECT_EQ(v.call, 1e300);
  // ... and S / K of 1e-600, beyond doubles, still prices the call: at a
  // deviation of 1e300% it is S.
  run(kSolveCall, {1e-300, 1e300, 1, 0, 1e300, 0});
  ASSERT_EQ(check, -1) << warning;
  EXPECT_EQ(v.call, 1e-300);
  EXPECT_EQ(v.hedge, 1);
  EXPECT_EQ(v.put, 1e300);
}

TEST_F(OptionResults, ShowsTheExactFiguresAtTheEndsOfWhatTheBoxesTake) {
  // The deviation, hedge ratio, call and put as the results screen writes
  // them: the exact value of each formula for the typed decimals, to 15
  // significant digits, then to the decimals shown or the 9 digits of the
  // exponent form. Reference values: tests/oracles/options.py
  struct Case {
    Int64 choice;
    Boxes in;
    ShownTexts deviation, hedge, call, put;
  };
  const Case cases[] = {
      {2, {100, 100, 365, 5, 20, 0}, {"20.00"}, {"0.637"}, {"$10.45"}, {"$5.69"}},
      {2, {1e+20, 1e+20, 365, 0, 1e-300, 0}, {"0.00"}, {"0.500"}, {"$0.00"}, {"$0.00"}},
      {2, {2e+20, 1e+20, 365, 0, 10, 0}, {"10.00"}, {"1.000"}, {"$1.00000000e+20"}, {"$4,083,179.82"}},
      {2, {8e+56, 206.85, 3650, 72514308, 19, 0}, {"19.00"}, {"1.000"}, {"$8.00000000e+56"}, {"$0.00"}},
      {2, {99999999, 99999999, 99999999, -.00001, 99999999, 0}, {"99,999,999.00"}, {"1.000"}, {"$99,999,999.00"}, {"$102,816,900.35"}},
      {2, {5e+300, 4e+300, 30, 1e+10, 1e-5, 0}, {"0.00"}, {"1.000"}, {"$5.00000000e+300"}, {"$4.86666607e+293"}},
      {2, {1e-300, 1e+300, 1, 0, 1e+300, 0}, {"1.00000000e+300"}, {"1.000"}, {"$0.00"}, {"$1.00000000e+300"}},
      {2, {1.2e+30, 1e+30, 1, -99.9999, 15, 0}, {"15.00"}, {"1.000"}, {"$1.97256520e+29"}, {"$3.77023315e+24"}},
      {2, {7.7e+55, 7.7e+55, 2, -99.9999, .000001, 0}, {"0.00"}, {"0.000"}, {"$0.00"}, {"$4.24241998e+53"}},
      {2, {0.410409, 117.05, 301, 5.87, 26.55, 0}, {"26.55"}, {"0.000"}, {"$0.00"}, {"$111.24"}},
      // At the money, rt = 2e-45 (1e-48% over 203,548 years): S - K e^(-rt)
      // is K (1 - e^(-rt)) = 7.53e+213, below the digits a pair keeps of K'.
      {2, {3.7e+258, 3.7e+258, 74294967, 1e-48, 3e-155, 0}, {"0.00"}, {"1.000"}, {"$7.53127063e+213"}, {"$7.66486990e+168"}},
      {1, {100, 100, 30, 5, 0, 3}, {"24.44"}, {"0.537"}, {"$3.00"}, {"$2.59"}},
      {1, {796.6247, 796.624, 146.5, 0, 0, 0.0007}, {"0.00"}, {"1.000"}, {"$0.00"}, {"$0.00"}},
      {1, {8.0e-155, .0000007, 44, 70702.4, 0, 1.1e-155}, {"6,215.28"}, {"0.148"}, {"$0.00"}, {"$0.00"}},
      {1, {99999999, 50000000, 3650, 5, 0, 60000000}, {"0.00"}, {"1.000"}, {"$60,000,000.00"}, {"$0.00"}},
      {1, {5000, 100, 730, -49.9, 0, 4950.5}, {"274.50"}, {"0.996"}, {"$4,950.50"}, {"$49,950.50"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in.S);
    run(c.choice, c.in);
    ASSERT_EQ(check, -1) << warning;
    EXPECT_TRUE(shownAsOneOf(formatNumber(v.deviationPercent, 2), c.deviation));
    EXPECT_TRUE(shownAsOneOf(formatNumber(v.hedge, 3), c.hedge));
    EXPECT_TRUE(shownAsOneOf(dollarText(v.call), c.call));
    EXPECT_TRUE(shownAsOneOf(dollarText(v.put), c.put));
  }
}

TEST_F(OptionResults, SearchesEndWhereTheExactValuationsLeadThem) {
  // The search replayed with exact valuations: where it ends, and the hedge
  // ratio of its last valuation at a positive deviation (-1: none, the
  // limit at 0 is shown). Reference values: tests/oracles/options.py
  struct Case {
    Boxes in;
    double deviation;
    long double hedge;
  };
  const Case cases[] = {
      {{100, 100, 30, 5, 0, 3}, 24.4375, 0.537321534640482885299L},
      {{100, 90, 30, 5, 0, 10}, 0.0, -1},
      {{100, 90, 30, 5, 0, 10.2}, 0.0, 1.0L},
      {{796.6247, 796.624, 146, 0, 0, 0.0007}, 0.0, -1},
      {{509.89, .0009, 4959604, .0002, 0, 509.8891}, 0.0, -1},
      {{457.49, 457.49, 32, 7e+218, 0, 100}, 0.0, 1.0L},
      {{8.0e-155, .0000007, 44, 70702.4, 0, 1.1e-155}, 6215.28125, 0.147673823151057503733L},
      {{1e-300, 1e+300, 30, 5, 0, 1e-301}, 17900.09375, 0.103416747254984645067L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deviation);
    run(kSolveDeviation, c.in);
    ASSERT_EQ(check, -1) << warning;
    EXPECT_EQ(v.deviationPercent, c.deviation);
    EXPECT_EQ(v.call, c.in.call);
    if (c.hedge >= 0) {
      EXPECT_NEAR(v.hedge, static_cast<double>(c.hedge), 1e-15);
    }
  }
}

}  // namespace
