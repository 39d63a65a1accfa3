#include "calc/portfolio/whole_hedge_groups.h"

#include <cmath>
#include <cstddef>

#include "calc/common/exact_decimal.h"

int wholeCorrelation(const MeanVarEntries& typed, Int64 i, Int64 j) {
  const double si = typed.spreads(i), sj = typed.spreads(j);
  if (si == 0 || sj == 0 || i == j) return 0;
  const double pair = i < j ? typed.pairs(i, j) : typed.pairs(j, i);
  // A typed decimal is 1 or -1 exactly where its double is.
  if (typed.correlations) return pair == 1 ? 1 : (pair == -1 ? -1 : 0);
  if (pair == 0) return 0;
  const long double vi = typed.deviations ? static_cast<long double>(si) * si : si;
  const long double vj = typed.deviations ? static_cast<long double>(sj) * sj : sj;
  const long double square = static_cast<long double>(pair) * pair, product = vi * vj;
  if (std::abs(square - product) > 1e-9L * product) return 0;
  const ExactDecimal p = ExactDecimal::typed(pair), a = ExactDecimal::typed(si), b = ExactDecimal::typed(sj);
  const ExactDecimal exact = typed.deviations ? a * a * b * b : a * b;
  return compare(p * p, exact) == 0 ? p.sign() : 0;
}

WholeHedgeGroups::WholeHedgeGroups(const MeanVarEntries& typed) : n_(assetCount(typed.assets)) {
  for (Int64 i = 0; i < n_; ++i) {
    bool alone = typed.spreads(i + 1) == 0;
    for (Int64 j = 0; j < n_; ++j) {
      if (j == i) continue;
      // With covariances typed, an asset of no variance is one only where
      // they are 0 (otherwise no such matrix is semi-definite).
      if (!typed.correlations && (i < j ? typed.pairs(i + 1, j + 1) : typed.pairs(j + 1, i + 1)) != 0) alone = false;
      unit_[i][j] = wholeCorrelation(typed, i + 1, j + 1);
    }
    if (alone) riskless_ |= 1U << i;
  }
}

bool WholeHedgeGroups::singular(const FixedAssets& fixed, int constraints) const {
  unsigned free = 0;
  for (Int64 i = 1; i <= n_; ++i) {
    if (fixed(i) == 0) free |= 1U << (i - 1);
  }
  int directions = 0;
  unsigned grouped = 0;
  for (Int64 i = 0; i < n_; ++i) {
    const unsigned bit = 1U << i;
    if (!(free & bit) || (grouped & bit)) continue;
    if (riskless_ & bit) {
      ++directions;
      grouped |= bit;
      continue;
    }
    // Asset i's group among the free assets: those correlated with it
    // exactly 1 or -1, each pair of them as their signs make it.
    unsigned group = bit;
    for (Int64 j = 0; j < n_; ++j) {
      if ((free >> j) & 1U && unit_[i][j] != 0) group |= 1U << j;
    }
    int size = 0;
    for (Int64 x = 0; x < n_; ++x) {
      if (!((group >> x) & 1U)) continue;
      ++size;
      for (Int64 y = x + 1; y < n_; ++y) {
        if (!((group >> y) & 1U)) continue;
        const int sx = x == i ? 1 : unit_[i][x], sy = y == i ? 1 : unit_[i][y];
        if (unit_[x][y] != sx * sy) return false;
      }
    }
    if (grouped & group) return false;
    grouped |= group;
    directions += size - 1;
  }
  return directions > constraints;
}
