#pragma once
// The linear systems of the frontier and of the safe-asset portfolio: gMatrix
// times gBet equals gAlph, solved by Gauss-Jordan inversion (the first row
// below the diagonal whose entry exceeds 1e-8 in magnitude is the pivot; no
// search for the largest), then the inverse times the right-hand side.

#include "core/int64.h"

struct MainWindow;

inline constexpr double kPivotThreshold = 1e-8;

// Solves the system of order `size` (1..10) in rows and columns 1..size of
// gMatrix and gAlph, writing gBet(1..size); gMatrix, gAlph and gBet above
// `size` are left as they were. False when some column has no pivot (the
// system is singular or nearly so): gBet(1..size) is then 0. A size outside
// 1..10 solves nothing and gives false.
bool matrixInversion(MainWindow& w, Int64 size);
