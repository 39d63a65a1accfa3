#pragma once
// The risky assets of a mean-variance calculation: how many there may be, and
// the arrays that hold one value an asset (indexed 1..n) and one a pair. The
// doubles are the boxes' values (the checks' order of means, the chart); the
// rationals the typed decimals and what follows from them exactly.

#include <gmpxx.h>

#include "window/array1.h"

inline constexpr Int64 kMinAssets = 2;
inline constexpr Int64 kMaxAssets = 8;

// n kept within 2..8, for loops over the assets of a calculation.
inline Int64 assetCount(Int64 n) { return n < kMinAssets ? kMinAssets : (n > kMaxAssets ? kMaxAssets : n); }

using AssetValues = Array1<double, kMaxAssets>;
using AssetMeans = AssetValues;
using AssetWeights = AssetValues;
using AssetCovariances = Array2<double, kMaxAssets, kMaxAssets>;

using ExactValues = Array1<mpq_class, kMaxAssets>;
using ExactCovariances = Array2<mpq_class, kMaxAssets, kMaxAssets>;
