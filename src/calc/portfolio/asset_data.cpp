#include "calc/portfolio/asset_data.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/typed_value.h"

namespace {

constexpr long double kDefinitenessNoise = 1e-12L;
constexpr long double kBoundNoise = 1e-17L;

// The first failed check of asset i's deviation or variance.
std::optional<Refusal> assetRefusal(const MeanVarEntries& e, const AssetData& a, Int64 i) {
  const Int64 box = e.assets + i;
  const double deviation = a.deviations(i);
  if (e.deviations) {
    if (deviation < 0) return Refusal{box, "A standard deviation cannot be negative!"};
    if (deviation == 0) return Refusal{box, "A risky asset cannot have a zero standard deviation."};
  } else {
    if (e.spreads(i) < 0) return Refusal{box, "A variance cannot be negative!"};
    if (deviation == 0) return Refusal{box, "A risky asset cannot have a zero variance."};
  }
  return std::nullopt;
}

// Whether c lies beyond the bound b (both long double from typed decimals):
// by more than their last bits. Products of typed decimals of up to 7 digits
// that differ at all differ by far more, so a covariance typed as the exact
// product of the deviations (20 x 37.8 = 756) stays within it.
bool beyond(long double c, long double b) { return c > b && c - b > kBoundNoise * std::abs(b); }

// The first failed bound of the pair in box k, whose covariance is c,
// against the product of the deviations, compared as typed.
std::optional<Refusal> pairRefusal(const MeanVarEntries& e, long double bound, Int64 k, long double c) {
  const char* covarianceBound =
      "A covariance's absolute value cannot be greater than the product of the standard deviations.";
  if (beyond(c, bound)) {
    return Refusal{k, e.correlations ? "A correlation coefficient cannot be greater than 1" : covarianceBound};
  }
  if (beyond(-c, bound)) {
    return Refusal{k, e.correlations ? "A correlation coefficient cannot be less than -1." : covarianceBound};
  }
  return std::nullopt;
}

}  // namespace

Outcome<AssetData> readAssetData(const MeanVarEntries& e) {
  AssetData a;
  const Int64 n = assetCount(e.assets);
  a.assets = n;
  a.entries = e;
  std::optional<Refusal> refusal;

  // The typed deviations (or the roots of the typed variances) at long double
  // precision, for the covariances.
  PreciseValues deviation;
  for (Int64 i = 1; i <= n; ++i) {
    a.means(i) = e.means(i);
    a.typedMeans(i) = typedValue(e.means(i));
    const long double spread = typedValue(e.spreads(i));
    if (e.deviations) {
      a.deviations(i) = e.spreads(i);
      deviation(i) = spread;
      a.covariances(i, i) = spread * spread;
    } else {
      // A negative variance has no root; it is refused below (or after an
      // earlier refusal never read).
      a.deviations(i) = e.spreads(i) >= 0 ? std::sqrt(e.spreads(i)) : 0.0;
      deviation(i) = spread >= 0 ? std::sqrt(spread) : 0.0L;
      a.covariances(i, i) = spread;
    }
    if (!refusal) refusal = assetRefusal(e, a, i);
  }
  if (refusal) return *refusal;

  for (Int64 i = 1; i <= n - 1; ++i) {
    for (Int64 j = i + 1; j <= n; ++j) {
      const long double typed = typedValue(e.pairs(i, j));
      // With variances typed, the product of the deviations as the root of
      // the product of the variances: two equal variances then give a
      // covariance equal to them at a correlation of 1, as they are.
      const long double product =
          e.deviations ? deviation(i) * deviation(j) : std::sqrt(a.covariances(i, i) * a.covariances(j, j));
      a.covariances(i, j) = e.correlations ? typed * product : typed;
      a.covariances(j, i) = a.covariances(i, j);
      if (!refusal) refusal = pairRefusal(e, product, pairBox(n, i, j), a.covariances(i, j));
    }
  }
  if (refusal) return *refusal;

  if (!positiveSemiDefinite(a.covariances, n)) {
    return Refusal{2 * n + 1, e.correlations ? "These correlation coefficients are not consistent with one another."
                                             : "These covariances are not consistent with one another."};
  }
  return a;
}

bool positiveSemiDefinite(const PreciseCovariances& c, Int64 n) {
  n = std::clamp<Int64>(n, 0, kMaxAssets);
  // The correlation matrix (unit diagonal) is tested, so that the noise
  // does not depend on the assets' scales, which may lie 1e200 apart.
  long double a[kMaxAssets][kMaxAssets];
  long double root[kMaxAssets];
  for (Int64 i = 0; i < n; ++i) {
    const long double d = c(i + 1, i + 1);
    if (!(d > 0)) return false;
    root[i] = std::sqrt(d);
  }
  for (Int64 i = 0; i < n; ++i) {
    for (Int64 j = 0; j < n; ++j) a[i][j] = i == j ? 1.0L : c(i + 1, j + 1) / root[i] / root[j];
  }
  const long double noise = kDefinitenessNoise;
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
    const long double d = a[q][q];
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
      const long double l = a[u][q] / d;
      for (Int64 s = p + 1; s < n; ++s) a[u][order[s]] -= l * a[q][order[s]];
    }
  }
  return true;
}
