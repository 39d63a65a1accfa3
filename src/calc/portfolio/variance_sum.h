#pragma once
// A portfolio's variance w'Cw summed in long double, and whether long
// double's digits can be trusted with it.

#include "calc/portfolio/asset_data.h"

// The variance of long double weights, and the sum of its terms' sizes.
struct VarianceSum {
  long double sum = 0, absSum = 0;
};
VarianceSum varianceOf(const PreciseCovariances& c, const PreciseWeights& w, Int64 n);

// Whether a weight too small to show carries a share of the variance that
// shows: long double keeps such a weight only as the rounding of the
// larger ones.
bool tinyWeightCarriesVariance(const AssetData& a, const PreciseWeights& w, const VarianceSum& v);

// Whether the portfolio must be worked again at the precision its variance
// needs: its terms cancel beyond long double's digits, or a weight too
// small to show carries a share of them.
bool needsWideWork(const AssetData& a, const PreciseWeights& w, const VarianceSum& v);

// Whether weights miss the budget by enough to move a shown digit of their
// variance: a system solved too roughly.
bool missesBudget(const AssetData& a, const PreciseWeights& w, const VarianceSum& v);

// The weights without those too small to move any figure (their variance
// terms, their part of the target `offsets` and they themselves), of
// variance terms adding up to `absSum` in size.
PreciseWeights withoutNegligible(const AssetData& a, const PreciseValues& offsets, const PreciseWeights& w,
                                 long double absSum);

// The largest covariance in size between assets that hold weight.
long double largestCovariance(const AssetData& a, const PreciseWeights& w);
