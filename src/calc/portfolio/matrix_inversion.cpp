#include "calc/portfolio/matrix_inversion.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

// Working tables indexed like the system, from 1 (row and column 0 unused).
// Plain arrays: the elimination's inner loops run thousands of times a press.
constexpr auto kWorkSize = static_cast<std::size_t>(kMaxSystemOrder) + 1;
using Work = std::array<std::array<double, kWorkSize>, kWorkSize>;

void swapRows(Work& a, Int64 p, Int64 r) { std::swap(a[static_cast<std::size_t>(p)], a[static_cast<std::size_t>(r)]); }

}  // namespace

bool matrixInversion(LinearSystem& s, Int64 size) {
  if (size < 1 || size > kMaxSystemOrder) return false;
  for (Int64 i = 1; i <= size; ++i) s.solution(i) = 0.0;

  // Entries beyond `size` stay 0, so whole rows can be swapped and scaled.
  Work pivotWork{};
  Work inverseWork{};
  const auto n = static_cast<std::size_t>(size);
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t j = 1; j <= n; ++j) pivotWork[i][j] = s.matrix(static_cast<Int64>(i), static_cast<Int64>(j));
    inverseWork[i][i] = 1.0;
  }

  for (std::size_t p = 1; p <= n; ++p) {
    std::size_t r = p;
    while (r <= n && !(std::abs(pivotWork[r][p]) > kPivotThreshold)) ++r;
    if (r > n) return false;  // the solution stays 0: no value that is not a number leaves here
    swapRows(pivotWork, static_cast<Int64>(p), static_cast<Int64>(r));
    swapRows(inverseWork, static_cast<Int64>(p), static_cast<Int64>(r));

    const double pivot = pivotWork[p][p];
    for (std::size_t c = 1; c <= n; ++c) {
      pivotWork[p][c] = pivotWork[p][c] / pivot;
      inverseWork[p][c] = inverseWork[p][c] / pivot;
    }
    for (std::size_t q = 1; q <= n; ++q) {
      if (q == p) continue;
      const double factor = pivotWork[q][p];
      for (std::size_t c = 1; c <= n; ++c) {
        pivotWork[q][c] = pivotWork[q][c] - pivotWork[p][c] * factor;
        inverseWork[q][c] = inverseWork[q][c] - inverseWork[p][c] * factor;
      }
    }
  }

  for (std::size_t i = 1; i <= n; ++i) {
    double sum = 0.0;
    for (std::size_t j = 1; j <= n; ++j) sum = s.rightSide(static_cast<Int64>(j)) * inverseWork[i][j] + sum;
    s.solution(static_cast<Int64>(i)) = sum;
  }
  return true;
}
