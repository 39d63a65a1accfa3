#pragma once
// The data grid read and checked: means, standard deviations or variances,
// correlations or covariances, and the covariance matrix, exactly from the
// typed decimals.

#include "calc/portfolio/mean_var_results.h"

struct AssetData {
  Int64 assets = kMinAssets;
  // As the boxes hold them: the order of the means, the number of frontier
  // points and the chart.
  AssetMeans means;
  AssetValues deviations;
  // The typed means: the frontier's arithmetic, with the covariances below.
  ExactValues mean;
  // The unit each asset's weight is solved in: 1, or where a typed variance
  // has a root that is no fraction, one over that root, so that the
  // covariances the solves hold are the correlations, not products of roots
  // of 128 binary places.
  ExactValues unit;
  // The covariances made from the typed decimals (variances on the
  // diagonal) in those units: u_i C u_j.
  ExactCovariances inUnits;

  mpq_class covariance(Int64 i, Int64 j) const { return inUnits(i, j) / (unit(i) * unit(j)); }
};

// The entries' assets, checked in box order: a value that is not a finite
// number first (refused at its box), then every asset's deviation or
// variance, then the pairs; the first failure is refused with its box and
// message. A covariance matrix that is not positive semi-definite (no
// set of assets can have it) is then refused at the first pair box.
Outcome<AssetData> readAssetData(const MeanVarEntries& e);

// Whether the n x n symmetric matrix is positive semi-definite, exactly.
bool positiveSemiDefinite(ExactCovariances m, Int64 n);
