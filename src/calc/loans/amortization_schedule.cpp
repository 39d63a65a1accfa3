#include "calc/loans/amortization_schedule.h"

#include <algorithm>

#include "calc/loans/loan_math.h"
#include "render/numeric.h"

namespace {

double toCents(double v) { return 0.01 * roundHalfAway(100 * v); }

// The balance after payment k >= from, in closed form from the balance
// `start` after payment `from`, rounded to the cent.
class ClosedBalance {
 public:
  ClosedBalance(const LoanTerms& t, Int64 from, double start)
      : from_(from), start_(start), i_(0.01 * t.rate / static_cast<double>(t.perYear)), payment_(t.payment) {}
  double after(Int64 k) const {
    if (k == from_) return start_;
    // The first payment's principal, then growing by (1 + i) each payment.
    const double principal = payment_ - start_ * i_;
    if (principal == 0) return start_;
    return toCents(start_ - principal * accumulationFactor(static_cast<double>(k - from_), i_));
  }

 private:
  Int64 from_;
  double start_, i_, payment_;
};

}  // namespace

SchedulePage amortizationPage(const LoanTerms& t, Int64 first, Int64 last) {
  SchedulePage page;
  const Int64 n = t.payments;
  if (n < 1 || t.perYear < 1) return page;
  first = std::max<Int64>(first, 1);
  last = std::min(last, n + 1);
  const bool withTotals = last == n + 1;
  const Int64 needed = withTotals ? n : last;
  const Int64 walked = std::min(needed, kWalkedPayments);

  const double perYear = static_cast<double>(t.perYear);
  const auto interestOn = [&](double balance) { return roundHalfAway(100 * ((balance * 0.01) * t.rate / perYear)) * 0.01; };
  const auto lastRow = [&](double before) {
    const double interest = interestOn(before);
    const double payment = before + interest;
    const double principal = payment - interest;
    return ScheduleRow{n, payment, interest, principal, before - principal};
  };

  double balance = t.amount, paid = 0, interestPaid = 0;
  for (Int64 k = 1; k <= walked; ++k) {
    const double interest = interestOn(balance);
    interestPaid += interest;
    const double payment = k == n ? balance + interest : t.payment;
    paid += payment;
    const double principal = payment - interest;
    balance -= principal;
    ++page.paymentsComputed;
    if (k >= first) page.rows.push_back({k, payment, interest, principal, balance});
  }

  if (needed > walked) {
    const ClosedBalance closed(t, walked, balance);
    const auto row = [&](Int64 k) {
      ++page.paymentsComputed;
      const double before = closed.after(k - 1);
      if (k == n) return lastRow(before);
      const double after = closed.after(k);
      const double principal = before - after;
      return ScheduleRow{k, t.payment, t.payment - principal, principal, after};
    };
    for (Int64 k = std::max(first, walked + 1); k <= std::min(last, n); ++k) page.rows.push_back(row(k));
    if (withTotals) {
      // The level payments between the walked ones and the last, whose
      // principals add up to the fall of the balance.
      const ScheduleRow closing = row(n);
      const double between = static_cast<double>(n - 1 - walked) * t.payment;
      paid += between + closing.payment;
      interestPaid += between - (balance - closed.after(n - 1)) + closing.interest;
    }
  }
  if (withTotals) page.totals = ScheduleTotals{paid, interestPaid, t.amount};
  return page;
}
