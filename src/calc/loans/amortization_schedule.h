#pragma once
// The amortization schedule of a level-payment loan: payment, interest,
// principal and unpaid balance payment by payment, and a totals row. Only
// the rows asked for are computed, plus what the totals need.
//
// Each payment's interest is the balance times the periodic rate, rounded to
// the cent; the payment is the level one except the last, which is the
// remaining balance plus its interest, so the balance ends at zero. The
// first kWalkedPayments payments are walked one by one from the amount, so
// their cent roundings carry from row to row; later balances follow from the
// last walked one in closed form, rounded to the cent, so a schedule of ten
// digits' worth of payments is still computed at once.

#include <optional>
#include <vector>

#include "window/array1.h"

// The loan as stored by the results step.
struct LoanTerms {
  double amount = 0;   // gPV
  double rate = 0;     // gR, annual percent
  Int64 perYear = 1;   // gK, at least 1
  Int64 payments = 0;  // gN
  double payment = 0;  // gX
};

struct ScheduleRow {
  Int64 number = 0;
  double payment = 0, interest = 0, principal = 0, balance = 0;
};

struct ScheduleTotals {
  double payments = 0, interest = 0, principal = 0;  // principal: the amount borrowed
};

// Rows first..last of the table's n + 1 rows (row n + 1 is the totals row).
struct SchedulePage {
  std::vector<ScheduleRow> rows;         // the payment rows asked for, in order
  std::optional<ScheduleTotals> totals;  // when the totals row was asked for
  Int64 paymentsComputed = 0;            // the work done, for the tests
};

inline constexpr Int64 kWalkedPayments = 10000;

SchedulePage amortizationPage(const LoanTerms& t, Int64 first, Int64 last);
