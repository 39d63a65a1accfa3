#include "calc/portfolio/asset_data.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "flow/compute_step.h"
#include "window/main_window.h"

namespace {

constexpr double kDefinitenessNoise = 1e-12;

// The two checks of asset i's deviation or variance; false after a refusal.
bool assetPasses(MainWindow& w, const MeanVarTables& t, Int64 n, Int64 i) {
  const Int64 box = n + i;
  if (w.gK == kEnterDeviations) {
    if (w.gSD(i) < 0) return refuseEntry(w, box, "A standard deviation cannot be negative!");
    if (w.gSD(i) == 0) return refuseEntry(w, box, "A risky asset cannot have a zero standard deviation.");
  } else {
    if (t.varianceList(i) < 0) return refuseEntry(w, box, "A variance cannot be negative!");
    if (w.gSD(i) == 0) return refuseEntry(w, box, "A risky asset cannot have a zero variance.");
  }
  return true;
}

// The two bounds of the pair (i, j) in box k; false after a refusal.
bool pairPasses(MainWindow& w, Int64 i, Int64 j, Int64 k, double c) {
  const bool correlations = w.gM == kEnterCorrelations;
  const char* covarianceBound =
      "A covariance's absolute value cannot be greater than the product of the standard deviations.";
  if (c > w.gSD(j) * w.gSD(i)) {
    return refuseEntry(w, k, correlations ? "A correlation coefficient cannot be greater than 1" : covarianceBound);
  }
  if ((-w.gSD(i)) * w.gSD(j) > c) {
    return refuseEntry(w, k, correlations ? "A correlation coefficient cannot be less than -1." : covarianceBound);
  }
  return true;
}

}  // namespace

bool readAssetData(MainWindow& w, MeanVarTables& t) {
  const Int64 n = assetCount(w.graphModule.gN);
  if (w.gChoice == kSafeAssetYes) w.gR = w.gBoxVal(w.graphModule.gNumBoxes);
  w.gCheck = -1;

  for (Int64 i = 1; i <= n; ++i) {
    w.gMean(i) = w.gBoxVal(i);
    if (w.gK == kEnterDeviations) {
      w.gSD(i) = w.gBoxVal(n + i);
      t.varianceList(i) = w.gSD(i) * w.gSD(i);
    } else {
      t.varianceList(i) = w.gBoxVal(n + i);
      // A negative variance has no root; it is refused below (or after an
      // earlier refusal never read).
      w.gSD(i) = t.varianceList(i) >= 0 ? std::sqrt(t.varianceList(i)) : 0.0;
    }
    if (w.gCheck == -1) assetPasses(w, t, n, i);
  }
  if (w.gCheck >= 0) return false;

  Int64 k = 2 * n;
  for (Int64 i = 1; i <= n - 1; ++i) {
    for (Int64 j = i + 1; j <= n; ++j) {
      ++k;
      const double c = w.gM == kEnterCorrelations ? (w.gSD(i) * w.gBoxVal(k)) * w.gSD(j) : w.gBoxVal(k);
      t.covarianceMatrix(i, j) = c;
      t.covarianceMatrix(j, i) = c;
      if (w.gCheck == -1) pairPasses(w, i, j, k, c);
    }
  }
  for (Int64 i = 1; i <= n; ++i) t.covarianceMatrix(i, i) = t.varianceList(i);
  if (w.gCheck >= 0) return false;

  if (!positiveSemiDefinite(t.covarianceMatrix, n)) {
    return refuseEntry(w, 2 * n + 1,
                       w.gM == kEnterCorrelations
                           ? "These correlation coefficients are not consistent with one another."
                           : "These covariances are not consistent with one another.");
  }
  return true;
}

bool positiveSemiDefinite(const Array2<double, kMaxAssets, kMaxAssets>& c, Int64 n) {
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
