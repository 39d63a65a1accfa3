#pragma once
// Assets that hedge or repeat each other wholly, as typed: correlations of
// exactly 1 or -1 (or covariances whose square is exactly the product of
// the variances), and assets of no variance. Over a group of such assets
// the covariances are of rank one, so a group of k assets leaves k - 1
// directions of weights that change no variance, and an asset of no
// variance one more. The least-variance system over the free assets
// (budget and target rows beside 2 C) is singular wherever those
// directions outnumber its constraint rows, whatever long double's
// rounding makes of it: four assets correlated 1 and -1 leave a plane of
// portfolios of no variance at every target, where rounded covariances
// leave a system that solves to a point of 9.298.

#include "calc/portfolio/long_only_solve.h"
#include "calc/portfolio/mean_var_results.h"

// +1 or -1 where assets i and j (from 1) are correlated exactly so as
// typed (a correlation of 1 or -1, or a covariance whose square is the
// product of the variances), else 0, as for an asset of no variance. In
// doubles, but for a covariance within rounding of a whole one, which the
// decimals decide.
int wholeCorrelation(const MeanVarEntries& typed, Int64 i, Int64 j);

class WholeHedgeGroups {
 public:
  explicit WholeHedgeGroups(const MeanVarEntries& typed);

  // Whether the system over the assets not fixed, with `constraints` rows
  // besides the weights' (1 for the budget alone, 2 with the target), is
  // singular by the typed decimals alone. False where the groups are not
  // consistent (a correlation of 1 between two assets that hedge a third
  // wholly): no such matrix is semi-definite.
  bool singular(const FixedAssets& fixed, int constraints) const;

 private:
  Int64 n_;
  unsigned riskless_ = 0;  // assets of no variance and no covariance, as bits (asset i at bit i - 1)
  // +1 or -1 where assets i and j (from 0) are correlated exactly so, else 0.
  int unit_[kMaxAssets][kMaxAssets] = {};
};
