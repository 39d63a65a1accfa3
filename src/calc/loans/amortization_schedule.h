#pragma once
// The amortization schedule of a level-payment loan, in whole cents: payment,
// interest, principal and unpaid balance payment by payment, and a totals
// row.
//
// The amount and the payment are taken to the cent (toCents). Each
// payment's interest is the balance times the periodic rate, rounded half
// away from zero to the cent from its decimal value (CentInterest); the
// payment is the level one except the last, which is the remaining balance
// plus its interest, so the balance ends at zero.
//
// A schedule is walked once, from the first payment to the last, for its
// totals; the walk keeps the balance every kCheckpointStride payments, so a
// page of rows anywhere in the schedule is computed from the checkpoint
// before it. Schedules of more than kMaxListedPayments payments, or with a
// balance, payment or interest beyond kMaxListedCents, are not listed.

#include <optional>
#include <vector>

#include "calc/loans/cent_interest.h"
#include "core/int64.h"

// The loan as the computation solved it.
struct LoanTerms {
  double amount = 0;   // borrowed, dollars
  double rate = 0;     // annual percent
  Int64 perYear = 1;   // payments a year, at least 1
  Int64 payments = 0;  // the number of payments
  double payment = 0;  // the level payment, dollars
  friend bool operator==(const LoanTerms&, const LoanTerms&) = default;
};

// One payment, in cents.
struct ScheduleRow {
  Int64 number = 0;
  Int64 payment = 0, interest = 0, principal = 0, balance = 0;
};

// The totals row, in cents.
struct ScheduleTotals {
  Int64 payments = 0, interest = 0, principal = 0;  // principal: the amount borrowed
};

// Rows first..last of the table's n + 1 rows (row n + 1 is the totals row).
struct SchedulePage {
  std::vector<ScheduleRow> rows;         // the payment rows asked for, in order
  std::optional<ScheduleTotals> totals;  // when the totals row was asked for
  Int64 paymentsComputed = 0;            // the work done, for the tests
};

inline constexpr Int64 kMaxListedPayments = 100000;
// 10^13 dollars, the first amount with fourteen digits before the point.
inline constexpr Int64 kMaxListedCents = 1000000000000000;
inline constexpr Int64 kCheckpointStride = 1000;

enum class ScheduleListing {
  Listed,
  TooLong,   // more than kMaxListedPayments payments
  TooLarge,  // an amount beyond kMaxListedCents, or no payments
  NoRate,    // a rate that is not a number, or fewer than 1 payment a year
};

class AmortizationWalk {
 public:
  // Walks the whole schedule once (nothing when it is too long to list).
  explicit AmortizationWalk(const LoanTerms& terms);

  ScheduleListing listing() const { return listing_; }

  // Rows first..last of a listed schedule, from the checkpoint before
  // `first`; an empty page for one that is not listed.
  SchedulePage page(Int64 first, Int64 last) const;

 private:
  // Payment k from the balance before it; nothing when an amount leaves the
  // listed range.
  std::optional<ScheduleRow> row(Int64 k, Int64 before) const;

  LoanTerms terms_;
  std::optional<CentInterest> interest_;  // nothing for a rate or payments a year it refuses
  ScheduleListing listing_ = ScheduleListing::Listed;
  Int64 payment_ = 0;               // cents
  std::vector<Int64> checkpoints_;  // the balance before payments 1, 1 + stride, 1 + 2 stride, ...
  ScheduleTotals totals_;
};
