#pragma once
// The Loan Shopper computation: the level payment of a loan and, for a list
// of repayment horizons, the annual payment, the balance still owed before
// the prepayment penalty, and the implicit annual loan rate at which the
// amount received (amount borrowed minus fees) equals the value of the
// payments made and of the balance and penalty paid at the horizon.
//
// Boxes: 1 amount borrowed, 2 annual rate in percent, 3 length in years,
// 4 payments per year (truncated), 5 fees, 6 prepayment penalty. No box is
// written back.

#include <optional>
#include <vector>

#include "core/int64.h"
#include "flow/outcome.h"
#include "window/calculator_state.h"

struct MainWindow;

inline constexpr Int64 kMaxHorizons = 20;

struct LoanShopEntries {
  double amount = 0, ratePercent = 0, years = 0;
  double perYear = 0;  // box 4 as typed
  double fees = 0, penalty = 0;
};

// The entries as the boxes hold them.
LoanShopEntries loanShopEntries(const MainWindow& w);

// One repayment horizon of the table.
struct LoanShopRow {
  Int64 payments = 0;        // the horizon, in payments
  double annualPayment = 0;
  double balance = 0;        // owed at the horizon, before the penalty
  std::optional<double> ratePercent;  // the implicit annual rate, where one was found
};

struct LoanShopTable {
  Int64 perYear = 1;             // box 4 truncated toward zero
  std::vector<LoanShopRow> rows;  // at most kMaxHorizons
};

Outcome<LoanShopTable> shopLoan(const LoanShopEntries& e);

// The horizons, in payments, for m payments a year (m >= 1) and n payments
// in all: every year up to 20 years' payments, else years 1 to 5, every
// second year to 15, then steps of a multiple of 5 years of at least a tenth
// of what remains; always ending with n (none when n is 0).
std::vector<Int64> repaymentHorizons(Int64 m, Int64 n);

// What the results screen shows: the last accepted table.
struct LoanShopState : CalculatorState {
  LoanShopTable table;
};
