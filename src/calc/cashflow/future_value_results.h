#pragma once
// The Present/Future Value compute step: the present value of up to gN dated
// amounts at an annual required return, and their value at a chosen date.
//
// Boxes (N = gN columns): 1..N dates in years from now (any real number),
// N + 1..2N the amounts, 2N + 1 the required return in percent, 2N + 2 the
// date of the valuation in years from now. On success gAlph, gBet, gR, gX,
// gPV and gFV hold the entries and the two values; a refusal sets gCheck and
// gWarning and leaves the earlier results.

#include "core/int64.h"

struct MainWindow;

void FVresults(MainWindow& w);

// The box of the required return and the box of the valuation date.
Int64 requiredReturnBox(const MainWindow& w);
Int64 valuationDateBox(const MainWindow& w);
