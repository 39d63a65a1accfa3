#include "calc/portfolio/exact_system.h"

#include <utility>

namespace {

// Forward elimination of the first `height` rows and `width` columns to
// echelon form: after each pivot, entry (i, j) below it is the determinant
// of the pivot rows and row i by the pivot columns and column j, which the
// previous pivot divides exactly. Any nonzero pivot will do: the values are
// exact. A column with no nonzero entry left below the pivots so far has no
// pivot, and stays zero there. The rank, with the pivots' columns and the
// last pivot (a minor of those columns).
int toEchelon(IntegerSystem& s, int height, int width, std::array<int, kMaxOrder>& pivotColumn, mpz_class& last) {
  auto& a = s.rows;
  int rank = 0;
  last = 1;
  for (int j = 0; j < width && rank < height; ++j) {
    int pivot = rank;
    while (pivot < height && sgn(a[pivot][j]) == 0) ++pivot;
    if (pivot == height) continue;
    if (pivot != rank) std::swap(a[pivot], a[rank]);
    for (int i = rank + 1; i < height; ++i) {
      const bool below = sgn(a[i][j]) != 0;
      for (int l = j + 1; l < width; ++l) {
        mpz_ptr x = a[i][l].get_mpz_t();
        mpz_mul(x, x, a[rank][j].get_mpz_t());
        if (below) mpz_submul(x, a[i][j].get_mpz_t(), a[rank][l].get_mpz_t());
        if (rank > 0) mpz_divexact(x, x, last.get_mpz_t());
      }
      a[i][j] = 0;
    }
    last = a[rank][j];
    pivotColumn[rank++] = j;
  }
  return rank;
}

// Back substitution through the echelon rows for the unknowns of the pivot
// columns, with column `column` as the right-hand side times `scale` (the
// last pivot: Cramer's numerators over it, whole numbers, so each division
// is exact): out[pc_i] = (scale a[i][column] - the sum over l > i of
// a[i][pc_l] out[pc_l]) / a[i][pc_i].
void backSubstitute(const IntegerSystem& s, int rank, const std::array<int, kMaxOrder>& pivotColumn,
                    const mpz_class& scale, int column, std::array<mpz_class, kMaxOrder>& out) {
  const auto& a = s.rows;
  mpz_class sum;
  for (int i = rank - 1; i >= 0; --i) {
    mpz_mul(sum.get_mpz_t(), scale.get_mpz_t(), a[i][column].get_mpz_t());
    for (int l = i + 1; l < rank; ++l) {
      mpz_submul(sum.get_mpz_t(), a[i][pivotColumn[l]].get_mpz_t(), out[pivotColumn[l]].get_mpz_t());
    }
    mpz_divexact(out[pivotColumn[i]].get_mpz_t(), sum.get_mpz_t(), a[i][pivotColumn[i]].get_mpz_t());
  }
}

}  // namespace

std::optional<IntegerSolution> solveExactly(IntegerSystem& s, int height) {
  const int n = s.order;
  // One solution where every one of the n columns has a pivot, and (with
  // more rows than unknowns) no right-hand side has one: the rows below
  // the pivots are 0.
  std::array<int, kMaxOrder> pivotColumn{};
  mpz_class last;
  if (toEchelon(s, height, n + s.rightSides, pivotColumn, last) != n || (n > 0 && pivotColumn[n - 1] != n - 1)) {
    return std::nullopt;
  }
  // The determinant times each unknown.
  IntegerSolution solution;
  solution.determinant = last;
  for (int r = 0; r < s.rightSides; ++r) {
    backSubstitute(s, n, pivotColumn, last, n + r, solution.numerators[static_cast<std::size_t>(r)]);
  }
  return solution;
}

std::optional<IntegerSolution> solveBordered(IntegerSystem& s, int k) {
  // Z = a A^-1 B, a = A's determinant (A's rows with B as their right-hand
  // sides), and S = B'Z = a B'A^-1 B. With m the multipliers and x the rest,
  // A x + B m = 0 and B'x = e_r give m = -a S^-1 e_r, x = Z S^-1 e_r. The
  // system's determinant is det A det(-B'A^-1 B): for c = 1, D = -S; for
  // c = 2, D = det S / a; both whole, as D m and D x are (D times the
  // solution is the adjugate's column): for c = 1, D m = a, D x = -Z; for
  // c = 2, D m = -adj(S) e_r and D x = Z adj(S) e_r / a.
  const int c = s.rightSides;
  const int order = s.order;
  s.order = k;
  std::optional<IntegerSolution> z = solveExactly(s, k);
  s.order = order;
  if (!z) return std::nullopt;
  const mpz_class& a = z->determinant;
  std::array<std::array<mpz_class, kMaxRightSides>, kMaxRightSides> schur;
  for (int r = 0; r < c; ++r) {
    for (int q = 0; q < c; ++q) {
      schur[r][q] = 0;
      for (int i = 0; i < k; ++i) {
        mpz_addmul(schur[r][q].get_mpz_t(), s.rows[k + r][i].get_mpz_t(), z->numerators[q][i].get_mpz_t());
      }
    }
  }
  IntegerSolution x;
  if (c == 1) {
    x.determinant = -schur[0][0];
    for (int i = 0; i < k; ++i) x.numerators[0][i] = -z->numerators[0][i];
    x.numerators[0][k] = a;
  } else {
    mpz_class det = schur[0][0] * schur[1][1] - schur[0][1] * schur[1][0];
    mpz_divexact(x.determinant.get_mpz_t(), det.get_mpz_t(), a.get_mpz_t());
    const std::array<std::array<mpz_class, 2>, 2> adjugate{
        {{schur[1][1], -schur[0][1]}, {-schur[1][0], schur[0][0]}}};
    for (int r = 0; r < c; ++r) {
      auto& n = x.numerators[static_cast<std::size_t>(r)];
      for (int q = 0; q < c; ++q) n[k + q] = -adjugate[q][r];
      for (int i = 0; i < k; ++i) {
        mpz_mul(n[i].get_mpz_t(), z->numerators[0][i].get_mpz_t(), adjugate[0][r].get_mpz_t());
        mpz_addmul(n[i].get_mpz_t(), z->numerators[1][i].get_mpz_t(), adjugate[1][r].get_mpz_t());
        mpz_divexact(n[i].get_mpz_t(), n[i].get_mpz_t(), a.get_mpz_t());
      }
    }
  }
  if (sgn(x.determinant) == 0) return std::nullopt;
  return x;
}

int rankOf(IntegerSystem& s, int height, int width) {
  std::array<int, kMaxOrder> pivotColumn{};
  mpz_class last;
  return toEchelon(s, height, width, pivotColumn, last);
}

void kernelOf(IntegerSystem& s, int height, int width, IntegerKernel& k) {
  std::array<int, kMaxOrder> pivotColumn{};
  mpz_class last;
  const int rank = toEchelon(s, height, width, pivotColumn, last);
  std::array<bool, kMaxOrder> pivotal{};
  for (int i = 0; i < rank; ++i) pivotal[pivotColumn[i]] = true;
  // For each column f without a pivot: d_f = the last pivot, and the pivot
  // columns' entries from the triangular system U y = column f, times that
  // minor, with their signs turned: A d = 0.
  k.dimension = 0;
  mpz_class divisor;
  for (int f = 0; f < width; ++f) {
    if (pivotal[f]) continue;
    auto& d = k.vectors[k.dimension++];
    for (int j = 0; j < width; ++j) d[j] = 0;
    backSubstitute(s, rank, pivotColumn, last, f, d);
    for (int i = 0; i < rank; ++i) mpz_neg(d[pivotColumn[i]].get_mpz_t(), d[pivotColumn[i]].get_mpz_t());
    d[f] = last;
    // Over the entries' greatest common divisor: the same direction, in
    // the smallest whole numbers.
    divisor = 0;
    for (int j = 0; j < width; ++j) mpz_gcd(divisor.get_mpz_t(), divisor.get_mpz_t(), d[j].get_mpz_t());
    for (int j = 0; j < width; ++j) mpz_divexact(d[j].get_mpz_t(), d[j].get_mpz_t(), divisor.get_mpz_t());
  }
}
