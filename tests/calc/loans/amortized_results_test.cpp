// The Amortized Loans computation: each of the five attributes solved, with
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

Outcome<SolvedLoan> solve(Int64 choice, const Boxes& b) {
  return solveLoan({.solve = choice,
                    .amount = b.amount,
                    .ratePercent = b.rate,
                    .perYear = b.perYear,
                    .count = b.count,
                    .payment = b.payment});
}

struct Case {
  const char* what;
  Int64 choice;
  Boxes in;
  double solved;     // the value written into box choice + 1
  double tolerance;  // on the solved value
  double duration;   // years
  const char* word;  // the period word of the results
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
      // One payment repays each exactly (12,345 x 1.12 = 13,826.40, x 1.02 =
      // 12,591.90), though the closed form gives 1.0000000000000002 payments.
      {"payments that repay the loan exactly", kSolveCount, {12345, 12, 1, 0, 13826.40}, 1, 0, 1.0, "annual "},
      {"payments that repay the loan exactly, monthly", kSolveCount, {12345, 24, 12, 0, 12591.90}, 1, 0, 1.0 / 12,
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
    const Outcome<SolvedLoan> o = solve(c.choice, c.in);
    ASSERT_FALSE(o.refused()) << o.refusal().message;
    const SolvedLoan& loan = o.result();
    EXPECT_EQ(loan.solved, c.choice);
    EXPECT_NEAR(loan.solvedValue(), c.solved, c.tolerance * std::max(1.0, std::abs(c.solved)));
    // A solved rate is Newton's iterate within 1e-6 of the amount, not the
    // exact root: its duration may differ in the eighth digit.
    EXPECT_NEAR(loan.durationYears, c.duration, c.choice == kSolveRate ? 1e-7 : 1e-9);
    EXPECT_EQ(loan.periodWord, c.word);
  }
}

TEST(LoanResults, GivesTheWholeLoanAfterASolve) {
  const Outcome<SolvedLoan> o = solve(kSolvePayment, {1000, 6, 24, 24, 0});
  ASSERT_FALSE(o.refused());
  const LoanTerms& t = o.result().terms;
  EXPECT_EQ(t.amount, 1000);
  EXPECT_EQ(t.rate, 6);
  EXPECT_EQ(t.perYear, 24);
  EXPECT_EQ(t.payments, 24);
  EXPECT_DOUBLE_EQ(t.payment, 42.98);  // 1000 * 0.0025 / (1 - 1.0025^-24), to cents
  EXPECT_NEAR(o.result().durationYears, 0.515862193561233, 1e-9);
}

// The solve of one attribute with the others solved: the same loan.
TEST(LoanResults, EachAttributeSolvedFromTheOthersGivesTheSameLoan) {
  const Outcome<SolvedLoan> o = solve(kSolveCount, {500, 14.25, 12, 0, 11.70});
  ASSERT_FALSE(o.refused());
  EXPECT_EQ(o.result().terms, (LoanTerms{500, 14.25, 12, 60, 11.70}));
}

struct RefusalCase {
  const char* what;
  Int64 choice;
  Boxes in;
  Int64 box;
  const char* warning;
};

TEST(LoanResults, RefusesEachBadEntryOnTheBoxToCorrect) {
  const char* kPerYearMissing = "Please choose a positive value for the number of payments per year.";
  const char* kCountMissing = "Please choose a positive value for the total number of payments.";
  const RefusalCase cases[] = {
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
      // 1 + r would be 1e-6 / 9,999,999,999, below 2^-53 = 1.1e-16: no
      // double above -1 is close enough. A year, -100% times the payments.
      {"a rate nearer -100% than a double", kSolveRate, {9999999999, 0, 1, 1, .000001}, 5,
       "The annual interest rate on this loan is too close to -100% to compute."},
      {"monthly, nearer -100% than a double", kSolveRate, {9999999999, 0, 12, 1, .000001}, 5,
       "The annual interest rate on this loan is too close to -1,200% to compute."},
      {"payments beyond ten digits", kSolveCount, {9999999999, 0, 12, 0, .000001}, 5,
       "More than 9,999,999,999 payments would be needed to repay this loan!"},
      {"amount of less than half a cent", kSolveAmount, {0, 10, 1, 1, .001}, 5,
       "The amount borrowed rounds to $0.00: its duration cannot be computed."},
      {"an amount beyond the numbers", kSolveAmount, {0, 0, 1, 9999999999, 1e300}, 5,
       "The amount borrowed is too large to compute."},
      {"payments beyond the numbers", kSolvePayment, {1e308, 0, 1, 1, 0}, 1,
       "The payments of this loan are too large to compute."},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome<SolvedLoan> o = solve(c.choice, c.in);
    ASSERT_TRUE(o.refused());
    EXPECT_EQ(o.refusal().box, c.box);
    EXPECT_EQ(o.refusal().message, c.warning);
    EXPECT_NE(o.refusal().box, c.choice + 1);  // never the hidden box
  }
}

// The payments per year solved: the whole number of payments a year nearest
// the root can leave the payments repaying far more than the amount, the
// last payment a large negative one. Where the duration is then 0 or below,
// the payment box is refused; just above 0 the loan stands.
// Reference values: tests/oracles/loan_repaid_before_last.py
TEST(LoanResults, PaymentsPerYearThatRepayTheLoanLongBeforeTheLastAreRefused) {
  struct PerYearCase {
    double amount, rate;
    double count, payment;
    Int64 perYear;    // the whole number nearest the root
    double duration;  // years, at that number: 0 or below is refused
  };
  const PerYearCase cases[] = {
      {1000, 5, 60, 100, 1, -20.24849199735276},
      {1000, 5, 60, 74.76, 1, 0.006227382779076715},
      {1000, 5, 60, 74.77, 1, -0.001797466420658561},
      {0.1, 0, 3, 0.09, 1, 0.3},
      {0.1, 0, 3, 0.1, 1, 0.0},
      {1000, -90, 3, 22, 1, 0.36},
      // Exactly 0, where the power of 1 + i is not exact in binary (the
      // long double duration comes out at +8.9e-19): the sign stays in
      // doubt, and a doubt is refused too.
      {1000, -90, 3, 25, 1, 0.0},
      {1000, -90, 3, 28, 1, -0.36},
  };
  for (const PerYearCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.amount << ", " << c.rate << "%, " << c.count << " of " << c.payment);
    const Outcome<SolvedLoan> o = solve(kSolvePerYear, {c.amount, c.rate, 0, c.count, c.payment});
    if (c.duration <= 0) {
      ASSERT_TRUE(o.refused());
      EXPECT_EQ(o.refusal().box, 5);
      EXPECT_EQ(o.refusal().message,
                "At the nearest whole number of payments a year, these payments repay the loan long before the last "
                "of them!");
      continue;
    }
    ASSERT_FALSE(o.refused()) << o.refusal().message;
    EXPECT_EQ(o.result().terms.perYear, c.perYear);
    EXPECT_NEAR(o.result().durationYears, c.duration, 1e-9);
  }
}

TEST(LoanResults, AChoiceOutsideTheFiveIsRefusedOnTheFirstBox) {
  for (Int64 choice : {Int64{-1}, Int64{5}}) {
    const Outcome<SolvedLoan> o = solve(choice, {500, 14.25, 12, 60, 11.70});
    ASSERT_TRUE(o.refused());
    EXPECT_EQ(o.refusal().box, 1);
    EXPECT_EQ(o.refusal().message, "Please select the attribute you want calculated.");
  }
}

// The entries read the four known boxes and the choice; the solved box is
// not read.
TEST(LoanResults, EntriesReadTheKnownBoxesOnly) {
  FakeHost host;
  MainWindow w{host};
  const double v[] = {500, 14.25, 12, 60, 11.70};
  for (Int64 i = 1; i <= 5; ++i) w.gBoxVal(i) = v[i - 1];
  w.gChoice = kSolveCount;
  const LoanEntries e = loanEntries(w);
  EXPECT_EQ(e.solve, kSolveCount);
  EXPECT_EQ(e.amount, 500);
  EXPECT_EQ(e.ratePercent, 14.25);
  EXPECT_EQ(e.perYear, 12);
  EXPECT_EQ(e.count, 0);
  EXPECT_EQ(e.payment, 11.70);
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
    const Outcome<SolvedLoan> o = solve(c.choice, c.in);
    if (o.refused()) {
      EXPECT_NE(o.refusal().box, c.choice + 1);
      EXPECT_FALSE(o.refusal().message.empty());
      continue;
    }
    const SolvedLoan& loan = o.result();
    const LoanTerms& t = loan.terms;
    for (double v : {t.amount, t.rate, t.payment, loan.durationYears, loan.solvedValue()}) {
      EXPECT_TRUE(std::isfinite(v)) << v;
    }
    EXPECT_GE(t.perYear, 1);
    EXPECT_GE(t.payments, 1);
  }
}

}  // namespace
