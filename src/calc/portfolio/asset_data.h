#pragma once
// The data grid read and checked: means, standard deviations or variances,
// correlations or covariances, and the covariance matrix.

#include "calc/portfolio/mean_var_results.h"

struct AssetData {
  Int64 assets = kMinAssets;
  AssetMeans means;
  AssetValues deviations;
  AssetCovariances covariances;  // variances on the diagonal
};

// The entries' assets, checked in box order: every asset's deviation or
// variance first, then the pairs; the first failure is refused with its box
// and message. A covariance matrix that is not positive semi-definite (no
// set of assets can have it) is then refused at the first pair box.
Outcome<AssetData> readAssetData(const MeanVarEntries& e);

// Whether the n x n symmetric matrix is positive semi-definite, up to
// rounding of 1e-12 relative to its largest diagonal entry (a pivoted LDL'
// factorisation).
bool positiveSemiDefinite(const AssetCovariances& c, Int64 n);
