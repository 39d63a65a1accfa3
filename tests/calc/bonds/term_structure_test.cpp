#include "calc/bonds/term_structure_results.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/fake_host.h"
#include "window/main_window.h"

namespace {

struct Inputs {
  double t1, r1, t2, r2;
};

void run(MainWindow& w, const Inputs& in) {
  w.gBoxVal(1) = in.t1;
  w.gBoxVal(2) = in.r1;
  w.gBoxVal(3) = in.t2;
  w.gBoxVal(4) = in.r2;
  TermStructureResults(w);
}

TEST(TermStructure, ImpliedForwardRates) {
  struct Case {
    Inputs in;
    double gap, start, rate;
  };
  // Reference: 100 ((1 + r2)^T2 / (1 + r1)^T1)^(1 / (T2 - T1)) - 100, 40 digits.
  // Reference values: tests/oracles/forward_rate.py
  const Case cases[] = {
      {{1, 4, 2, 5}, 1, 1, 6.00961538461538},
      {{2, 5.25, 3, 4.65}, 1, 2, 3.46024178378592},
      {{3, 6, 1, 5}, 2, 1, 6.5035657797875},  // longer bond first
      {{0.5, 3, 1.5, 4}, 1, 0.5, 4.5036349068197},
      {{2.3, 5, 1.3, 4}, 2.3 - 1.3, 1.3, 6.31438879893273},
      {{10, -20, 30, 3}, 20, 10, 16.8720988944752},  // negative rate
      {{1, 5, 1.001, 6}, 1.001 - 1, 1, 1386247.36115669},  // close maturities, still finite
  };
  for (const Case& c : cases) {
    FakeHost host;
    MainWindow w(host);
    run(w, c.in);
    SCOPED_TRACE(c.rate);
    ASSERT_EQ(w.gCheck, -1) << w.gWarning;
    EXPECT_EQ(w.gMean(1), c.in.t1);
    EXPECT_EQ(w.gMean(4), c.in.r2);
    EXPECT_EQ(w.gMean(5), c.gap);  // the plain difference, as the screen shows it
    EXPECT_EQ(w.gMean(6), c.start);
    EXPECT_NEAR(w.gMean(7), c.rate, 1e-9 * std::max(1.0, c.rate));
  }
}

TEST(TermStructure, RefusesTheFirstBadEntry) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    Inputs in;
    Int64 box;
    const char* warning;
  };
  const Case cases[] = {
      {{0, 5, -1, 4}, 1, "The number of years until maturity cannot be zero."},
      {{-1, 5, 2, 4}, 1, "The number of years until maturity cannot be negative."},
      {{1, -100, 2, 4}, 2, "Please choose an interest rate that is larger than -100%."},
      {{1, 5, 0, 4}, 3, "The number of years until maturity cannot be zero."},
      {{1, 5, -2, 4}, 3, "The number of years until maturity cannot be negative."},
      {{1, 5, 2, -150}, 4, "Please choose an interest rate that is larger than -100%."},
      {{2, 5, 2, 4}, 3, "The two bonds must have different maturities."},
      {{kInf, 5, 2, 4}, 1, "Please enter a finite number."},
      {{1, 5, 2, std::numeric_limits<double>::quiet_NaN()}, 4, "Please enter a finite number."},
      // The literal forward factor overflows here.
      {{1, 5, 1.0000001, 50}, 3, "The two maturities are too close together for these interest rates."},
  };
  for (const Case& c : cases) {
    FakeHost host;
    MainWindow w(host);
    w.gMean(7) = 42;  // an earlier result stays
    run(w, c.in);
    SCOPED_TRACE(c.warning);
    EXPECT_EQ(w.gCheck, c.box);
    EXPECT_EQ(w.gWarning, c.warning);
    EXPECT_EQ(w.gMean(7), 42);
    EXPECT_EQ(w.gMean(3), c.in.t2);  // the boxes are read before the checks
  }
}

TEST(TermStructure, NegativeRatesAboveMinus100AreAccepted) {
  FakeHost host;
  MainWindow w(host);
  run(w, {1, -99.99, 2, -50});
  EXPECT_EQ(w.gCheck, -1);
  EXPECT_NEAR(w.gMean(7), 100 * (0.25 / 0.0001) - 100, 1e-6);
}

}  // namespace
