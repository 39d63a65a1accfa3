#include "calc/portfolio/long_only_solve.h"

#include "calc/portfolio/matrix_inversion.h"
#include "window/main_window.h"

LongOnlyEnd longOnlySolve(MainWindow& w, Int64 n, Array1<Int64, 8>& fixedAtZero, const LongOnlyRules& rules) {
  for (Int64 i = 1; i <= n; ++i) fixedAtZero(i) = 0;
  for (;;) {
    Int64 fixedCount = 0;
    Int64 found = 0;
    double most = 0.0;
    for (Int64 i = 1; i <= n; ++i) {
      if (fixedAtZero(i) == 1) {
        ++fixedCount;
      } else if (w.gBet(i) < most) {
        most = w.gBet(i);
        found = i;
      }
    }
    if (found == 0) return LongOnlyEnd::Solved;

    if (fixedCount > n - 3) {
      for (Int64 i = 1; i <= n; ++i) w.gBet(i) = (fixedAtZero(i) == 1 || i == found) ? 0.0 : 1.0;
      if (rules.earlyStopExtra) rules.earlyStopExtra(w);
      return LongOnlyEnd::EarlyStop;
    }

    for (Int64 c = 1; c <= n + 2; ++c) w.gMatrix(found, c) = 0.0;
    w.gMatrix(found, found) = 1.0;
    fixedAtZero(found) = 1;
    if (!matrixInversion(w, rules.size(fixedAtZero))) return LongOnlyEnd::Singular;
  }
}
