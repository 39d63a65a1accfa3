#pragma once
// The long-only active-set procedure shared by the frontier and the
// safe-asset portfolio. The caller has filled a system of order n to n + 2
// whose unknowns 1..n are the asset weights (rows 1..n with right-hand side
// 0) and solved it once. While a free weight is negative, the most
// negative one (the lowest asset number among equals) is fixed at zero by
// turning its row into a unit row, and the system is solved again at the
// order the caller's rule gives. An asset once fixed stays fixed.

#include <functional>

#include "calc/portfolio/matrix_inversion.h"

// Which assets the procedure has fixed at zero (1) and which are free (0).
using FixedAssets = Array1<Int64, 8>;

enum class LongOnlyEnd {
  Solved,     // no free weight is negative: solution(1..n) are the weights
  EarlyStop,  // only two assets were free: the fixed ones and the negative one
              // get 0, the other one 1
  Singular,   // a solve found no pivot in some column
};

struct LongOnlyRules {
  // The order of every solve after the first, read after each fixing.
  std::function<Int64(const FixedAssets& fixedAtZero)> size;
  // The solver of every solve after the first.
  bool (*solve)(LinearSystem&, Int64) = matrixInversion;
  // Where given, whether the system after a fixing is singular by what
  // the caller knows of it, whatever the solver would find: the procedure
  // then ends as at a singular system.
  std::function<bool(const FixedAssets& fixedAtZero)> singular;
};

// Runs the procedure for n assets (2..8) on the solved system s, with
// fixedAtZero cleared first; at most n - 1 solves in all, counting the
// caller's first.
LongOnlyEnd longOnlySolve(LinearSystem& s, Int64 n, FixedAssets& fixedAtZero, const LongOnlyRules& rules);
