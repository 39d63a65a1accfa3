#pragma once
// The Loan Shopper compute step: the level payment of a loan and, for a list
// of repayment horizons, the annual payment, the balance still owed before
// the prepayment penalty, and the implicit annual loan rate at which the
// amount received (amount borrowed minus fees) equals the value of the
// payments made and of the balance and penalty paid at the horizon.
//
// Boxes: 1 amount borrowed, 2 annual rate in percent, 3 length in years,
// 4 payments per year (truncated), 5 fees, 6 prepayment penalty. No box is
// written back.
//
// The table lives in column 1 of the chart module's point arrays, rows
// gFirstObs..gLastObs (at most 20):
//   gXToGraph(k, 1)        horizon, in payments
//   gXToGraph(k + 100, 1)  1 when a rate was found for the row, else 0
//   gYToGraph(k, 1)        annual payment
//   gYToGraph(k + 100, 1)  balance at the horizon, before the penalty
//   gYToGraph(k + 200, 1)  implicit annual rate in percent (0 without one)

#include <vector>

#include "core/int64.h"

struct MainWindow;

inline constexpr Int64 kLoanShopStride = 100;
inline constexpr Int64 kMaxHorizons = 20;

// The payments per year read from box 4: its value truncated toward zero.
Int64 loanShopPerYear(const MainWindow& w);

// Reads: gBoxVal(1..6). Writes: gCheck (-1 or the box to correct) and
// gWarning on a refusal; otherwise the table above, gFirstObs, gLastObs, and
// gR and gPV (the last row's periodic rate and the value at it).
void loanShopResults(MainWindow& w);

// The horizons, in payments, for m payments a year (m >= 1) and n payments
// in all: every year up to 20 years' payments, else years 1 to 5, every
// second year to 15, then steps of a multiple of 5 years of at least a tenth
// of what remains; always ending with n (none when n is 0).
std::vector<Int64> repaymentHorizons(Int64 m, Int64 n);

// Writes the horizons into gXToGraph(1.., 1), gFirstObs = 1, gLastObs.
void prepayDates(MainWindow& w, Int64 m, Int64 n);
