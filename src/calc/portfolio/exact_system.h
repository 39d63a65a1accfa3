#pragma once
// Linear systems with integer coefficients worked exactly by fraction-free
// elimination: every intermediate value is an integer (a minor of the
// matrix), so no rational is ever reduced. A square system's solution comes
// as whole numerators over one common denominator, the determinant; a
// matrix's kernel as a basis of whole-number vectors.

#include <array>
#include <optional>

#include <gmpxx.h>

// The least common multiple of the fractions' denominators; a fraction
// times a multiple of its denominator, a whole number.
template <class Fractions>
mpz_class commonDenominator(const Fractions& values) {
  mpz_class l = 1;
  for (const mpq_class& v : values) mpz_lcm(l.get_mpz_t(), l.get_mpz_t(), v.get_den_mpz_t());
  return l;
}
inline mpz_class wholeTimes(const mpq_class& v, const mpz_class& scale) { return v.get_num() * (scale / v.get_den()); }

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

// The one solution of the first `height` rows (s.order of them: the square
// system's), or none where there are several or none (with no unknowns:
// one where every row is 0). The system is used as the working space.
std::optional<IntegerSolution> solveExactly(IntegerSystem& s, int height);

// A system [A B; B' 0] of order k + c (c = s.rightSides, 1 or 2) with A
// regular, whose right-hand sides are the unit vectors of its last c rows,
// by the Schur complement of A: as solveExactly gives it (the determinant's
// sign aside, the numerators' with it), or none where the system is
// singular. Its first k rows are used as the working space.
std::optional<IntegerSolution> solveBordered(IntegerSystem& s, int k);

// A basis of the kernel of a matrix: the vectors d with A d = 0.
struct IntegerKernel {
  int dimension = 0;
  // vectors[v][j]: entry j of basis vector v, a whole number.
  std::array<std::array<mpz_class, kMaxOrder>, kMaxOrder> vectors;
};

// The rank of the matrix of the first `height` rows and `width` columns of
// s.rows (width at most kMaxOrder), and its kernel: one vector for each
// column without a pivot, that column's entry nonzero and the other such
// columns' entries 0. The system is used as the working space.
int rankOf(IntegerSystem& s, int height, int width);
void kernelOf(IntegerSystem& s, int height, int width, IntegerKernel& k);
