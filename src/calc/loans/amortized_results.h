#pragma once
// The Amortized Loans compute step: reads the four boxes of the known
// attributes, checks them in box order, runs the feasibility tests of the
// chosen solve, and either names the box to correct (gCheck, gWarning) or
// solves the fifth attribute, writes it back into its hidden box and stores
// the loan with its duration.
//
// Boxes: 1 amount borrowed, 2 nominal annual rate in percent, 3 payments per
// year, 4 total number of payments, 5 periodic payment. gChoice (0..4) names
// the solved attribute, box gChoice + 1.

#include "core/int64.h"

struct MainWindow;

// Solve-for choices (gChoice).
inline constexpr Int64 kSolveAmount = 0;
inline constexpr Int64 kSolveRate = 1;
inline constexpr Int64 kSolvePerYear = 2;
inline constexpr Int64 kSolveCount = 3;
inline constexpr Int64 kSolvePayment = 4;

// Reads: gChoice, gBoxVal(1..5) but the solved box. Writes: the known ones
// of gPV, gR, gX before any check; gCheck (-1 or the box to correct) and
// gWarning on a refusal; gK and gN (the solved one 0) once the input checks
// pass; on success the solved attribute (gPV, gR, gK, gN or gX), gDuration
// (years), gName1 and the solved box with its entry flag set.
void loanResults(MainWindow& w);
