#include "calc/portfolio/matrix_inversion.h"

#include <cmath>
#include <utility>

#include "window/main_window.h"

namespace {

using Work = Array2<double, 12, 12>;

void swapRows(Work& a, Int64 p, Int64 r, Int64 size) {
  for (Int64 c = 1; c <= size; ++c) std::swap(a(p, c), a(r, c));
}

}  // namespace

bool matrixInversion(MainWindow& w, Int64 size) {
  if (size < 1 || size > decltype(w.gMatrix)::upper1) return false;
  for (Int64 i = 1; i <= size; ++i) w.gBet(i) = 0.0;

  Work pivotWork;
  Work inverseWork;
  for (Int64 i = 1; i <= size; ++i) {
    for (Int64 j = 1; j <= size; ++j) pivotWork(i, j) = w.gMatrix(i, j);
    inverseWork(i, i) = 1.0;
  }

  for (Int64 p = 1; p <= size; ++p) {
    Int64 r = p;
    while (r <= size && !(std::abs(pivotWork(r, p)) > kPivotThreshold)) ++r;
    if (r > size) return false;  // gBet stays 0: no value that is not a number leaves here
    swapRows(pivotWork, p, r, size);
    swapRows(inverseWork, p, r, size);

    const double pivot = pivotWork(p, p);
    for (Int64 c = 1; c <= size; ++c) {
      pivotWork(p, c) = pivotWork(p, c) / pivot;
      inverseWork(p, c) = inverseWork(p, c) / pivot;
    }
    for (Int64 q = 1; q <= size; ++q) {
      if (q == p) continue;
      const double factor = pivotWork(q, p);
      for (Int64 c = 1; c <= size; ++c) {
        pivotWork(q, c) = pivotWork(q, c) - pivotWork(p, c) * factor;
        inverseWork(q, c) = inverseWork(q, c) - inverseWork(p, c) * factor;
      }
    }
  }

  for (Int64 i = 1; i <= size; ++i) {
    for (Int64 j = 1; j <= size; ++j) w.gBet(i) = w.gAlph(j) * inverseWork(i, j) + w.gBet(i);
  }
  return true;
}
