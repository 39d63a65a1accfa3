#include "calc/portfolio/exact_system.h"

#include <utility>

std::optional<IntegerSolution> solveExactly(IntegerSystem& s) {
  const int n = s.order;
  const int width = n + s.rightSides;
  auto& a = s.rows;
  // Forward elimination: after step p, entry (i, j) below row p is the
  // determinant of rows 0..p and i by columns 0..p and j, which the previous
  // pivot divides exactly. Any nonzero pivot will do: the values are exact.
  mpz_class previous = 1;
  for (int p = 0; p < n; ++p) {
    int pivot = p;
    while (pivot < n && sgn(a[pivot][p]) == 0) ++pivot;
    if (pivot == n) return std::nullopt;
    if (pivot != p) std::swap(a[pivot], a[p]);
    for (int i = p + 1; i < n; ++i) {
      const bool below = sgn(a[i][p]) != 0;
      for (int j = p + 1; j < width; ++j) {
        mpz_ptr x = a[i][j].get_mpz_t();
        mpz_mul(x, x, a[p][p].get_mpz_t());
        if (below) mpz_submul(x, a[i][p].get_mpz_t(), a[p][j].get_mpz_t());
        if (p > 0) mpz_divexact(x, x, previous.get_mpz_t());
      }
      a[i][p] = 0;
    }
    previous = a[p][p];
  }
  // Back substitution for determinant times each unknown (Cramer's
  // numerators, whole numbers): each division is exact.
  IntegerSolution solution;
  solution.determinant = a[n - 1][n - 1];
  mpz_class sum;
  for (int r = 0; r < s.rightSides; ++r) {
    auto& x = solution.numerators[static_cast<std::size_t>(r)];
    for (int i = n - 1; i >= 0; --i) {
      mpz_mul(sum.get_mpz_t(), solution.determinant.get_mpz_t(), a[i][n + r].get_mpz_t());
      for (int j = i + 1; j < n; ++j) mpz_submul(sum.get_mpz_t(), a[i][j].get_mpz_t(), x[j].get_mpz_t());
      mpz_divexact(x[i].get_mpz_t(), sum.get_mpz_t(), a[i][i].get_mpz_t());
    }
  }
  return solution;
}
