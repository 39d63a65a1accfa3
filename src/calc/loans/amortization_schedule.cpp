/*
 * Walks a level-payment loan in integer cents once, at construction. The walk stops as unlisted
 * for an unusable rate, too many payments, or any amount, running sum or balance beyond
 * kMaxListedCents. Otherwise it records the totals and the balance before every
 * kCheckpointStride-th payment. The walk and page share row, so a page recomputes exactly the
 * figures the walk checked. page restarts from the checkpoint at or before its first row.
 */
#include "calc/loans/amortization_schedule.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/decimal_round.h"
#include "core/numeric.h"

namespace {

// An amount in whole cents, when it lies within the listed range.
std::optional<Int64> listedCents(double amount) {
  const double cents = 100 * toCents(amount);
  // The negated comparison also rejects NaN, which fails every comparison.
  if (!(std::fabs(cents) <= static_cast<double>(kMaxListedCents))) return std::nullopt;
  return roundToInt64(cents);
}

bool listed(Int64 cents) { return std::abs(cents) <= kMaxListedCents; }

}  // namespace

AmortizationWalk::AmortizationWalk(const LoanTerms& terms)
    : terms_(terms), interest_(CentInterest::make(terms.rate, terms.perYear)) {
  const Int64 n = terms.payments;
  if (!interest_) {
    listing_ = ScheduleListing::NoRate;
    return;
  }
  if (n > kMaxListedPayments) {
    listing_ = ScheduleListing::TooLong;
    return;
  }
  const std::optional<Int64> amount = listedCents(terms.amount);
  const std::optional<Int64> payment = listedCents(terms.payment);
  if (n < 1 || !amount || !payment) {
    listing_ = ScheduleListing::TooLarge;
    return;
  }
  payment_ = *payment;
  totals_.principal = *amount;

  // This reserves (n - 1) / stride + 1 slots. For example, n = 1000 gives 1 and n = 1001 gives 2,
  // matching the pushes at k = 1, 1001 and so on.
  checkpoints_.reserve(static_cast<std::size_t>((n - 1) / kCheckpointStride + 1));
  Int64 balance = *amount, paid = 0, interest = 0;
  for (Int64 k = 1, nextCheckpoint = 1; k <= n; ++k) {
    if (k == nextCheckpoint) {
      checkpoints_.push_back(balance);
      nextCheckpoint += kCheckpointStride;
    }
    const std::optional<ScheduleRow> r = row(k, balance);
    if (!r || __builtin_add_overflow(paid, r->payment, &paid) ||
        __builtin_add_overflow(interest, r->interest, &interest)) {
      listing_ = ScheduleListing::TooLarge;
      // A failed walk keeps no partial checkpoints, and page returns an empty page for it before
      // reading any.
      checkpoints_.clear();
      return;
    }
    balance = r->balance;
  }
  totals_.payments = paid;
  totals_.interest = interest;
}

std::optional<ScheduleRow> AmortizationWalk::row(Int64 k, Int64 before) const {
  const std::optional<Int64> interest = interest_->on(before, kMaxListedCents);
  if (!interest) return std::nullopt;
  // The last payment is the remaining balance plus its interest, so its principal equals the
  // balance and after comes to 0.
  const Int64 payment = k == terms_.payments ? before + *interest : payment_;
  const Int64 principal = payment - *interest;
  const Int64 after = before - principal;
  if (!listed(payment) || !listed(after)) return std::nullopt;
  return ScheduleRow{k, payment, *interest, principal, after};
}

SchedulePage AmortizationWalk::page(Int64 first, Int64 last) const {
  SchedulePage page;
  if (listing_ != ScheduleListing::Listed) return page;
  const Int64 n = terms_.payments;
  first = std::max<Int64>(first, 1);
  last = std::min(last, n + 1);
  if (last == n + 1) page.totals = totals_;
  const Int64 end = std::min(last, n);
  if (first > end) return page;

  // For first = 1500 this gives slot 1: the loop starts at payment 1001 from its stored balance,
  // computes 1001..1499 only to carry the balance, and keeps rows from 1500.
  const Int64 slot = (first - 1) / kCheckpointStride;
  Int64 balance = checkpoints_[static_cast<std::size_t>(slot)];
  for (Int64 k = slot * kCheckpointStride + 1; k <= end; ++k) {
    const std::optional<ScheduleRow> r = row(k, balance);
    ++page.paymentsComputed;
    if (!r) break;  // not met: the walk went through every payment
    if (k >= first) page.rows.push_back(*r);
    balance = r->balance;
  }
  return page;
}
