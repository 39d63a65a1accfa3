// The Amortized Loans compute step: each of the five attributes solved, with
// the duration, against values worked out independently (a short script: the
// level-payment formulas, rates and payments per year as roots found by
// bisection, durations as explicit discounted-time sums over the amount with
// the residual paid with the last payment); every refusal with its box and
// message; and inputs that once hung or showed non-numbers.

#include "calc/loans/amortized_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/fake_host.h"
#include "window/main_window.h"

namespace {

// Boxes 1..5: amount, annual rate %, payments a year, payments, payment.
struct Boxes {
  double amount, rate, perYear, count, payment;
};

struct Solve {
  FakeHost host;
  MainWindow w{host};
  Solve(Int64 choice, const Boxes& b) {
    w.gChoice = choice;
    const double v[] = {b.amount, b.rate, b.perYear, b.count, b.payment};
    for (Int64 i = 1; i <= 5; ++i) w.gBoxVal(i) = v[i - 1];
    loanResults(w);
  }
};

struct Case {
  const char* what;
  Int64 choice;
  Boxes in;
  double solved;     // the value written into box choice + 1
  double tolerance;  // on the solved value
  double duration;   // years
  const char* word;  // gName1
};

TEST(LoanResults, SolvesEachAttributeWithItsDuration) {
  const Case cases[] = {
      {"payment", kSolvePayment, {500, 14.25, 12, 60, 0}, 11.70, 1e-9, 2.248833396677365, "monthly "},
      {"amount, to cents", kSolveAmount, {0, 14.25, 12, 60, 11.70}, 500.04, 1e-9, 2.249053472399573, "monthly "},
      {"rate, unrounded", kSolveRate, {500, 0, 12, 60, 11.70}, 14.253724090928879, 1e-5, 2.248986341468212,
       "monthly "},
      {"payments a year, rounded", kSolvePerYear, {500, 14.25, 0, 60, 11.70}, 12, 0, 2.248833396677365, "monthly "},
      {"payments, rounded up", kSolveCount, {500, 14.25, 12, 0, 11.70}, 60, 0, 2.248833396677365, "monthly "},
      {"payments, smaller last one", kSolveCount, {1000, 12, 12, 0, 100}, 11, 0, 0.47608710891805944, "monthly "},
      {"payments, barely above the interest", kSolveCount, {1000, 12, 12, 0, 10.01}, 695, 0, 8.358806413552832,
       "monthly "},
      {"zero rate: payment", kSolvePayment, {1200, 0, 12, 12, 0}, 100, 1e-9, 13.0 / 24, "monthly "},
      {"zero rate: amount not rounded", kSolveAmount, {0, 0, 12, 12, 50.004}, 600.048, 1e-9, 13.0 / 24, "monthly "},
      {"zero rate: rate without a search", kSolveRate, {1200, 0, 12, 12, 100}, 0, 0, 13.0 / 24, "monthly "},
      // Three payments of 300 and a last one of 100: 0.1833, not (4 + 1) / 24.
      {"zero rate: payments with a smaller last one", kSolveCount, {1000, 0, 12, 0, 300}, 4, 0, 0.18333333333333335,
       "monthly "},
      {"zero rate: payments a year", kSolvePerYear, {1000, 0, 0, 4, 250.10}, 1, 0, 2.4994, "annual "},
      {"payments a year near 2", kSolvePerYear, {1000, 10, 0, 10, 130}, 2, 0, 2.54016817833727, "semi-annual "},
      {"payments a year near 0.66", kSolvePerYear, {1000, 10, 0, 10, 200}, 1, 0, 3.5180476325503047, "annual "},
      // Near 4.13 a year at a negative rate, where the plain iteration drifts away.
      {"payments a year at a negative rate", kSolvePerYear, {1300, -5, 0, 12, 100}, 4, 0, 1.6588947481021667,
       "quarterly "},
      // The root is 236.494: the search's tolerance on the amount must not
      // round it up.
      {"payments a year just below a half", kSolvePerYear, {16692.89, 42.42, 0, 3, 5584.27}, 236, 0,
       0.0084695350350625739, ""},
      // Payments whose exact value is a half cent, a little low in binary.
      {"payment of exactly 10.605", kSolvePayment, {10.10, 5, 1, 1, 0}, 10.61, 0, 1.0, "annual "},
      {"payment of exactly 32,244,766.875", kSolvePayment, {28662015, 50, 4, 1, 0}, 32244766.88, 0, 0.25,
       "quarterly "},
      {"payment at 10^29.8 compounding", kSolvePayment, {500, 100, 1, 99, 0}, 500, 1e-9, 2.0, "annual "},
      {"rate above 0", kSolveRate, {1000, 0, 1, 2, 600}, 13.066238629180749, 1e-5, 1.4693376137081924, "annual "},
      {"rate below 0", kSolveRate, {1300, 0, 12, 12, 100}, -14.525374515281285, 1e-5, 0.5537560970138481,
       "monthly "},
      // Once reported as -141.79%, a root with 1 + r < 0.
      {"rate below 0 without a false root", kSolveRate, {1000, 0, 1, 2, 300}, -28.210916541997268, 1e-5,
       1.5821091654199726, "annual "},
      // The start value already passes the 10^30 guard: no step is taken.
      {"rate kept at its start", kSolveRate, {1000, 0, 12, 1000, 100}, 120, 1e-9, 11.0 / 12, "monthly "},
      {"rate near 10,000%", kSolveRate, {100, 0, 1, 1, 10000}, 9900, 1e-6, 1.0, "annual "},
      {"payments a year not 1, 2, 4 or 12", kSolvePayment, {1000, 6, 24, 24, 0}, 42.98, 1e-9, 0.515862193561233, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Solve s(c.choice, c.in);
    MainWindow& w = s.w;
    ASSERT_EQ(w.gCheck, -1) << w.gWarning;
    const Int64 box = c.choice + 1;
    EXPECT_NEAR(w.gBoxVal(box), c.solved, c.tolerance * std::max(1.0, std::abs(c.solved)));
    EXPECT_EQ(w.gBoxEntry(box), 1);
    for (Int64 other = 1; other <= 5; ++other) {
      if (other != box) {
        EXPECT_EQ(w.gBoxEntry(other), 0);
      }
    }
    // A solved rate is Newton's iterate within 1e-6 of the amount, not the
    // exact root: its duration may differ in the eighth digit.
    EXPECT_NEAR(w.gDuration, c.duration, c.choice == kSolveRate ? 1e-7 : 1e-9);
    EXPECT_EQ(w.gName1, c.word);
  }
}

TEST(LoanResults, StoresTheWholeLoanAfterASolve) {
  Solve s(kSolvePayment, {1000, 6, 24, 24, 0});
  const MainWindow& w = s.w;
  ASSERT_EQ(w.gCheck, -1);
  EXPECT_EQ(w.gPV, 1000);
  EXPECT_EQ(w.gR, 6);
  EXPECT_EQ(w.gK, 24);
  EXPECT_EQ(w.graphModule.gN, 24);
  EXPECT_DOUBLE_EQ(w.gX, 42.98);  // 1000 * 0.0025 / (1 - 1.0025^-24), to cents
  EXPECT_NEAR(w.gDuration, 0.515862193561233, 1e-9);
}

struct Refusal {
  const char* what;
  Int64 choice;
  Boxes in;
  Int64 box;
  const char* warning;
};

TEST(LoanResults, RefusesEachBadEntryOnTheBoxToCorrect) {
  const char* kPerYearMissing = "Please choose a positive value for the number of payments per year.";
  const char* kCountMissing = "Please choose a positive value for the total number of payments.";
  const Refusal cases[] = {
      {"amount empty", kSolvePayment, {0, 10, 12, 60, 0}, 1, "The amount borrowed must be a positive number."},
      {"rate -100", kSolvePayment, {500, -100, 12, 60, 0}, 2,
       "Please choose an interest rate that is larger than -100%."},
      {"payments a year empty", kSolvePayment, {500, 10, 0, 60, 0}, 3, kPerYearMissing},
      {"payments a year 2.5", kSolvePayment, {500, 10, 2.5, 60, 0}, 3,
       "The number of payments per year must be an integer (whole) number."},
      {"payments a year beyond ten digits", kSolvePayment, {500, 10, 1e10, 60, 0}, 3,
       "Please choose at most 9,999,999,999 payments per year."},
      {"payments -1", kSolvePayment, {500, 10, 12, -1, 0}, 4, kCountMissing},
      {"payments 60.5", kSolvePayment, {500, 10, 12, 60.5, 0}, 4,
       "The total number of payments must be an integer (whole) number."},
      {"payments beyond ten digits", kSolvePayment, {500, 10, 12, 1e10, 0}, 4,
       "Please choose at most 9,999,999,999 payments."},
      {"payment empty", kSolveCount, {500, 10, 12, 0, 0}, 5, "The periodic loan payments must be positive."},
      {"several bad boxes: the first", kSolveAmount, {0, -200, 0, 0, 0}, 2,
       "Please choose an interest rate that is larger than -100%."},
      {"rate above 10,000%", kSolveRate, {100, 0, 1, 1, 20000}, 5, "The annual interest rate is larger than 10,000%!"},
      {"compounding above 10^30", kSolvePayment, {500, 100, 1, 100, 0}, 2, "Please choose a smaller interest rate."},
      {"compounding below 10^-30", kSolvePayment, {500, -50, 1, 100, 0}, 2, "Please choose a larger interest rate."},
      {"compounding below 10^-30, amount", kSolveAmount, {0, -50, 1, 100, 10}, 2,
       "Please choose a larger interest rate."},
      {"payment equal to the interest", kSolveCount, {1000, 12, 12, 0, 10}, 5,
       "These payments don't cover the interest and thus are not large enough to ever pay off this loan!"},
      {"payments summing to less", kSolvePerYear, {1000, 0, 0, 4, 249.95}, 4,
       "Unless the loan rate is negative, the sum of the payments cannot be less than the amount borrowed!"},
      {"payments summing to the amount", kSolvePerYear, {1000, 0, 0, 4, 250}, 4,
       "Because the sum of the payments equals the amount borrowed, this loan must be repaid immediately!"},
      {"zero rate, another sum: the later message", kSolvePerYear, {1000, 0, 0, 4, 249}, 4,
       "If the interest rate is 0%, the sum of the payments must equal the amount borrowed!"},
      {"more than 100 years apart", kSolvePerYear, {700, 1, 0, 2, 1000}, 4,
       "The payments are so large relative to the amount borrowed that you must wait more than 100 years between "
       "payments!"},
      // The payments per year would be 0.30: fewer than one payment in two years.
      {"more than 2 years apart", kSolvePerYear, {1000, 10, 0, 2, 761.9}, 4,
       "The payments would have to be more than two years apart!"},
      {"negative rate, payments summing to more", kSolvePerYear, {1000, -5, 0, 12, 100}, 4,
       "At a negative rate the payments must sum to less than the amount!"},
      // The payments per year would be about 10^15.
      {"payments a year beyond ten digits", kSolvePerYear, {999.999999, 99999999, 0, 1, 1000}, 4,
       "More than 9,999,999,999 payments a year would be needed!"},
      // 1 + r would lie below 1.2e-16: no double above -1 is close enough.
      {"no rate above -100%", kSolveRate, {9999999999, 0, 1, 1, .000001}, 5,
       "No interest rate above -100% makes these payments repay the loan."},
      {"payments beyond ten digits", kSolveCount, {9999999999, 0, 12, 0, .000001}, 5,
       "More than 9,999,999,999 payments would be needed to repay this loan!"},
      {"amount of less than half a cent", kSolveAmount, {0, 10, 1, 1, .001}, 5,
       "The amount borrowed rounds to $0.00: its duration cannot be computed."},
      {"a duration beyond the numbers", kSolveRate, {1e300, 0, 1, 9999999999, 1e-300}, 4,
       "The duration of this loan is too large to compute."},
      {"an amount beyond the numbers", kSolveAmount, {0, 0, 1, 9999999999, 1e300}, 5,
       "The amount borrowed is too large to compute."},
      {"payments beyond the numbers", kSolvePayment, {1e308, 0, 1, 1, 0}, 1,
       "The payments of this loan are too large to compute."},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.what);
    Solve s(c.choice, c.in);
    EXPECT_EQ(s.w.gCheck, c.box);
    EXPECT_EQ(s.w.gWarning, c.warning);
    EXPECT_NE(s.w.gCheck, c.choice + 1);  // never the hidden box
    EXPECT_EQ(s.w.gBoxEntry(c.choice + 1), 0);
  }
}

TEST(LoanResults, ARefusalKeepsThePreviousResults) {
  Solve s(kSolvePayment, {500, 14.25, 12, 60, 0});
  MainWindow& w = s.w;
  ASSERT_EQ(w.gCheck, -1);
  const double duration = w.gDuration;
  w.gBoxVal(2) = 100;
  w.gBoxVal(4) = 100;
  w.gBoxVal(3) = 1;
  loanResults(w);
  EXPECT_EQ(w.gCheck, 2);
  EXPECT_EQ(w.gDuration, duration);
  EXPECT_EQ(w.gName1, "monthly ");
  EXPECT_DOUBLE_EQ(w.gBoxVal(5), 11.70);
  // The known attributes and the counts hold the new input.
  EXPECT_EQ(w.gR, 100);
  EXPECT_EQ(w.gK, 1);
  EXPECT_EQ(w.graphModule.gN, 100);
}

TEST(LoanResults, ExtremeInputsEndWithAResultOrARefusal) {
  // Ten-digit counts, rates and amounts at the edges of what the boxes hold,
  // and the large values a solve can write back into a box.
  const Case cases[] = {
      {"", kSolvePayment, {9999999999, 99999999, 1, 9999999999, 0}, 0, 0, 0, ""},
      {"", kSolvePayment, {9999999999, .00000001, 9999999999, 9999999999, 0}, 0, 0, 0, ""},
      {"", kSolveRate, {1000, 0, 12, 9999999999, 100.0001}, 0, 0, 0, ""},
      {"", kSolveRate, {1000, 0, 9999999999, 9999999999, .000001}, 0, 0, 0, ""},
      {"", kSolveRate, {.01, 0, 1, 9999999999, 9999999999}, 0, 0, 0, ""},
      {"", kSolveRate, {1e300, 0, 1, 9999999999, 1e-300}, 0, 0, 0, ""},
      {"", kSolvePerYear, {1, 99999999, 0, 9999999999, 1}, 0, 0, 0, ""},
      {"", kSolvePerYear, {1e6, -99.999999, 0, 9999999999, 1}, 0, 0, 0, ""},
      {"", kSolvePerYear, {1e300, 1e-300, 0, 9999999999, 1e290}, 0, 0, 0, ""},
      {"", kSolveCount, {9999999999, .0000001, 9999999999, 0, .01}, 0, 0, 0, ""},
      {"", kSolveCount, {1e300, -99.999999, 1, 0, 1e300}, 0, 0, 0, ""},
      {"", kSolveAmount, {0, -99.999999, 9999999999, 9999999999, 1e300}, 0, 0, 0, ""},
      {"", kSolveAmount, {0, 0, 1, 9999999999, 1e300}, 0, 0, 0, ""},
      {"", kSolvePayment, {1e308, 0, 1, 1, 0}, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.choice << ": " << c.in.amount << ", " << c.in.rate << ", " << c.in.perYear
                                    << ", " << c.in.count << ", " << c.in.payment);
    Solve s(c.choice, c.in);
    const MainWindow& w = s.w;
    if (w.gCheck >= 0) {
      EXPECT_NE(w.gCheck, c.choice + 1);
      EXPECT_FALSE(w.gWarning.empty());
      continue;
    }
    for (double v : {w.gPV, w.gR, w.gX, w.gDuration, w.gBoxVal(c.choice + 1)}) EXPECT_TRUE(std::isfinite(v)) << v;
    EXPECT_GE(w.gK, 1);
    EXPECT_GE(w.graphModule.gN, 1);
  }
}

}  // namespace
