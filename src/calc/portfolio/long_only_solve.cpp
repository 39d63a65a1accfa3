#include "calc/portfolio/long_only_solve.h"

LongOnlyEnd longOnlySolve(LinearSystem& s, Int64 n, FixedAssets& fixedAtZero, const LongOnlyRules& rules) {
  for (Int64 i = 1; i <= n; ++i) fixedAtZero(i) = 0;
  for (;;) {
    Int64 fixedCount = 0;
    Int64 found = 0;
    long double most = 0.0L;
    for (Int64 i = 1; i <= n; ++i) {
      if (fixedAtZero(i) == 1) {
        ++fixedCount;
      } else if (s.solution(i) < most) {
        most = s.solution(i);
        found = i;
      }
    }
    if (found == 0) return LongOnlyEnd::Solved;

    if (fixedCount > n - 3) {
      for (Int64 i = 1; i <= n; ++i) s.solution(i) = (fixedAtZero(i) == 1 || i == found) ? 0.0L : 1.0L;
      return LongOnlyEnd::EarlyStop;
    }

    for (Int64 c = 1; c <= n + 2; ++c) s.matrix(found, c) = 0.0L;
    s.matrix(found, found) = 1.0L;
    fixedAtZero(found) = 1;
    if (rules.singular && rules.singular(fixedAtZero)) return LongOnlyEnd::Singular;
    if (!rules.solve(s, rules.size(fixedAtZero))) return LongOnlyEnd::Singular;
    // The unit rows solve to 0: write it exactly, as elimination may leave a
    // last bit where a larger pivot of the same column was taken.
    for (Int64 i = 1; i <= n; ++i) {
      if (fixedAtZero(i) == 1) s.solution(i) = 0.0L;
    }
  }
}
