#include "calc/portfolio/matrix_inversion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

namespace {

// Working tables indexed from 0. Plain arrays: the elimination's inner
// loops run thousands of times a press.
constexpr auto kWork = static_cast<std::size_t>(kMaxSystemOrder);
using Matrix = PlainMatrix;
using Vector = std::array<long double, kWork>;

// frexp's exponent of a positive finite long double (x = f 2^e, f in
// [0.5, 1)), read from its bits where it is x86's 80-bit format (a 15-bit
// biased exponent above the 64-bit significand): the solver scales every
// entry, and libm's frexp is a call for each.
int binaryExponent(long double x) {
  if constexpr (std::numeric_limits<long double>::digits == 64 && sizeof(long double) >= 10) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &x, sizeof x);
    const int biased = ((bytes[9] & 0x7f) << 8) | bytes[8];
    if (biased != 0 && biased != 0x7fff) return biased - 16382;
  }
  int e = 0;
  std::frexp(x, &e);
  return e;
}

// 2^k exactly, built from its bits where long double is x86's 80-bit format.
long double powerOfTwo(int k) {
  if constexpr (std::numeric_limits<long double>::digits == 64 && sizeof(long double) >= 10) {
    const int biased = k + 16383;
    if (biased > 0 && biased < 0x7fff) {
      unsigned char bytes[sizeof(long double)] = {};
      const std::uint64_t significand = std::uint64_t{1} << 63;
      std::memcpy(bytes, &significand, sizeof significand);
      bytes[8] = static_cast<unsigned char>(biased & 0xff);
      bytes[9] = static_cast<unsigned char>(biased >> 8);
      long double x = 0;
      std::memcpy(&x, bytes, sizeof x);
      return x;
    }
  }
  return std::ldexp(1.0L, k);
}

// The power of two nearest below the largest magnitude of `values`, as its
// exponent; 0 for no nonzero value (with `any` false).
int scaleExponent(long double largest, bool& any) {
  any = largest > 0;
  if (!any) return 0;
  return binaryExponent(largest);
}

// The power of two that brings `largest` into [0.5, 1); 0 with `any` false
// for no nonzero value.
long double inverseScale(long double largest, bool& any) {
  any = largest > 0;
  if (!any) return 0;
  return powerOfTwo(-binaryExponent(largest));
}

// Only the leading n by n block of lu and the first n pivot rows are
// written and read.
struct Factors {
  Matrix lu;
  std::array<std::size_t, kWork> row;  // pivot row of each step
};

// LU factors of the scaled matrix with the largest pivot of each column,
// unless the diagonal entry is at least half of it; false when a pivot is
// at most kSingularPivot. Keeping the diagonal keeps each weight on its
// own asset's row: a weight of 1e-419 on an asset of variance 1e+600 taken
// from the budget row instead would come out as its rounding, 1e-38.
// The scaled matrix is in f.lu, and is factored in place.
bool factor(std::size_t n, Factors& f) {
  for (std::size_t p = 0; p < n; ++p) {
    std::size_t best = p;
    for (std::size_t r = p + 1; r < n; ++r) {
      if (std::abs(f.lu[r][p]) > std::abs(f.lu[best][p])) best = r;
    }
    if (std::abs(f.lu[p][p]) >= std::abs(f.lu[best][p]) / 2) best = p;
    if (!(std::abs(f.lu[best][p]) > kSingularPivot)) return false;
    f.row[p] = best;
    if (best != p) std::swap(f.lu[p], f.lu[best]);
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
// the row and column scaling that follows, and neither do variances of
// 1e-14 (deviations of 1e-7), whose pivots fall below kSingularPivot
// beside the budget's ones. None where every diagonal entry is already
// within a factor of 2 of 1: the scaling would change nothing.
std::optional<std::array<int, kWork>> symmetricScale(const Matrix& m, std::size_t n) {
  std::array<int, kWork> d{};
  for (std::size_t i = 0; i < n; ++i) {
    const long double diagonal = std::abs(m[i][i]);
    if (!(diagonal > 0) || !std::isfinite(diagonal)) continue;
    d[i] = -binaryExponent(diagonal) / 2;
  }
  bool scaled = false;
  for (std::size_t i = 0; i < n; ++i) scaled = scaled || d[i] != 0;
  if (!scaled) return std::nullopt;
  for (std::size_t i = 0; i < n; ++i) {
    if (m[i][i] != 0) continue;
    long double largest = 0;
    for (std::size_t j = 0; j < n; ++j) largest = std::max(largest, std::abs(m[i][j]) * powerOfTwo(d[j]));
    bool any = false;
    d[i] = -scaleExponent(largest, any);
  }
  return d;
}

// A weight's symmetric scaling beyond 2^32 either way: its variance lies
// beyond 2^64 or below 2^-64 (1.8e+19, 5.4e-20), which no plain decimal of
// the boxes reaches.
constexpr int kFarScale = 32;

// Up to two right-hand sides, and their solutions, solved with one
// factorization.
struct Sides {
  std::array<Vector, 2> b{};
  int count = 1;
};

// Solves the system of order n scaled symmetrically by 2^symmetric, then
// row by row and column by column to a largest entry in [0.5, 1), for each
// right-hand side of `sides` into x; false when a scaled pivot is at most
// kSingularPivot or a result is not finite.
bool solveScaled(const Matrix& m, std::size_t n, const std::array<int, kWork>& symmetric, const Sides& sides,
                 std::array<Vector, 2>& x) {
  // The scalings as factors, powers of two: multiplying by them is exact
  // (the entries stay far inside long double's range), so they may be
  // applied in any grouping, and are much cheaper than an ldexp of every
  // entry. Row i is scaled by rowScale[i] (its symmetric power and its row
  // factor), column j by columnScale[j] (its symmetric power and its column
  // factor).
  Vector power, rowScale, columnScale;
  for (std::size_t i = 0; i < n; ++i) power[i] = powerOfTwo(symmetric[i]);
  for (std::size_t i = 0; i < n; ++i) {
    long double largest = 0;
    for (std::size_t j = 0; j < n; ++j) largest = std::max(largest, std::abs(m[i][j] * power[i] * power[j]));
    bool any = false;
    const long double rowFactor = inverseScale(largest, any);
    if (!any) return false;
    rowScale[i] = power[i] * rowFactor;
  }
  // Each column's largest entry once its row is scaled.
  for (std::size_t j = 0; j < n; ++j) {
    long double largest = 0;
    for (std::size_t i = 0; i < n; ++i) largest = std::max(largest, std::abs(m[i][j] * rowScale[i] * power[j]));
    bool any = false;
    const long double columnFactor = inverseScale(largest, any);
    if (!any) return false;
    columnScale[j] = power[j] * columnFactor;
  }
  // The scaled matrix, written once, into the factors; the refinement's
  // residual forms its entries again from m (the same values, exactly).
  Factors f;
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) f.lu[i][j] = m[i][j] * rowScale[i] * columnScale[j];
  }
  if (!factor(n, f)) return false;
  for (int k = 0; k < sides.count; ++k) {
    const auto side = static_cast<std::size_t>(k);
    Vector b{};
    for (std::size_t i = 0; i < n; ++i) b[i] = sides.b[side][i] * rowScale[i];
    Vector& y = x[side];
    y = solveFactored(f, n, b);
    // One step of refinement: the residual b - a y, solved for the correction.
    Vector r{};
    for (std::size_t i = 0; i < n; ++i) {
      long double v = b[i];
      for (std::size_t j = 0; j < n; ++j) v -= m[i][j] * rowScale[i] * columnScale[j] * y[j];
      r[i] = v;
    }
    const Vector d = solveFactored(f, n, r);
    for (std::size_t i = 0; i < n; ++i) {
      y[i] = (y[i] + d[i]) * columnScale[i];
      if (!std::isfinite(y[i])) return false;
    }
  }
  return true;
}

// A system with the unknowns that unit rows fix at 0 taken out (a diagonal
// entry of 1 alone in its row, right-hand sides 0: an asset the long-only
// procedure has fixed; its symmetric scaling is 2^0). Such an unknown's column may hold the
// asset's covariances, 1e+100 where the free ones' are 1; cleared, they no
// longer decide the rows' scaling and swamp them, and the system without
// the unit row and its column has the same solution. Its scalings and its
// elimination give the others bit for bit what the whole system would (a
// cleared column and its unit row add only zeros to any sum, and the unit
// row is never another column's largest pivot), for a fraction of the work.
struct Reduced {
  Matrix m;
  Sides sides;
  std::size_t order = 0;
  std::array<std::size_t, kWork> kept{};  // the whole system's index of each unknown kept
  bool anyUnit = false;
};

Reduced withoutUnitRows(const Matrix& whole, std::size_t n, const Sides& sides) {
  Matrix m = whole;
  std::array<bool, kWork> unitRow{};
  for (std::size_t i = 0; i < n; ++i) {
    bool unit = m[i][i] == 1;
    for (int k = 0; k < sides.count && unit; ++k) unit = sides.b[static_cast<std::size_t>(k)][i] == 0;
    for (std::size_t j = 0; j < n && unit; ++j) unit = j == i || m[i][j] == 0;
    if (!unit) continue;
    unitRow[i] = true;
    for (std::size_t r = 0; r < n; ++r) {
      if (r != i) m[r][i] = 0.0L;
    }
  }
  Reduced r;
  r.sides.count = sides.count;
  for (std::size_t i = 0; i < n; ++i) {
    if (unitRow[i]) {
      r.anyUnit = true;
      continue;
    }
    r.kept[r.order++] = i;
  }
  for (std::size_t a = 0; a < r.order; ++a) {
    for (std::size_t b = 0; b < r.order; ++b) r.m[a][b] = m[r.kept[a]][r.kept[b]];
    for (std::size_t k = 0; k < static_cast<std::size_t>(sides.count); ++k) r.sides.b[k][a] = sides.b[k][r.kept[a]];
  }
  return r;
}

// The whole system's solutions from the reduced one's: 0 for the unknowns
// taken out.
void restoreWhole(const Reduced& r, const std::array<Vector, 2>& reduced, std::array<Vector, 2>& x) {
  for (std::size_t k = 0; k < static_cast<std::size_t>(r.sides.count); ++k) {
    x[k].fill(0.0L);
    for (std::size_t a = 0; a < r.order; ++a) x[k][r.kept[a]] = reduced[k][a];
  }
}

// Which scaling solved a system, if any.
enum class Solved { Singular, ByRows, Symmetrically };

// Solves the reduced system for its sides, as matrixInversion says.
Solved solveSides(const Reduced& r, std::array<Vector, 2>& x) {
  // Rows and columns scaled alone first: where the assets' scales are near
  // one another this keeps the digits of weights that a constraint forces
  // onto an asset of large variance. A system singular at that scaling is
  // tried again scaled symmetrically first where that scaling changes it;
  // singular at both, it is taken as singular.
  if (solveScaled(r.m, r.order, std::array<int, kWork>{}, r.sides, x)) return Solved::ByRows;
  const std::optional<std::array<int, kWork>> symmetric = symmetricScale(r.m, r.order);
  return symmetric && solveScaled(r.m, r.order, *symmetric, r.sides, x) ? Solved::Symmetrically : Solved::Singular;
}

enum class FarSolve { NotFar, Singular, Solved };

// Solves the reduced system scaled symmetrically first, where some weight's
// scaling reaches beyond kFarScale.
FarSolve solveFarSymmetric(const Reduced& r, std::array<Vector, 2>& x) {
  const std::optional<std::array<int, kWork>> symmetric = symmetricScale(r.m, r.order);
  if (!symmetric) return FarSolve::NotFar;
  // Far, and not one scale for every weight (a uniform scaling of the
  // weights leaves the rows' scaling nothing to lose). The unit rows taken
  // out count as weights scaled by 2^0.
  bool far = false, uniform = true;
  std::optional<int> first;
  if (r.anyUnit) first = 0;
  for (std::size_t i = 0; i < r.order; ++i) {
    if (r.m[i][i] == 0) continue;
    far = far || std::abs((*symmetric)[i]) > kFarScale;
    if (!first) first = (*symmetric)[i];
    uniform = uniform && (*symmetric)[i] == *first;
  }
  if (!far || uniform) return FarSolve::NotFar;
  return solveScaled(r.m, r.order, *symmetric, r.sides, x) ? FarSolve::Solved : FarSolve::Singular;
}

// The system's rows and columns 1..n and its right-hand side, from 0.
void loadSystem(const LinearSystem& s, std::size_t n, Matrix& m, Sides& sides) {
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) m[i][j] = s.matrix(static_cast<Int64>(i) + 1, static_cast<Int64>(j) + 1);
    sides.b[0][i] = s.rightSide(static_cast<Int64>(i) + 1);
  }
}

}  // namespace

bool matrixInversion(LinearSystem& s, Int64 size) {
  if (size < 1 || size > kMaxSystemOrder) return false;
  for (Int64 i = 1; i <= size; ++i) s.solution(i) = 0.0L;
  const auto n = static_cast<std::size_t>(size);
  Matrix m{};
  Sides sides;
  loadSystem(s, n, m, sides);
  const Reduced r = withoutUnitRows(m, n, sides);
  std::array<Vector, 2> reduced{}, x{};
  if (solveSides(r, reduced) == Solved::Singular) return false;
  restoreWhole(r, reduced, x);
  for (std::size_t i = 0; i < n; ++i) s.solution(static_cast<Int64>(i) + 1) = x[0][i];
  return true;
}

bool matrixInversionSymmetric(LinearSystem& s, Int64 size) {
  if (size < 1 || size > kMaxSystemOrder) return false;
  const auto n = static_cast<std::size_t>(size);
  Matrix m{};
  Sides sides;
  loadSystem(s, n, m, sides);
  const Reduced r = withoutUnitRows(m, n, sides);
  std::array<Vector, 2> reduced{}, x{};
  // Singular at this scaling: no solution here (a run by matrixInversion
  // tries the rows' scaling).
  const FarSolve solved = solveFarSymmetric(r, reduced);
  if (solved == FarSolve::NotFar) return matrixInversion(s, size);
  if (solved == FarSolve::Singular) {
    for (Int64 i = 1; i <= size; ++i) s.solution(i) = 0.0L;
    return false;
  }
  restoreWhole(r, reduced, x);
  for (std::size_t i = 1; i <= n; ++i) s.solution(static_cast<Int64>(i)) = x[0][i - 1];
  return true;
}

bool anyVarianceFar(const PreciseCovariances& c, Int64 n) {
  for (Int64 i = 1; i <= n; ++i) {
    const long double variance = c(i, i);
    if (!(variance > 0) || !std::isfinite(variance)) continue;
    if (std::abs(binaryExponent(variance) / 2) > kFarScale) return true;
  }
  return false;
}

int solvePlainTwice(const PlainMatrix& a, PlainSides& b, PlainSides& again, int order, int count) {
  if (order < 1 || order > kMaxSystemOrder || count < 1 || count > 2) return 0;
  const auto n = static_cast<std::size_t>(order);
  Sides sides;
  sides.count = count;
  for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) {
    for (std::size_t i = 0; i < n; ++i) sides.b[k][i] = b[i][k];
  }
  const auto store = [&](const std::array<Vector, 2>& x, PlainSides& into) {
    for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) {
      for (std::size_t i = 0; i < n; ++i) into[i][k] = x[k][i];
    }
  };
  const Reduced r = withoutUnitRows(a, n, sides);
  std::array<Vector, 2> reduced{}, x{};
  const Solved solved = solveSides(r, reduced);
  if (solved == Solved::Singular) return 0;
  restoreWhole(r, reduced, x);
  store(x, b);
  // Solved symmetrically already where the rows' scaling found it singular.
  if (solved == Solved::Symmetrically || solveFarSymmetric(r, reduced) != FarSolve::Solved) return 1;
  restoreWhole(r, reduced, x);
  store(x, again);
  return 2;
}
