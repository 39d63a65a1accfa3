#include "calc/portfolio/asset_data.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

constexpr double kDefinitenessNoise = 1e-12;

// The first failed check of asset i's deviation or variance.
std::optional<Refusal> assetRefusal(const MeanVarEntries& e, const AssetData& a, Int64 i) {
  const Int64 box = e.assets + i;
  const double deviation = a.deviations(i);
  if (e.deviations) {
    if (deviation < 0) return Refusal{box, "A standard deviation cannot be negative!"};
    if (deviation == 0) return Refusal{box, "A risky asset cannot have a zero standard deviation."};
  } else {
    if (a.covariances(i, i) < 0) return Refusal{box, "A variance cannot be negative!"};
    if (deviation == 0) return Refusal{box, "A risky asset cannot have a zero variance."};
  }
  return std::nullopt;
}

// The first failed bound of the pair (i, j) in box k, whose covariance is c.
std::optional<Refusal> pairRefusal(const MeanVarEntries& e, const AssetData& a, Int64 i, Int64 j, Int64 k, double c) {
  const char* covarianceBound =
      "A covariance's absolute value cannot be greater than the product of the standard deviations.";
  if (c > a.deviations(j) * a.deviations(i)) {
    return Refusal{k, e.correlations ? "A correlation coefficient cannot be greater than 1" : covarianceBound};
  }
  if ((-a.deviations(i)) * a.deviations(j) > c) {
    return Refusal{k, e.correlations ? "A correlation coefficient cannot be less than -1." : covarianceBound};
  }
  return std::nullopt;
}

}  // namespace

Outcome<AssetData> readAssetData(const MeanVarEntries& e) {
  AssetData a;
  const Int64 n = assetCount(e.assets);
  a.assets = n;
  std::optional<Refusal> refusal;

  for (Int64 i = 1; i <= n; ++i) {
    a.means(i) = e.means(i);
    if (e.deviations) {
      a.deviations(i) = e.spreads(i);
      a.covariances(i, i) = a.deviations(i) * a.deviations(i);
    } else {
      a.covariances(i, i) = e.spreads(i);
      // A negative variance has no root; it is refused below (or after an
      // earlier refusal never read).
      a.deviations(i) = a.covariances(i, i) >= 0 ? std::sqrt(a.covariances(i, i)) : 0.0;
    }
    if (!refusal) refusal = assetRefusal(e, a, i);
  }
  if (refusal) return *refusal;

  for (Int64 i = 1; i <= n - 1; ++i) {
    for (Int64 j = i + 1; j <= n; ++j) {
      const double c = e.correlations ? (a.deviations(i) * e.pairs(i, j)) * a.deviations(j) : e.pairs(i, j);
      a.covariances(i, j) = c;
      a.covariances(j, i) = c;
      if (!refusal) refusal = pairRefusal(e, a, i, j, pairBox(n, i, j), c);
    }
  }
  if (refusal) return *refusal;

  if (!positiveSemiDefinite(a.covariances, n)) {
    return Refusal{2 * n + 1, e.correlations ? "These correlation coefficients are not consistent with one another."
                                             : "These covariances are not consistent with one another."};
  }
  return a;
}

bool positiveSemiDefinite(const AssetCovariances& c, Int64 n) {
  n = std::clamp<Int64>(n, 0, kMaxAssets);
  double a[kMaxAssets][kMaxAssets];
  double scale = 0;
  for (Int64 i = 0; i < n; ++i) {
    for (Int64 j = 0; j < n; ++j) a[i][j] = c(i + 1, j + 1);
    scale = std::max(scale, std::abs(a[i][i]));
  }
  const double noise = kDefinitenessNoise * scale;
  Int64 order[kMaxAssets];
  for (Int64 i = 0; i < n; ++i) order[i] = i;

  for (Int64 p = 0; p < n; ++p) {
    // The largest remaining diagonal entry is the pivot.
    Int64 best = p;
    for (Int64 r = p + 1; r < n; ++r) {
      if (a[order[r]][order[r]] > a[order[best]][order[best]]) best = r;
    }
    std::swap(order[p], order[best]);
    const Int64 q = order[p];
    const double d = a[q][q];
    if (!(d > noise)) {
      // What remains must be zero up to rounding: a negative diagonal entry
      // or an off-diagonal entry beside a zero diagonal is an indefinite matrix.
      for (Int64 r = p; r < n; ++r) {
        for (Int64 s = p; s < n; ++s) {
          if (!(std::abs(a[order[r]][order[s]]) <= noise)) return false;
        }
      }
      return true;
    }
    for (Int64 r = p + 1; r < n; ++r) {
      const Int64 u = order[r];
      const double l = a[u][q] / d;
      for (Int64 s = p + 1; s < n; ++s) a[u][order[s]] -= l * a[q][order[s]];
    }
  }
  return true;
}
