#include "calc/portfolio/efficient_frontier.h"

#include <cmath>
#include <optional>

#include "calc/portfolio/deviation.h"
#include "calc/portfolio/exact_long_only.h"
#include "calc/portfolio/long_only_solve.h"
#include "calc/portfolio/matrix_inversion.h"
#include "render/numeric.h"
#include "window/main_window.h"

namespace {

// How closely the procedure's weights must meet the budget and the target.
constexpr double kTargetNoise = 1e-9;

void findExtremes(MainWindow& w, MeanVarTables& t, Int64 n) {
  t.minMean = t.maxMean = w.gMean(1);
  t.maxSD = w.gSD(1);
  for (Int64 i = 2; i <= n; ++i) {
    if (w.gMean(i) < t.minMean) t.minMean = w.gMean(i);
    if (w.gMean(i) > t.maxMean) t.maxMean = w.gMean(i);
    if (w.gSD(i) > t.maxSD) t.maxSD = w.gSD(i);
  }
}

// Two assets: the weights in closed form, held within 0..1 for equal means.
void twoAssetPoint(const MainWindow& w, MeanVarTables& t, Int64 k, double target) {
  const auto& c = t.covarianceMatrix;
  double w1 = 0;
  if (w.gMean(1) == w.gMean(2)) {
    if (c(1, 2) >= c(2, 2)) {
      w1 = 0;
    } else if (c(1, 2) >= c(1, 1)) {
      w1 = 1;
    } else {
      w1 = (c(2, 2) - c(1, 2)) / (c(2, 2) + c(1, 1) - 2 * c(1, 2));
    }
  } else {
    w1 = (target - w.gMean(2)) / (w.gMean(1) - w.gMean(2));
  }
  const double w2 = 1 - w1;
  const double a = c(1, 1) * (w1 * w1);
  const double b = c(2, 2) * (w2 * w2);
  const double d = 2 * c(1, 2) * w1 * w2;
  t.frontierTable(k, 1) = w1;
  t.frontierTable(k, 2) = w2;
  t.frontierTable(k, 3) = target;
  t.frontierTable(k, 4) = deviationOf(a + b + d, std::abs(a) + std::abs(b) + std::abs(d));
}

bool anyMeanDiffers(const MainWindow& w, const Array1<Int64, 8>& fixed, Int64 n, double target, bool freeOnly) {
  for (Int64 i = 1; i <= n; ++i) {
    if ((!freeOnly || fixed(i) == 0) && w.gMean(i) != target) return true;
  }
  return false;
}

// The bordered system of least variance under the budget and the target.
void buildFrontierSystem(MainWindow& w, const MeanVarTables& t, Int64 n, double target) {
  for (Int64 i = 1; i <= n; ++i) {
    for (Int64 j = 1; j <= n; ++j) w.gMatrix(i, j) = 2 * t.covarianceMatrix(i, j);
    w.gMatrix(i, n + 1) = -1.0;
    w.gMatrix(i, n + 2) = -w.gMean(i);
    w.gAlph(i) = 0.0;
  }
  for (Int64 j = 1; j <= n; ++j) {
    w.gMatrix(n + 1, j) = 1.0;
    w.gMatrix(n + 2, j) = w.gMean(j);
  }
  w.gMatrix(n + 1, n + 1) = w.gMatrix(n + 1, n + 2) = 0.0;
  w.gMatrix(n + 2, n + 1) = w.gMatrix(n + 2, n + 2) = 0.0;
  w.gAlph(n + 1) = 1.0;
  w.gAlph(n + 2) = target;
}

// Whether gBet(1..n) are finite weights meeting the budget and the target.
bool meetsTarget(const MainWindow& w, Int64 n, double target) {
  double budget = 0, mean = 0, scale = 1;
  for (Int64 i = 1; i <= n; ++i) {
    if (!std::isfinite(w.gBet(i))) return false;
    budget += w.gBet(i);
    mean += w.gMean(i) * w.gBet(i);
    scale = std::max(scale, std::abs(w.gMean(i)));
  }
  return std::abs(budget - 1) <= kTargetNoise && std::abs(mean - target) <= kTargetNoise * scale;
}

// The weights of the active-set procedure for one target, if it can be trusted.
std::optional<AssetWeights> activeSetPoint(MainWindow& w, MeanVarTables& t, Int64 n, double target) {
  buildFrontierSystem(w, t, n, target);
  t.fixedAtZero.fill(0);
  const Int64 first = anyMeanDiffers(w, t.fixedAtZero, n, target, false) ? n + 2 : n + 1;
  if (!matrixInversion(w, first)) return std::nullopt;
  const LongOnlyRules rules{.size = [&w, n, target](const Array1<Int64, 8>& fixed) {
                              return anyMeanDiffers(w, fixed, n, target, true) ? n + 2 : n + 1;
                            },
                            .earlyStopExtra = {}};
  if (longOnlySolve(w, n, t.fixedAtZero, rules) != LongOnlyEnd::Solved) return std::nullopt;
  if (!meetsTarget(w, n, target)) return std::nullopt;
  AssetWeights weights;
  for (Int64 i = 1; i <= n; ++i) weights(i) = w.gBet(i);
  return weights;
}

void storePoint(MeanVarTables& t, Int64 n, Int64 k, double target, const AssetWeights& weights) {
  double sum = 0, absSum = 0;
  for (Int64 i = 1; i <= n; ++i) {
    for (Int64 j = 1; j <= n; ++j) {
      const double term = t.covarianceMatrix(i, j) * weights(i) * weights(j);
      sum += term;
      absSum += std::abs(term);
    }
  }
  for (Int64 i = 1; i <= n; ++i) t.frontierTable(k, i) = weights(i);
  t.frontierTable(k, n + 1) = target;
  t.frontierTable(k, n + 2) = deviationOf(sum, absSum);
}

}  // namespace

FrontierSpacing frontierSpacing(double range) {
  if (range < 0.01) return {1, 0.0};
  if (range < 0.1) return {floorToInt64(range / 0.01) + 1, 0.01};
  return {kMaxFrontierPoints, range / 50};
}

double frontierTarget(const MeanVarTables& t, const FrontierSpacing& s, Int64 k) {
  if (k == s.points) return t.maxMean;
  return static_cast<double>(k - 1) * s.step + t.minMean;
}

bool traceFrontier(MainWindow& w, MeanVarTables& t) {
  const Int64 n = assetCount(w.graphModule.gN);
  findExtremes(w, t, n);
  const FrontierSpacing spacing = frontierSpacing(t.maxMean - t.minMean);
  t.points = spacing.points;

  std::optional<ExactFrontier> exact;
  for (Int64 k = 1; k <= spacing.points; ++k) {
    const double target = frontierTarget(t, spacing, k);
    if (n == 2) {
      twoAssetPoint(w, t, k, target);
      continue;
    }
    std::optional<AssetWeights> weights = activeSetPoint(w, t, n, target);
    if (!weights) {
      if (!exact) exact.emplace(t.covarianceMatrix, w.gMean, n);
      weights = exact->minimumVariance(target);
      if (!weights) return false;
    }
    storePoint(t, n, k, target, *weights);
  }
  return true;
}
