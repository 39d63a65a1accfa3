// The amortization schedule against an independent cent-rounded schedule
// (a short script walking the loan payment by payment: interest on the
// balance rounded to the cent, the last payment the balance plus its
// interest), only the rows asked for computed, and ten-digit payment counts.

#include "calc/loans/amortization_schedule.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Expected {
  Int64 number;
  double payment, interest, principal, balance;
};

void expectRow(const SchedulePage& page, const Expected& e) {
  SCOPED_TRACE(e.number);
  const ScheduleRow* found = nullptr;
  for (const ScheduleRow& r : page.rows) {
    if (r.number == e.number) found = &r;
  }
  ASSERT_NE(found, nullptr);
  EXPECT_NEAR(found->payment, e.payment, 1e-6);
  EXPECT_NEAR(found->interest, e.interest, 1e-6);
  EXPECT_NEAR(found->principal, e.principal, 1e-6);
  EXPECT_NEAR(found->balance, e.balance, 1e-6);
}

struct Schedule {
  const char* what;
  LoanTerms loan;
  Expected rows[4];
  double totalPaid, totalInterest;
};

TEST(AmortizationSchedule, MatchesTheCentRoundedScheduleRowByRowAndInTotal) {
  const Schedule cases[] = {
      {"60 monthly payments",
       {500, 14.25, 12, 60, 11.70},
       {{1, 11.70, 5.94, 5.76, 494.24},
        {2, 11.70, 5.87, 5.83, 488.41},
        {59, 11.70, 0.27, 11.43, 11.49},
        {60, 11.63, 0.14, 11.49, 0.00}},
       701.93,
       201.93},
      {"a smaller last payment",
       {500, 12, 12, 11, 50},
       {{1, 50, 5.00, 45.00, 455.00},
        {2, 50, 4.55, 45.45, 409.55},
        {10, 50, 0.78, 49.22, 29.19},
        {11, 29.48, 0.29, 29.19, 0.00}},
       529.48,
       29.48},
      {"zero rate", {1000, 0, 12, 4, 300}, {{1, 300, 0, 300, 700}, {2, 300, 0, 300, 400}, {3, 300, 0, 300, 100},
                                          {4, 100, 0, 100, 0}}, 1000, 0},
      // Payments a year rounded from 0.66 to 1: the balance turns negative
      // and the last payment is a refund.
      {"payments a year rounded",
       {1000, 10, 1, 10, 200},
       {{1, 200, 100, 100, 900}, {5, 200, 53.59, 146.41, 389.49}, {9, 200, -14.36, 214.36, -357.95},
        {10, -393.75, -35.80, -357.95, 0}},
       1406.25,
       406.25},
  };
  for (const Schedule& c : cases) {
    SCOPED_TRACE(c.what);
    const Int64 n = c.loan.payments;
    const SchedulePage page = amortizationPage(c.loan, 1, n + 1);
    ASSERT_EQ(static_cast<Int64>(page.rows.size()), n);
    for (const Expected& e : c.rows) expectRow(page, e);
    ASSERT_TRUE(page.totals.has_value());
    EXPECT_NEAR(page.totals->payments, c.totalPaid, 1e-6);
    EXPECT_NEAR(page.totals->interest, c.totalInterest, 1e-6);
    EXPECT_EQ(page.totals->principal, c.loan.amount);
    double balance = c.loan.amount;
    for (const ScheduleRow& r : page.rows) {
      EXPECT_NEAR(r.payment, r.interest + r.principal, 1e-9);
      EXPECT_NEAR(r.balance, balance - r.principal, 1e-9);
      balance = r.balance;
    }
  }
}

TEST(AmortizationSchedule, ComputesOnlyTheRowsAskedForAndWhatTheTotalsNeed) {
  const LoanTerms loan{500, 14.25, 12, 60, 11.70};
  const SchedulePage middle = amortizationPage(loan, 24, 46);
  ASSERT_EQ(middle.rows.size(), 23u);
  EXPECT_EQ(middle.rows.front().number, 24);
  EXPECT_EQ(middle.rows.back().number, 46);
  EXPECT_FALSE(middle.totals.has_value());
  EXPECT_EQ(middle.paymentsComputed, 46);  // every payment up to the last row shown
  // The same rows as a page from the start.
  const SchedulePage whole = amortizationPage(loan, 1, 61);
  EXPECT_EQ(middle.rows[0].balance, whole.rows[23].balance);

  // The last page: rows 39 to 60 and the totals.
  const SchedulePage end = amortizationPage(loan, 39, 61);
  EXPECT_EQ(end.rows.size(), 22u);
  ASSERT_TRUE(end.totals.has_value());
  EXPECT_NEAR(end.totals->payments, 701.93, 1e-6);
}

TEST(AmortizationSchedule, TenDigitPaymentCountsAreComputedAtOnce) {
  // 9,999,999,999 monthly payments of 0.01 on $1 at 0.0000001%: the first
  // and the last page walk at most the first payments and a page.
  const LoanTerms loan{1, 0.0000001, 12, 9999999999, 0.01};
  const SchedulePage first = amortizationPage(loan, 1, 23);
  EXPECT_EQ(first.paymentsComputed, 23);
  const SchedulePage last = amortizationPage(loan, 9999999978, 10000000000);
  EXPECT_LE(last.paymentsComputed, kWalkedPayments + 23);
  ASSERT_EQ(last.rows.size(), 22u);
  EXPECT_EQ(last.rows.back().number, 9999999999);
  ASSERT_TRUE(last.totals.has_value());
  for (const ScheduleRow& r : last.rows) EXPECT_TRUE(std::isfinite(r.balance));
  EXPECT_TRUE(std::isfinite(last.totals->payments) && std::isfinite(last.totals->interest));
  EXPECT_EQ(last.rows.back().balance, 0);
}

TEST(AmortizationSchedule, RowsBeyondTheWalkedPaymentsFollowTheLastWalkedBalance) {
  // 20,000 weekly payments: the first 10,000 walked, the rest in closed form
  // from the 10,000th balance, each balance to the cent (the same rule worked
  // out by a script), within a dollar of walking all 20,000.
  const LoanTerms loan{1000000, 1, 52, 20000, 196.51};
  const SchedulePage page = amortizationPage(loan, 9999, 20001);
  expectRow(page, {10000, 196.51, 167.77, 28.74, 872369.03});
  expectRow(page, {10001, 196.51, 167.76, 28.75, 872340.28});
  expectRow(page, {15000, 196.51, 121.33, 75.18, 630882.91});
  expectRow(page, {19999, 196.51, -0.07, 196.58, -521.56});
  expectRow(page, {20000, -521.66, -0.10, -521.56, 0});
  ASSERT_TRUE(page.totals.has_value());
  EXPECT_NEAR(page.totals->payments, 3929481.83, 1e-4);
  EXPECT_NEAR(page.totals->interest, 2929481.83, 1e-4);
  EXPECT_NEAR(page.totals->payments, 3929480.84, 1.0);  // all walked
}

}  // namespace
