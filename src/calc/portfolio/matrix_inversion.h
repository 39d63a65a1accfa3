#pragma once
// The linear systems of the frontier and of the safe-asset portfolio: the
// matrix times the solution equals the right-hand side, solved in long
// double. An unknown that a unit row fixes at 0 (an asset the long-only
// procedure has fixed) has its column left out of the other rows. The
// system is scaled by powers of two (an exact scaling), every row and then
// every column to a largest entry near 1, so that neither the assets'
// scales nor the size of the means decide which system counts as singular;
// a system singular at that scaling is tried again scaled symmetrically
// first (each weight's row and column by the inverse square root of its
// diagonal entry, each constraint's to entries near 1), which deviations of
// 1e-300 need. Then Gaussian elimination with the largest pivot of each
// column, the diagonal entry kept while it is at least half of it, and one
// step of refinement from the residual. A system that is not singular has
// one solution whatever the order of the pivots, and this order keeps the
// rounding of its digits small.

#include <array>

#include "calc/portfolio/assets.h"
#include "window/array1.h"

// A scaled pivot at or below this: the system is singular, or so nearly
// singular that its solution has no digit to show.
inline constexpr long double kSingularPivot = 1e-14L;
// Up to 8 weights and 2 multipliers.
inline constexpr Int64 kMaxSystemOrder = 10;

// One calculation's working system, indexed from 1.
struct LinearSystem {
  Array2<long double, kMaxSystemOrder, kMaxSystemOrder> matrix;
  Array1<long double, kMaxSystemOrder> rightSide;
  Array1<long double, kMaxSystemOrder> solution;
};

// Solves the system of order `size` (1..10) in rows and columns 1..size,
// writing solution(1..size); the matrix, the right-hand side and the
// solution above `size` are left as they were. A unit row (1 on the
// diagonal, 0 elsewhere) with right-hand side 0 gives exactly 0. False
// when the system is singular (or nearly so): solution(1..size) is then 0.
// A size outside 1..10 solves nothing and gives false.
bool matrixInversion(LinearSystem& s, Int64 size);

// The system solved scaled symmetrically first where some variance lies far
// (anyVarianceFar), as matrixInversion otherwise: each weight then keeps digits
// of its own, where the rows' scaling alone leaves a weight that should be
// 1e-139 at the rounding of the others, 1e-19, which on a variance of
// 1e+300 swamps the portfolio's variance, or gives a weight of -1e-50 the
// sign of its rounding. Callers run their procedure both ways and keep the
// portfolio of lesser variance.
bool matrixInversionSymmetric(LinearSystem& s, Int64 size);

// Whether a variance of assets 1..n lies beyond 2^64 or below 2^-64
// (1.8e+19, 5.4e-20), which no plain decimal of the boxes reaches: there
// the two scalings differ.
bool anyVarianceFar(const PreciseCovariances& c, Int64 n);

// The same solver on plain tables indexed from 0, for the searches over
// every support (some 500 systems a press): the matrix of order `order`
// (1..10) in a, `count` (1 or 2) right-hand sides in the columns of b,
// solved with one factorization and replaced by their solutions. Where it
// solved at the rows' scaling and some variance lies far, the same system
// is solved scaled symmetrically first as well (see
// matrixInversionSymmetric), into `again`. 0 where the system is singular
// (or nearly so; b left as it was), 1 with the solutions in b alone, 2 in b
// and in again.
using PlainMatrix = std::array<std::array<long double, kMaxSystemOrder>, kMaxSystemOrder>;
using PlainSides = std::array<std::array<long double, 2>, kMaxSystemOrder>;
int solvePlainTwice(const PlainMatrix& a, PlainSides& b, PlainSides& again, int order, int count);
