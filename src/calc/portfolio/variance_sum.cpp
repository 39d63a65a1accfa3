#include "calc/portfolio/variance_sum.h"

#include <cmath>

#include "calc/portfolio/precise_frontier.h"
#include "calc/portfolio/support_search.h"

VarianceSum varianceOf(const PreciseCovariances& c, const PreciseWeights& w, Int64 n) {
  VarianceSum v;
  for (Int64 i = 1; i <= n; ++i) {
    for (Int64 j = 1; j <= n; ++j) {
      const long double term = c(i, j) * w(i) * w(j);
      v.sum += term;
      v.absSum += std::abs(term);
    }
  }
  return v;
}

// Whether a weight too small to show carries a share of the variance that
// shows: long double keeps such a weight only as the rounding of the larger
// ones. On an asset of deviation 1e+99, a weight of 5e-35 that rounding
// left is a deviation of 1e+64, where the least variance's weights there
// are within rounding of 0 and its deviation some 7e+6. A tiny weight that
// the solve got right (1e-100 on that asset, hedging a deviation of 0.4)
// meets a gradient, C w, of no more than its own rounding there, as the
// least variance has the gradient of its other members; its share is
// counted beyond that rounding. Only on terms that show, as the wide solve
// takes the rest for 0.
bool tinyWeightCarriesVariance(const AssetData& a, const PreciseWeights& w, const VarianceSum& v) {
  if (!termsShow(v.absSum)) return false;
  constexpr long double kGradientNoise = 0x1p-60L;
  for (Int64 i = 1; i <= a.assets; ++i) {
    if (w(i) == 0 || std::abs(w(i)) >= support_search::kShownWeight) continue;
    long double gradient = 0, size = 0;
    for (Int64 j = 1; j <= a.assets; ++j) {
      gradient += a.covariances(i, j) * w(j);
      size += std::abs(a.covariances(i, j) * w(j));
    }
    const long double beyondRounding = std::abs(gradient) - kGradientNoise * size;
    if (std::abs(w(i)) * beyondRounding > support_search::kShownGain * std::abs(v.sum)) return true;
  }
  return false;
}

bool needsWideWork(const AssetData& a, const PreciseWeights& w, const VarianceSum& v) {
  return varianceCancels(v.sum, v.absSum) || tinyWeightCarriesVariance(a, w, v);
}
