#pragma once
// The Annuities compute step: the present value, future value and duration
// of n payments, m a year, the first of size X at the end of the current
// period and each later one larger by a constant growth rate, at an
// effective annual interest rate.
//
// Boxes: 1 X, 2 annual growth rate in percent, 3 payments a year m, 4 total
// payments n, 5 effective annual interest rate in percent. gX, gRR and gR
// take boxes 1, 2 and 5 before the checks; on success gK = m, gN = n (chart
// module), gName1 the frequency word, gPV, gFV (at the last payment) and
// gDuration (years) change together. A refusal sets gCheck and gWarning.

#include "core/int64.h"

struct MainWindow;

void annuityResults(MainWindow& w);

// Closed forms of the sums over the payments, with q = (1 + g) / (1 + r) the
// ratio of one payment's present value to the one before it, given as
// logRatio = ln q (0 when the rates are equal):
// sum of q^(i-1), i = 1..n;
double geometricSum(double logRatio, double n);
// and the present-value weighted mean of the payment numbers,
// sum of i q^(i-1) over sum of q^(i-1).
double meanPaymentNumber(double logRatio, double n);

// The value, at the date of payment i (1..gN), of payments 1 to i with
// interest, for the annuity of the last accepted compute step.
double annuityValueAfter(const MainWindow& w, Int64 i);
