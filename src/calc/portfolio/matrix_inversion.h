#pragma once
// The linear systems of the frontier and of the safe-asset portfolio: the
// matrix times the solution equals the right-hand side, solved by
// Gauss-Jordan inversion (the first row below the diagonal whose entry
// exceeds 1e-8 in magnitude is the pivot; no search for the largest), then
// the inverse times the right-hand side.

#include "window/array1.h"

inline constexpr double kPivotThreshold = 1e-8;
// Up to 8 weights and 2 multipliers.
inline constexpr Int64 kMaxSystemOrder = 10;

// One calculation's working system, indexed from 1.
struct LinearSystem {
  Array2<double, kMaxSystemOrder, kMaxSystemOrder> matrix;
  Array1<double, kMaxSystemOrder> rightSide;
  Array1<double, kMaxSystemOrder> solution;
};

// Solves the system of order `size` (1..10) in rows and columns 1..size,
// writing solution(1..size); the matrix, the right-hand side and the
// solution above `size` are left as they were. False when some column has no
// pivot (the system is singular or nearly so): solution(1..size) is then 0.
// A size outside 1..10 solves nothing and gives false.
bool matrixInversion(LinearSystem& s, Int64 size);
