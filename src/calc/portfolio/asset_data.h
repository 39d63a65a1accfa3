#pragma once
// The data grid read and checked: means, standard deviations or variances,
// correlations or covariances, and the covariance matrix.

#include "calc/portfolio/mean_var_results.h"

struct AssetData {
  Int64 assets = kMinAssets;
  // As the boxes hold them: the checks, the comparisons of means and the chart.
  AssetMeans means;
  AssetValues deviations;
  // The typed decimals, and the covariances made from them (variances on the
  // diagonal): the frontier's arithmetic.
  PreciseValues typedMeans;
  PreciseCovariances covariances;
  // The entries themselves, for the sums that need more digits than these.
  MeanVarEntries entries;
};

// The entries' assets, checked in box order: every asset's deviation or
// variance first, then the pairs; the first failure is refused with its box
// and message. A covariance matrix that is not positive semi-definite (no
// set of assets can have it) is then refused at the first pair box.
Outcome<AssetData> readAssetData(const MeanVarEntries& e);

// Whether the n x n symmetric matrix with a positive diagonal is positive
// semi-definite, up to rounding of 1e-12 in its correlations (a pivoted LDL'
// factorisation of the matrix scaled to a unit diagonal).
bool positiveSemiDefinite(const PreciseCovariances& c, Int64 n);
