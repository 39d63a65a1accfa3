// The Annuities computation on its own: values against sums worked out
// independently, payment by payment; the refusals in their order; every
// value within the range of numbers given, also where a factor of it is
// beyond that range; the inputs whose values leave the range, refused at
// once however many payments; every digit at the ends of the boxes' ranges;
// and the value after each payment.
// Reference values: tests/oracles/annuity.py

#include "calc/cashflow/annuity_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <cstdlib>

#include "annuity_cases.h"
#include "calc/cashflow/cash_flow_grid.h"
#include "render/number_format.h"
#include "support/last_outcome.h"

namespace {

// A typed text as its box holds it: an empty box is 0.
double boxValue(const char* text) { return *text == '\0' ? 0.0 : std::strtod(text, nullptr); }

// Runs the computation on the typed entries: `check` is the refused box (-1
// when accepted) and `v` keeps the last accepted annuity, as the state does.
class AnnuityResults : public ::testing::Test, protected LastOutcome<Annuity> {
 protected:
  void run(const annuity_cases::Typed& t) {
    take(valueAnnuity({.payment = boxValue(t.x), .growthPercent = boxValue(t.growth), .perYear = boxValue(t.perYear),
                       .count = boxValue(t.count), .ratePercent = boxValue(t.rate)}));
  }
};

TEST_F(AnnuityResults, ValuesAgainstSumsOverThePayments) {
  for (const annuity_cases::Valued& c : annuity_cases::valued()) {
    SCOPED_TRACE(c.pv);
    run(c.in);
    ASSERT_EQ(check, -1) << warning;
    EXPECT_EQ(dollarAmount(v.payment), c.first);
    EXPECT_EQ(dollarAmount(v.presentValue), c.pv);
    EXPECT_EQ(dollarAmount(v.futureValue), c.fv);
    EXPECT_EQ(formatNumber(v.durationYears, 2) + " years", c.duration);
    EXPECT_EQ(v.perYear, std::stoll(c.in.perYear));
    EXPECT_EQ(v.count, std::stoll(c.in.count));
    EXPECT_EQ(v.growthPercent, std::stod(c.in.growth));
    EXPECT_EQ(v.ratePercent, std::stod(c.in.rate));
  }
  // A negative first payment has the same duration as the positive one.
  run({"-50", "4", "3", "10", "9"});
  EXPECT_NEAR(v.durationYears, 1.7903, 5e-5);
}

TEST_F(AnnuityResults, RefusalsInTheirOrder) {
  for (const annuity_cases::Refused& c : annuity_cases::refused()) {
    SCOPED_TRACE(c.warning);
    v.presentValue = 7.5;
    v.count = 3;
    run(c.in);
    EXPECT_EQ(check, c.box);
    EXPECT_EQ(warning, c.warning);
    EXPECT_EQ(v.presentValue, 7.5);  // nothing computed
    EXPECT_EQ(v.count, 3);
  }
  // Just above -100% is accepted.
  run({"10", "-99.99", "1", "10", "-99.99"});
  EXPECT_EQ(check, -1);
}

TEST_F(AnnuityResults, TheLongestAnnuitiesAnswerAtOnce) {
  for (const annuity_cases::Longest& c : annuity_cases::longest()) {
    SCOPED_TRACE(c.in.count);
    run(c.in);
    if (c.accepted) {
      ASSERT_EQ(check, -1) << warning;
      EXPECT_TRUE(std::isfinite(v.presentValue) && std::isfinite(v.futureValue) && std::isfinite(v.durationYears));
    } else {
      EXPECT_EQ(check, 4);
      EXPECT_EQ(warning, annuity_cases::kTooLarge);
    }
  }
  run({"1", "0", "12", "99999999", "0"});
  EXPECT_EQ(dollarAmount(v.presentValue), "$99,999,999.00");
  // (n + 1) / 2 payments of a month.
  EXPECT_EQ(formatNumber(v.durationYears, 2), "4,166,666.67");
  EXPECT_EQ(dollarAmount(v.futureValue), "$99,999,999.00");
}

TEST_F(AnnuityResults, EveryValueWithinTheRangeOfNumbersIsGiven) {
  for (const annuity_cases::InRange& c : annuity_cases::inRange()) {
    SCOPED_TRACE(c.fv);
    run(c.in);
    ASSERT_EQ(check, -1) << warning;
    EXPECT_EQ(dollarAmount(v.presentValue), c.pv);
    EXPECT_EQ(dollarAmount(v.futureValue), c.fv);
    EXPECT_TRUE(std::isfinite(v.durationYears));
  }
}

TEST_F(AnnuityResults, EveryDigitAtTheEndsOfTheRanges) {
  for (const annuity_cases::Precise& c : annuity_cases::precise()) {
    SCOPED_TRACE(c.pv);
    run(c.in);
    ASSERT_EQ(check, -1) << warning;
    EXPECT_EQ(dollarAmount(v.presentValue), c.pv);
    EXPECT_EQ(dollarAmount(v.futureValue), c.fv);
    EXPECT_EQ(formatNumber(v.durationYears, 2) + " years", c.duration);
  }
}

TEST_F(AnnuityResults, TheValueAfterAnyPaymentOfALongAnnuity) {
  for (const annuity_cases::Rows& c : annuity_cases::rows()) {
    run(c.in);
    ASSERT_EQ(check, -1) << warning;
    for (const auto& [i, value] : c.rows) {
      SCOPED_TRACE(i);
      EXPECT_EQ(formatNumber(annuityValueAfter(v, i), 2), value);
    }
  }
}

TEST_F(AnnuityResults, TheValueAfterEachPaymentEndsAtTheFutureValue) {
  // V(i) = (1 + r) V(i - 1) + X (1 + g)^(i - 1): 100, 215, 346.75 at 10%
  // with payments growing 5%.
  run({"100", "5", "1", "3", "10"});
  ASSERT_EQ(check, -1);
  EXPECT_EQ(formatNumber(annuityValueAfter(v, 1), 2), "100.00");
  EXPECT_EQ(formatNumber(annuityValueAfter(v, 2), 2), "215.00");
  EXPECT_EQ(formatNumber(annuityValueAfter(v, 3), 2), "346.75");
  // The last payment's value is the future value, also beyond a trillion.
  for (const annuity_cases::InRange& c : annuity_cases::inRange()) {
    SCOPED_TRACE(c.fv);
    run(c.in);
    EXPECT_EQ(dollarAmount(annuityValueAfter(v, v.count)), c.fv);
  }
}

}  // namespace
