#include "calc/portfolio/matrix_inversion.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

// Working tables indexed from 0. Plain arrays: the elimination's inner
// loops run thousands of times a press.
constexpr auto kWork = static_cast<std::size_t>(kMaxSystemOrder);
using Matrix = std::array<std::array<long double, kWork>, kWork>;
using Vector = std::array<long double, kWork>;

// The power of two nearest below the largest magnitude of `values`, as its
// exponent; 0 for no nonzero value (with `any` false).
int scaleExponent(long double largest, bool& any) {
  any = largest > 0;
  if (!any) return 0;
  int e = 0;
  std::frexp(largest, &e);
  return e;
}

struct Factors {
  Matrix lu{};
  std::array<std::size_t, kWork> row{};  // pivot row of each step
};

// LU factors of the scaled matrix with the largest pivot of each column,
// unless the diagonal entry is at least half of it; false when a pivot is
// at most kSingularPivot. Keeping the diagonal keeps each weight on its
// own asset's row: a weight of 1e-419 on an asset of variance 1e+600 taken
// from the budget row instead would come out as its rounding, 1e-38.
bool factor(const Matrix& a, std::size_t n, Factors& f) {
  f.lu = a;
  for (std::size_t p = 0; p < n; ++p) {
    std::size_t best = p;
    for (std::size_t r = p + 1; r < n; ++r) {
      if (std::abs(f.lu[r][p]) > std::abs(f.lu[best][p])) best = r;
    }
    if (std::abs(f.lu[p][p]) >= std::abs(f.lu[best][p]) / 2) best = p;
    if (!(std::abs(f.lu[best][p]) > kSingularPivot)) return false;
    f.row[p] = best;
    std::swap(f.lu[p], f.lu[best]);
    for (std::size_t r = p + 1; r < n; ++r) {
      const long double m = f.lu[r][p] / f.lu[p][p];
      f.lu[r][p] = m;
      if (m == 0) continue;
      for (std::size_t c = p + 1; c < n; ++c) f.lu[r][c] -= m * f.lu[p][c];
    }
  }
  return true;
}

// x solving the factored system for the right-hand side b.
Vector solveFactored(const Factors& f, std::size_t n, Vector b) {
  // The factors hold the multipliers in the rows' final order: every
  // interchange first, then the forward substitution.
  for (std::size_t p = 0; p < n; ++p) std::swap(b[p], b[f.row[p]]);
  for (std::size_t p = 0; p < n; ++p) {
    for (std::size_t r = p + 1; r < n; ++r) b[r] -= f.lu[r][p] * b[p];
  }
  for (std::size_t p = n; p-- > 0;) {
    long double v = b[p];
    for (std::size_t c = p + 1; c < n; ++c) v -= f.lu[p][c] * b[c];
    b[p] = v / f.lu[p][p];
  }
  return b;
}

// The exponents d of the symmetric scaling 2^d(i) a(i, j) 2^d(j): a row and
// column with a nonzero diagonal entry (a weight's) by the power of two
// nearest the inverse square root of that entry, one with a zero diagonal (a
// constraint and its multiplier) by the power that brings the row's largest
// entry, with the weights' scaling, near 1. The weights' block then holds
// correlations rather than covariances: variances of 1e-600 (deviations of
// 1e-300) beside a multiplier's column of ones no longer look like zeros to
// the row and column scaling that follows.
std::array<int, kWork> symmetricScale(const LinearSystem& s, std::size_t n) {
  const auto at = [](std::size_t i) { return static_cast<Int64>(i) + 1; };
  std::array<int, kWork> d{};
  for (std::size_t i = 0; i < n; ++i) {
    const long double diagonal = std::abs(s.matrix(at(i), at(i)));
    if (!(diagonal > 0) || !std::isfinite(diagonal)) continue;
    int e = 0;
    std::frexp(diagonal, &e);
    d[i] = -e / 2;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (s.matrix(at(i), at(i)) != 0) continue;
    long double largest = 0;
    for (std::size_t j = 0; j < n; ++j) largest = std::max(largest, std::ldexp(std::abs(s.matrix(at(i), at(j))), d[j]));
    bool any = false;
    d[i] = -scaleExponent(largest, any);
  }
  return d;
}

// Solves the system of order n scaled symmetrically by 2^symmetric, then
// row by row and column by column to a largest entry in [0.5, 1), into x;
// false when a scaled pivot is at most kSingularPivot or a result is not
// finite.
bool solveScaled(const LinearSystem& s, std::size_t n, const std::array<int, kWork>& symmetric, Vector& x) {
  const auto at = [](std::size_t i) { return static_cast<Int64>(i) + 1; };
  std::array<int, kWork> rowScale{}, columnScale{};
  Matrix a{};
  Vector b{};
  for (std::size_t i = 0; i < n; ++i) {
    long double largest = 0;
    for (std::size_t j = 0; j < n; ++j) {
      a[i][j] = std::ldexp(s.matrix(at(i), at(j)), symmetric[i] + symmetric[j]);
      largest = std::max(largest, std::abs(a[i][j]));
    }
    bool any = false;
    rowScale[i] = -scaleExponent(largest, any);
    if (!any) return false;
    for (std::size_t j = 0; j < n; ++j) a[i][j] = std::ldexp(a[i][j], rowScale[i]);
    b[i] = std::ldexp(s.rightSide(at(i)), symmetric[i] + rowScale[i]);
  }
  for (std::size_t j = 0; j < n; ++j) {
    long double largest = 0;
    for (std::size_t i = 0; i < n; ++i) largest = std::max(largest, std::abs(a[i][j]));
    bool any = false;
    columnScale[j] = -scaleExponent(largest, any);
    if (!any) return false;
    for (std::size_t i = 0; i < n; ++i) a[i][j] = std::ldexp(a[i][j], columnScale[j]);
  }

  Factors f;
  if (!factor(a, n, f)) return false;
  x = solveFactored(f, n, b);
  // One step of refinement: the residual b - a x, solved for the correction.
  Vector r{};
  for (std::size_t i = 0; i < n; ++i) {
    long double v = b[i];
    for (std::size_t j = 0; j < n; ++j) v -= a[i][j] * x[j];
    r[i] = v;
  }
  const Vector d = solveFactored(f, n, r);
  for (std::size_t i = 0; i < n; ++i) {
    x[i] = std::ldexp(x[i] + d[i], columnScale[i] + symmetric[i]);
    if (!std::isfinite(x[i])) return false;
  }
  return true;
}

// The system with the columns of the unknowns that unit rows fix at 0 (a
// nonzero diagonal entry alone in its row, right-hand side 0: an asset the
// long-only procedure has fixed) cleared outside those rows. The solution is
// the same, but the fixed asset's covariances, 1e+100 where the free ones'
// are 1, no longer decide the rows' scaling and swamp them.
LinearSystem withoutFixedColumns(const LinearSystem& s, Int64 size) {
  LinearSystem t = s;
  for (Int64 i = 1; i <= size; ++i) {
    bool unit = s.matrix(i, i) != 0 && s.rightSide(i) == 0;
    for (Int64 j = 1; j <= size && unit; ++j) unit = j == i || s.matrix(i, j) == 0;
    if (!unit) continue;
    for (Int64 r = 1; r <= size; ++r) {
      if (r != i) t.matrix(r, i) = 0.0L;
    }
  }
  return t;
}

}  // namespace

bool matrixInversion(LinearSystem& s, Int64 size) {
  if (size < 1 || size > kMaxSystemOrder) return false;
  for (Int64 i = 1; i <= size; ++i) s.solution(i) = 0.0L;
  const auto n = static_cast<std::size_t>(size);
  // Rows and columns scaled alone first: where the assets' scales are near
  // one another this keeps the digits of weights that a constraint forces
  // onto an asset of large variance. A system singular at that scaling is
  // tried again scaled symmetrically first; singular at both, it is taken as
  // singular.
  const LinearSystem t = withoutFixedColumns(s, size);
  Vector x{};
  if (!solveScaled(t, n, std::array<int, kWork>{}, x) && !solveScaled(t, n, symmetricScale(t, n), x)) return false;
  for (std::size_t i = 0; i < n; ++i) s.solution(static_cast<Int64>(i) + 1) = x[i];
  return true;
}
