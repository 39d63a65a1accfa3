#pragma once
// Mean-Variance Analysis: the answers to the first page's questions, the
// numbering of the asset data grid's boxes, and the tables one calculation
// shares among its stages.
//
// Answers: gChoice 1 a safe asset / 2 none, gK 1 standard deviations /
// 2 variances, gM 1 correlation coefficients / 2 covariances.
//
// Grid boxes for n risky assets: 1..n the means, n+1..2n the standard
// deviations or variances, then one box per pair (i, j), i < j, row by row,
// and with a safe asset a last box for its return.

#include "window/array1.h"

inline constexpr Int64 kSafeAssetYes = 1;
inline constexpr Int64 kEnterDeviations = 1;
inline constexpr Int64 kEnterCorrelations = 1;

inline constexpr Int64 kMinAssets = 2;
inline constexpr Int64 kMaxAssets = 8;
// Frontier points at most; table rows at most (points 1, 6, ..., 51).
inline constexpr Int64 kMaxFrontierPoints = 51;
inline constexpr Int64 kMaxTableRows = 11;

// n kept within 2..8, for loops over the assets of a stored calculation.
inline Int64 assetCount(Int64 n) { return n < kMinAssets ? kMinAssets : (n > kMaxAssets ? kMaxAssets : n); }

// The local tables of one calculation, all zero when it starts.
struct MeanVarTables {
  Array1<double, kMaxAssets> varianceList;
  Array2<double, kMaxAssets, kMaxAssets> covarianceMatrix;
  Array1<Int64, kMaxAssets> fixedAtZero;
  // Rows 1..gNum the frontier points, gNum + 2 the portfolio to combine with
  // the safe asset; columns 1..n weights, n + 1 mean, n + 2 deviation.
  Array2<double, kMaxFrontierPoints + 2, 10> frontierTable;
  double minMean = 0, maxMean = 0, maxSD = 0;
  Int64 points = 0;  // gNum of this calculation
};
