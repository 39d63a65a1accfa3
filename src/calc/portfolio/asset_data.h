#pragma once
// The data grid read and checked: means, standard deviations or variances,
// correlations or covariances, the safe return, and the covariance matrix.

#include "calc/portfolio/mean_var_state.h"

struct MainWindow;

// Reads the grid into gR (with a safe asset), gMean, gSD and the tables'
// variances and covariance matrix, checking in box order: every asset's
// deviation or variance first, then the pairs. The first failure names its
// box in gCheck with its message; true when all pass. A covariance matrix
// that is not positive semi-definite (no set of assets can have it) is then
// refused at the first pair box.
bool readAssetData(MainWindow& w, MeanVarTables& t);

// Whether the n x n symmetric matrix is positive semi-definite, up to
// rounding of 1e-12 relative to its largest diagonal entry (a pivoted LDL'
// factorisation).
bool positiveSemiDefinite(const Array2<double, kMaxAssets, kMaxAssets>& c, Int64 n);
