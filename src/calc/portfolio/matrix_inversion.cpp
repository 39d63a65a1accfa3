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

// LU factors of the scaled matrix with the largest pivot of each column;
// false when a pivot is at most kSingularPivot.
bool factor(const Matrix& a, std::size_t n, Factors& f) {
  f.lu = a;
  for (std::size_t p = 0; p < n; ++p) {
    std::size_t best = p;
    for (std::size_t r = p + 1; r < n; ++r) {
      if (std::abs(f.lu[r][p]) > std::abs(f.lu[best][p])) best = r;
    }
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

}  // namespace

bool matrixInversion(LinearSystem& s, Int64 size) {
  if (size < 1 || size > kMaxSystemOrder) return false;
  for (Int64 i = 1; i <= size; ++i) s.solution(i) = 0.0L;
  const auto n = static_cast<std::size_t>(size);
  const auto at = [](std::size_t i) { return static_cast<Int64>(i) + 1; };

  // Rows, then columns, scaled by powers of two to a largest entry in [0.5, 1).
  std::array<int, kWork> rowScale{}, columnScale{};
  Matrix a{};
  Vector b{};
  for (std::size_t i = 0; i < n; ++i) {
    long double largest = 0;
    for (std::size_t j = 0; j < n; ++j) largest = std::max(largest, std::abs(s.matrix(at(i), at(j))));
    bool any = false;
    rowScale[i] = -scaleExponent(largest, any);
    if (!any) return false;
    for (std::size_t j = 0; j < n; ++j) a[i][j] = std::ldexp(s.matrix(at(i), at(j)), rowScale[i]);
    b[i] = std::ldexp(s.rightSide(at(i)), rowScale[i]);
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
  Vector x = solveFactored(f, n, b);
  // One step of refinement: the residual b - a x, solved for the correction.
  Vector r{};
  for (std::size_t i = 0; i < n; ++i) {
    long double v = b[i];
    for (std::size_t j = 0; j < n; ++j) v -= a[i][j] * x[j];
    r[i] = v;
  }
  const Vector d = solveFactored(f, n, r);
  for (std::size_t i = 0; i < n; ++i) {
    const long double v = std::ldexp(x[i] + d[i], columnScale[i]);
    if (!std::isfinite(v)) {
      for (Int64 k = 1; k <= size; ++k) s.solution(k) = 0.0L;
      return false;
    }
    s.solution(at(i)) = v;
  }
  return true;
}
