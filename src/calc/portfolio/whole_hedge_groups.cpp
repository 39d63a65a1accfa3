#include "calc/portfolio/whole_hedge_groups.h"

#include <cstddef>

#include "calc/common/exact_decimal.h"

WholeHedgeGroups::WholeHedgeGroups(const MeanVarEntries& typed) : n_(assetCount(typed.assets)) {
  ExactDecimal variance[kMaxAssets];
  for (Int64 i = 0; i < n_; ++i) {
    const ExactDecimal spread = ExactDecimal::typed(typed.spreads(i + 1));
    variance[i] = typed.deviations ? spread * spread : spread;
  }
  const ExactDecimal one(1);
  for (Int64 i = 0; i < n_; ++i) {
    bool alone = variance[i].isZero();
    for (Int64 j = 0; j < n_; ++j) {
      if (j == i) continue;
      const ExactDecimal pair = ExactDecimal::typed(i < j ? typed.pairs(i + 1, j + 1) : typed.pairs(j + 1, i + 1));
      // With covariances typed, an asset of no variance is one only where
      // they are 0 (otherwise no such matrix is semi-definite).
      if (!typed.correlations && !pair.isZero()) alone = false;
      if (variance[i].isZero() || variance[j].isZero()) continue;
      bool whole = false;
      if (typed.correlations) {
        whole = compare(pair, one) == 0 || compare(pair, ExactDecimal(-1)) == 0;
      } else {
        whole = compare(pair * pair, variance[i] * variance[j]) == 0;
      }
      if (whole) unit_[i][j] = pair.sign();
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
