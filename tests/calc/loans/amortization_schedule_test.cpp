// The amortization schedule against an independent schedule in exact decimal
// arithmetic (the balance in whole cents, each interest the balance times the
// rate's decimal text over 100 times the payments a year, rounded half away
// from zero, the last payment the balance plus its interest), pages computed
// from the checkpoints of one walk, and the schedules that are not listed.
// Reference values: tests/oracles/amortization_schedule.py

#include "calc/loans/amortization_schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A row in cents: number, payment, interest, principal, balance.
struct Expected {
  // All amounts are in cents. Interest, principal and balance can be negative: with a negative
  // rate, or once the balance overshoots.
  Int64 number, payment, interest, principal, balance;
};

// A loan is {amount, rate percent, payments a year, payments, payment}. Rows hold only sampled
// payments, and the totals cover the whole schedule.
struct Schedule {
  const char* what;
  LoanTerms loan;
  std::vector<Expected> rows;
  Int64 totalPaid, totalInterest;
};

// Looks the row up by its number rather than its position, so sparse samples can be compared. The
// test fails if the page lacks that number.
void expectRow(const SchedulePage& page, const Expected& e) {
  SCOPED_TRACE(e.number);
  const ScheduleRow* found = nullptr;
  for (const ScheduleRow& r : page.rows) {
    if (r.number == e.number) found = &r;
  }
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->payment, e.payment);
  EXPECT_EQ(found->interest, e.interest);
  EXPECT_EQ(found->principal, e.principal);
  EXPECT_EQ(found->balance, e.balance);
}

const std::vector<Schedule>& references() {
  // Worked example for the first case: $500 at 14.25% monthly gives 50000 x 14.25 / 1200 = 593.75,
  // rounded half away to 594. The principal is then 1170 - 594 = 576, leaving a balance of 49424.
  static const std::vector<Schedule> cases = {
      {"60 monthly payments",
       {500, 14.25, 12, 60, 11.70},
       {{1, 1170, 594, 576, 49424}, {2, 1170, 587, 583, 48841}, {59, 1170, 27, 1143, 1149}, {60, 1163, 14, 1149, 0}},
       70193,
       20193},
      {"a smaller last payment",
       {500, 12, 12, 11, 50},
       {{1, 5000, 500, 4500, 45500}, {2, 5000, 455, 4545, 40955}, {10, 5000, 78, 4922, 2919}, {11, 2948, 29, 2919, 0}},
       52948,
       2948},
      {"zero rate",
       {1000, 0, 12, 4, 300},
       {{1, 30000, 0, 30000, 70000}, {3, 30000, 0, 30000, 10000}, {4, 10000, 0, 10000, 0}},
       100000,
       0},
      // The balance runs through 597.00, whose interest is 2.985.
      {"a 30-year mortgage",
       {100000, 6, 12, 360, 599.55},
       {{1, 59955, 50000, 9955, 9990045},
        {2, 59955, 49950, 10005, 9980040},
        {359, 59955, 595, 59360, 59701},
        {360, 60000, 299, 59701, 0}},
       21583845,
       11583845},
      // Payments rounded to 1 a year: the balance turns negative and the last
      // payment is a refund.
      {"a negative last payment",
       {1000, 10, 1, 10, 200},
       {{1, 20000, 10000, 10000, 90000},
        {5, 20000, 5359, 14641, 38949},
        {9, 20000, -1436, 21436, -35795},
        {10, -39375, -3580, -35795, 0}},
       140625,
       40625},
      {"a negative rate",
       {1300, -14.53, 12, 12, 100},
       {{1, 10000, -1574, 11574, 118426}, {12, 9997, -123, 10120, 0}},
       119997,
       -10003},
      // The interest of 833.333... rounds to the payment: the balance never
      // moves, past the 10,000th payment too.
      {"20,000 payments of the interest alone",
       {1000000, 1, 12, 20000, 833.33},
       {{1, 83333, 83333, 0, 100000000},
        {10000, 83333, 83333, 0, 100000000},
        {10001, 83333, 83333, 0, 100000000},
        {19999, 83333, 83333, 0, 100000000},
        {20000, 100083333, 83333, 100000000, 0}},
       1766660000,
       1666660000},
      {"fifty years of daily payments",
       {1000, 1, 365, 18250, 0.07},
       {{1, 7, 3, 4, 99996}, {18249, 7, 0, 7, -495}, {18250, -495, 0, -495, 0}},
       127248,
       27248},
      {"20,000 weekly payments",
       {1000000, 1, 52, 20000, 196.51},
       {{1, 19651, 19231, 420, 99999580},
        {1000, 19651, 19142, 509, 99536692},
        {1001, 19651, 19142, 509, 99536183},
        {10000, 19651, 16777, 2874, 87236903},
        {10001, 19651, 16776, 2875, 87234028},
        {15000, 19651, 12134, 7517, 63088258},
        {19999, 19651, -6, 19657, -52255},
        {20000, -52265, -10, -52255, 0}},
       392948084,
       292948084},
      {"the longest schedule listed",
       {1000000, 0.1, 52, kMaxListedPayments, 22.52},
       {{1, 2252, 1923, 329, 99999671},
        {1000, 2252, 1917, 335, 99667904},
        {1001, 2252, 1917, 335, 99667569},
        {50000, 2252, 1392, 860, 72365217},
        {99999, 2252, 2, 2250, 83311},
        {100000, 83313, 2, 83311, 0}},
       225281061,
       125281061},
      {"nearly $10 trillion",
       {9999999999999, 7.25, 12, 360, 68217628005.61},
       {{1, 6821762800561, 6041666666666, 780096133895, 999219903866005},
        {2, 6821762800561, 6036953585857, 784809214704, 998435094651301},
        {180, 6821762800561, 4528750407326, 2293012393235, 747293261922873},
        {359, 6821762800561, 81688587816, 6740074212745, 6780795494773},
        {360, 6821762800887, 40967306114, 6780795494773, 0}},
       2455834608202286,
       1455834608202386},
      {"99,999,999 payments a year",
       {1000000, 3652.63, 99999999, kMaxListedPayments, 10.18},
       {{1, 1018, 37, 981, 99999019},
        {1000, 1018, 36, 982, 99018074},
        {1001, 1018, 36, 982, 99017092},
        {99999, 1018, 0, 1018, 38852},
        {100000, 38852, 0, 38852, 0}},
       101837834,
       1837834},
      {"3,652.63% a year",
       {100000, 3652.63, 1, 30, 3652630},
       {{1, 365263000, 365263000, 0, 10000000},
        {15, 365263000, 365263000, 0, 10000000},
        {29, 365263000, 365263000, 0, 10000000},
        {30, 375263000, 365263000, 10000000, 0}},
       10967890000,
       10957890000},
      {"$10 trillion in 100,000 daily payments",
       {1e13, 0.01, 365, kMaxListedPayments, 101376131.72},
       {{1, 10137613172, 273972603, 9863640569, 999990136359431},
        {1000, 10137613172, 271272569, 9866340603, 990135009475240},
        {1001, 10137613172, 271269866, 9866343306, 990125143131934},
        {99999, 10137613172, 5555, 10137607617, 10137564449},
        {100000, 10137567226, 2777, 10137564449, 0}},
       1013761317154054,
       13761317154054},
  };
  return cases;
}

TEST(AmortizationSchedule, MatchesTheExactDecimalScheduleRowByRowAndInTotal) {
  for (const Schedule& c : references()) {
    SCOPED_TRACE(c.what);
    const AmortizationWalk walk(c.loan);
    ASSERT_EQ(walk.listing(), ScheduleListing::Listed);
    const Int64 n = c.loan.payments;
    // Page bounds include both ends, and the count is clipped at the last payment. So page(1, n +
    // 1) yields exactly n rows.
    const SchedulePage page = walk.page(1, n + 1);
    ASSERT_EQ(static_cast<Int64>(page.rows.size()), n);
    for (const Expected& e : c.rows) expectRow(page, e);
    ASSERT_TRUE(page.totals.has_value());
    EXPECT_EQ(page.totals->payments, c.totalPaid);
    EXPECT_EQ(page.totals->interest, c.totalInterest);
    // The totals' principal is the amount lent. Walking every row from it checks that payment =
    // interest + principal and that each balance is the previous one less the principal.
    Int64 balance = page.totals->principal;
    for (const ScheduleRow& r : page.rows) {
      ASSERT_EQ(r.payment, r.interest + r.principal) << r.number;
      ASSERT_EQ(r.balance, balance - r.principal) << r.number;
      balance = r.balance;
    }
  }
}

TEST(AmortizationSchedule, PagesStartFromTheCheckpointBeforeThem) {
  // Same loan as the "20,000 weekly payments" reference, so its rows can be checked against the
  // whole walk.
  const LoanTerms loan{1000000, 1, 52, 20000, 196.51};
  const AmortizationWalk walk(loan);
  const SchedulePage whole = walk.page(1, 20001);
  // Pages anywhere: across a checkpoint, on one, and the last with the totals.
  for (const Int64 first : {1, 990, 1000, 1001, 14990, 19979}) {
    SCOPED_TRACE(first);
    const SchedulePage page = walk.page(first, first + 22);
    ASSERT_EQ(static_cast<Int64>(page.rows.size()), std::min<Int64>(first + 22, 20000) - first + 1);
    EXPECT_EQ(page.rows.front().number, first);
    // A page walks from the checkpoint at or before its first row. Its work is therefore bounded
    // by one stride plus the page's 23 rows, whatever its position.
    EXPECT_LE(page.paymentsComputed, kCheckpointStride + 23);
    for (const ScheduleRow& r : page.rows) {
      // The whole schedule starts at payment 1, so payment k sits at index k - 1.
      const ScheduleRow& same = whole.rows[static_cast<std::size_t>(r.number - 1)];
      EXPECT_EQ(r.balance, same.balance);
      EXPECT_EQ(r.interest, same.interest);
    }
    // Here, only the page that runs past the last payment carries the totals.
    EXPECT_EQ(page.totals.has_value(), first + 22 == 20001);
  }
  // A page that straddles payment 10,000 still reproduces payment 10001 exactly.
  expectRow(walk.page(9995, 10005), {10001, 19651, 16776, 2875, 87234028});
  const SchedulePage end = walk.page(19979, 20001);
  ASSERT_TRUE(end.totals.has_value());
  EXPECT_EQ(end.totals->payments, 392948084);
  EXPECT_EQ(end.totals->principal, 100000000);
}

TEST(AmortizationSchedule, SchedulesTooLongTooLargeOrWithoutARateAreNotListed) {
  struct Case {
    const char* what;
    LoanTerms loan;
    ScheduleListing listing;
  };
  // The limits are inclusive. Exactly 10^13 dollars is listed, while 1.00000000000001e13 is too
  // large. A rate of 1200% a year over 12 payments is 100% a month, so the balance doubles every
  // month.
  const Case cases[] = {
      {"one payment more than listed", {1000000, 0.1, 52, kMaxListedPayments + 1, 22.52}, ScheduleListing::TooLong},
      {"ten digits of payments", {9999999999, 0, 12, 9999999999, 1}, ScheduleListing::TooLong},
      {"an amount of more than 10^13 dollars", {1.00000000000001e13, 5, 12, 12, 1}, ScheduleListing::TooLarge},
      {"a payment of more than 10^13 dollars", {1, 5, 12, 12, 2e13}, ScheduleListing::TooLarge},
      // 100% a month with payments of $1: the balance doubles every month.
      {"a balance that outgrows the table", {1000, 1200, 12, 60, 1}, ScheduleListing::TooLarge},
      {"payments of the interest alone", {1000000, 1, 12, 20000, 833.33}, ScheduleListing::Listed},
      {"10^13 dollars", {1e13, 0, 1, 1, 1e13}, ScheduleListing::Listed},
      // Terms the interest refuses, whatever else the loan is.
      {"a rate that is not a number", {1000, std::nan(""), 12, 12, 100}, ScheduleListing::NoRate},
      {"an infinite rate", {1000, -HUGE_VAL, 12, 12, 100}, ScheduleListing::NoRate},
      {"no payments a year", {1000, 5, 0, 12, 100}, ScheduleListing::NoRate},
      {"a negative count of payments a year", {1000, 5, -12, kMaxListedPayments + 1, 100}, ScheduleListing::NoRate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AmortizationWalk walk(c.loan);
    // When a walk is not listed, every page comes back empty. When it is listed, page(1, 24) has
    // rows.
    EXPECT_EQ(walk.listing(), c.listing);
    const SchedulePage page = walk.page(1, 24);
    EXPECT_EQ(page.rows.empty(), c.listing != ScheduleListing::Listed);
  }
}

}  // namespace
