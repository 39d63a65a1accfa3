#pragma once
// The risky assets of a mean-variance calculation: how many there may be, and
// the arrays that hold one value an asset (indexed 1..n) and one a pair.
// The frontier is worked out in long double from the typed decimals: its
// range holds products of deviations up to 1e308, and its digits the
// weights of systems that nearly parallel means or correlations near 1 make
// sensitive; the figures become doubles once, at the end.

#include "window/array1.h"

inline constexpr Int64 kMinAssets = 2;
inline constexpr Int64 kMaxAssets = 8;

// n kept within 2..8, for loops over the assets of a calculation.
inline Int64 assetCount(Int64 n) { return n < kMinAssets ? kMinAssets : (n > kMaxAssets ? kMaxAssets : n); }

using AssetValues = Array1<double, kMaxAssets>;
using AssetMeans = AssetValues;
using AssetWeights = AssetValues;
using AssetCovariances = Array2<double, kMaxAssets, kMaxAssets>;

using PreciseValues = Array1<long double, kMaxAssets>;
using PreciseWeights = PreciseValues;
using PreciseCovariances = Array2<long double, kMaxAssets, kMaxAssets>;
