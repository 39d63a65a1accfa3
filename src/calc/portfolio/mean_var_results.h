#pragma once
// The two computations of Mean-Variance Analysis: the first page's asset
// count, and the data grid's checks, efficient frontier and portfolio to
// combine with the safe asset.
//
// Grid boxes for n risky assets: 1..n the means, n+1..2n the standard
// deviations or variances, then one box per pair (i, j), i < j, row by row,
// and with a safe asset a last box for its return.

#include "calc/portfolio/assets.h"
#include "flow/outcome.h"

struct MainWindow;

// The first page's answers: gChoice 1 a safe asset / 2 none; the data are
// 1 standard deviations / 2 variances, and 1 correlation coefficients /
// 2 covariances.
inline constexpr Int64 kSafeAssetYes = 1;
inline constexpr Int64 kEnterDeviations = 1;
inline constexpr Int64 kEnterCorrelations = 1;

// Frontier points at most; table rows at most (points 1, 6, ..., 51).
inline constexpr Int64 kMaxFrontierPoints = 51;
inline constexpr Int64 kMaxTableRows = 11;

// The count typed on the first page (its leading number): 2 to 8, or the
// refusal of box 0 (the field) with its message.
Outcome<Int64> assetCountOf(double count);

// The box of pair (i, j), i < j, and of the safe return, for n assets.
Int64 pairBox(Int64 n, Int64 i, Int64 j);
Int64 safeReturnBox(Int64 n);

struct MeanVarEntries {
  Int64 assets = kMinAssets;
  bool safeAsset = false;
  bool deviations = true;    // the spreads are standard deviations, else variances
  bool correlations = true;  // the pairs are correlation coefficients, else covariances
  AssetMeans means;
  AssetValues spreads;
  AssetCovariances pairs;  // pairs(i, j) for i < j
  double safeReturn = 0;
};

// The grid's boxes with the first page's answers.
MeanVarEntries meanVarEntries(const MainWindow& w);

// A portfolio of the risky assets: its weights (fractions of wealth), mean
// and standard deviation.
struct FrontierPortfolio {
  AssetWeights weights;  // 0 where not held, as the arrays start
  double mean = 0;
  double deviation = 0;
};

struct MeanVarFrontier {
  Int64 assets = kMinAssets;
  bool safeAsset = false;
  double safeReturn = 0;  // with a safe asset
  // The assets' own means and standard deviations.
  AssetMeans means;
  AssetValues deviations;
  double minMean = 0, maxMean = 0, maxDeviation = 0;
  // Points 1..points of the frontier, their target means running evenly from
  // the smallest mean to the largest.
  Int64 points = 1;
  Array1<FrontierPortfolio, kMaxFrontierPoints> frontier;
  // With a safe asset, the portfolio to combine with it.
  FrontierPortfolio tangency;
};

// The table shows every point of up to 11, else every fifth: its row count,
// and the point of row r.
Int64 tableRowCount(const MeanVarFrontier& f);
const FrontierPortfolio& tableRow(const MeanVarFrontier& f, Int64 r);

// Checks the grid as readAssetData (asset_data.h) does. Accepted data give
// the frontier and, with a safe asset, the portfolio to combine with it (a
// frontier point with no long-only portfolio, which accepted data never
// give, is refused at box 1).
Outcome<MeanVarFrontier> computeFrontier(const MeanVarEntries& e);
