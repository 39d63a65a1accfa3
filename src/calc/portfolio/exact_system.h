#pragma once
// Square linear systems with integer coefficients solved exactly by
// fraction-free elimination: every intermediate value is an integer (a minor
// of the matrix), so no rational is ever reduced, and the solution comes as
// whole numerators over one common denominator, the determinant.

#include <array>
#include <optional>

#include <gmpxx.h>

// The largest system: eight weights and two multipliers.
inline constexpr int kMaxOrder = 10;
// Right-hand sides solved at once: one per constraint.
inline constexpr int kMaxRightSides = 2;

struct IntegerSystem {
  int order = 0;
  int rightSides = 0;
  // Row r (0-based): coefficients 0..order-1, then the right-hand sides.
  std::array<std::array<mpz_class, kMaxOrder + kMaxRightSides>, kMaxOrder> rows;
};

struct IntegerSolution {
  mpz_class determinant;  // never 0
  // numerators[s][i]: unknown i of right-hand side s times the determinant.
  std::array<std::array<mpz_class, kMaxOrder>, kMaxRightSides> numerators;
};

// The solution, or none where the matrix is singular. The system is used as
// the working space.
std::optional<IntegerSolution> solveExactly(IntegerSystem& s);
