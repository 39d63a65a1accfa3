#include "calc/portfolio/variance_sum.h"

#include <algorithm>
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

// Whether weights miss the budget by enough to move a shown digit of their
// variance: restored, the miss moves the variance along its gradient, the
// same for every asset held at the least variance, by twice that times the
// miss (taken where the gradient is surest, at the largest weight: at a
// weight of 7e-160 it is the rounding of terms of 3.5e+182). Solved
// from covariances that span 1e+341, a point of weights 0.88 and 0.12
// (7e-160 and 5e-89 beside them on assets of deviations 7e+170 and 1e+99)
// held 4.4e-15 less than the whole wealth, 9e-15 of its variance, the last
// shown digit of its deviation. (The target's miss is no such measure:
// where the target is a mean of 1e+300 that three assets share, 1e-100 on
// one of 3e+107 misses it by all the terms there are.)
bool missesBudget(const AssetData& a, const PreciseWeights& w, const VarianceSum& v) {
  constexpr long double kShownVariance = 0x1p-56L;
  long double budget = 0;
  Int64 largest = 1;
  for (Int64 i = 1; i <= a.assets; ++i) {
    budget += w(i);
    if (std::abs(w(i)) > std::abs(w(largest))) largest = i;
  }
  long double gradient = 0;
  for (Int64 j = 1; j <= a.assets; ++j) gradient += a.covariances(largest, j) * w(j);
  return 2 * std::abs(gradient * (budget - 1)) > kShownVariance * std::abs(v.sum);
}

// The weights without those that move no figure: below 2^-64, with
// variance terms that add up to less than 2^-120 of all of them and a part
// of the target's below 2^-64 of its terms (4e-585 on assets of variance
// 1e+601 beside weights of 0.88 and 0.12, the rounding the procedure's
// solve leaves). Their assets would only make the wide system singular at
// the precision the point's terms need.
PreciseWeights withoutNegligible(const AssetData& a, const PreciseValues& offsets, const PreciseWeights& w,
                                 long double absSum) {
  constexpr long double kNegligibleWeight = 0x1p-64L, kNegligibleTerms = 0x1p-120L;
  long double targetSize = 0;
  for (Int64 i = 1; i <= a.assets; ++i) targetSize += std::abs(offsets(i) * w(i));
  PreciseWeights kept = w;
  for (Int64 i = 1; i <= a.assets; ++i) {
    if (w(i) == 0 || std::abs(w(i)) >= kNegligibleWeight) continue;
    if (std::abs(offsets(i) * w(i)) >= kNegligibleWeight * targetSize) continue;
    long double terms = 0;
    for (Int64 j = 1; j <= a.assets; ++j) terms += std::abs(a.covariances(i, j) * w(j));
    if (std::abs(w(i)) * terms < kNegligibleTerms * absSum) kept(i) = 0;
  }
  return kept;
}

long double largestCovariance(const AssetData& a, const PreciseWeights& w) {
  long double largest = 0;
  for (Int64 i = 1; i <= a.assets; ++i) {
    for (Int64 j = 1; w(i) != 0 && j <= a.assets; ++j) {
      if (w(j) != 0) largest = std::max(largest, std::abs(a.covariances(i, j)));
    }
  }
  return largest;
}
