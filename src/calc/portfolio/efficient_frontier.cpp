#include "calc/portfolio/efficient_frontier.h"

#include <cmath>
#include <optional>

#include "calc/portfolio/deviation.h"
#include "calc/portfolio/exact_long_only.h"
#include "calc/portfolio/long_only_solve.h"
#include "calc/portfolio/matrix_inversion.h"
#include "core/numeric.h"

namespace {

// How closely the procedure's weights must meet the budget and the target.
constexpr double kTargetNoise = 1e-9;

void findExtremes(const AssetData& a, MeanVarFrontier& f) {
  f.minMean = f.maxMean = a.means(1);
  f.maxDeviation = a.deviations(1);
  for (Int64 i = 2; i <= a.assets; ++i) {
    if (a.means(i) < f.minMean) f.minMean = a.means(i);
    if (a.means(i) > f.maxMean) f.maxMean = a.means(i);
    if (a.deviations(i) > f.maxDeviation) f.maxDeviation = a.deviations(i);
  }
}

// Two assets: the weights in closed form, held within 0..1 for equal means.
FrontierPortfolio twoAssetPoint(const AssetData& a, double target) {
  const auto& c = a.covariances;
  double w1 = 0;
  if (a.means(1) == a.means(2)) {
    if (c(1, 2) >= c(2, 2)) {
      w1 = 0;
    } else if (c(1, 2) >= c(1, 1)) {
      w1 = 1;
    } else {
      w1 = (c(2, 2) - c(1, 2)) / (c(2, 2) + c(1, 1) - 2 * c(1, 2));
    }
  } else {
    w1 = (target - a.means(2)) / (a.means(1) - a.means(2));
  }
  const double w2 = 1 - w1;
  const double v1 = c(1, 1) * (w1 * w1);
  const double v2 = c(2, 2) * (w2 * w2);
  const double v12 = 2 * c(1, 2) * w1 * w2;
  FrontierPortfolio p;
  p.weights(1) = w1;
  p.weights(2) = w2;
  p.mean = target;
  p.deviation = deviationOf(v1 + v2 + v12, std::abs(v1) + std::abs(v2) + std::abs(v12));
  return p;
}

bool anyMeanDiffers(const AssetData& a, const FixedAssets& fixed, double target, bool freeOnly) {
  for (Int64 i = 1; i <= a.assets; ++i) {
    if ((!freeOnly || fixed(i) == 0) && a.means(i) != target) return true;
  }
  return false;
}

// The bordered system of least variance under the budget and the target.
void buildFrontierSystem(LinearSystem& s, const AssetData& a, double target) {
  const Int64 n = a.assets;
  for (Int64 i = 1; i <= n; ++i) {
    for (Int64 j = 1; j <= n; ++j) s.matrix(i, j) = 2 * a.covariances(i, j);
    s.matrix(i, n + 1) = -1.0;
    s.matrix(i, n + 2) = -a.means(i);
    s.rightSide(i) = 0.0;
  }
  for (Int64 j = 1; j <= n; ++j) {
    s.matrix(n + 1, j) = 1.0;
    s.matrix(n + 2, j) = a.means(j);
  }
  s.matrix(n + 1, n + 1) = s.matrix(n + 1, n + 2) = 0.0;
  s.matrix(n + 2, n + 1) = s.matrix(n + 2, n + 2) = 0.0;
  s.rightSide(n + 1) = 1.0;
  s.rightSide(n + 2) = target;
}

// Whether solution(1..n) are finite weights meeting the budget and the target.
bool meetsTarget(const LinearSystem& s, const AssetData& a, double target) {
  double budget = 0, mean = 0, scale = 1;
  for (Int64 i = 1; i <= a.assets; ++i) {
    if (!std::isfinite(s.solution(i))) return false;
    budget += s.solution(i);
    mean += a.means(i) * s.solution(i);
    scale = std::max(scale, std::abs(a.means(i)));
  }
  return std::abs(budget - 1) <= kTargetNoise && std::abs(mean - target) <= kTargetNoise * scale;
}

// The weights of the active-set procedure for one target, if it can be trusted.
std::optional<AssetWeights> activeSetPoint(LinearSystem& s, const AssetData& a, double target) {
  const Int64 n = a.assets;
  buildFrontierSystem(s, a, target);
  FixedAssets fixedAtZero;
  const Int64 first = anyMeanDiffers(a, fixedAtZero, target, false) ? n + 2 : n + 1;
  if (!matrixInversion(s, first)) return std::nullopt;
  const LongOnlyRules rules{.size = [&a, n, target](const FixedAssets& fixed) {
                              return anyMeanDiffers(a, fixed, target, true) ? n + 2 : n + 1;
                            },
                            .earlyStopExtra = {}};
  if (longOnlySolve(s, n, fixedAtZero, rules) != LongOnlyEnd::Solved) return std::nullopt;
  if (!meetsTarget(s, a, target)) return std::nullopt;
  AssetWeights weights;
  for (Int64 i = 1; i <= n; ++i) weights(i) = s.solution(i);
  return weights;
}

FrontierPortfolio pointOf(const AssetData& a, double target, const AssetWeights& weights) {
  const Int64 n = a.assets;
  double sum = 0, absSum = 0;
  for (Int64 i = 1; i <= n; ++i) {
    for (Int64 j = 1; j <= n; ++j) {
      const double term = a.covariances(i, j) * weights(i) * weights(j);
      sum += term;
      absSum += std::abs(term);
    }
  }
  FrontierPortfolio p;
  for (Int64 i = 1; i <= n; ++i) p.weights(i) = weights(i);
  p.mean = target;
  p.deviation = deviationOf(sum, absSum);
  return p;
}

}  // namespace

FrontierSpacing frontierSpacing(double range) {
  if (range < 0.01) return {1, 0.0};
  if (range < 0.1) return {floorToInt64(range / 0.01) + 1, 0.01};
  return {kMaxFrontierPoints, range / 50};
}

double frontierTarget(double minMean, double maxMean, const FrontierSpacing& s, Int64 k) {
  if (k == s.points) return maxMean;
  return static_cast<double>(k - 1) * s.step + minMean;
}

bool traceFrontier(const AssetData& a, MeanVarFrontier& f) {
  const Int64 n = a.assets;
  f.assets = n;
  for (Int64 i = 1; i <= n; ++i) {
    f.means(i) = a.means(i);
    f.deviations(i) = a.deviations(i);
  }
  findExtremes(a, f);
  const FrontierSpacing spacing = frontierSpacing(f.maxMean - f.minMean);
  f.points = spacing.points;

  LinearSystem system;
  std::optional<ExactFrontier> exact;
  for (Int64 k = 1; k <= spacing.points; ++k) {
    const double target = frontierTarget(f.minMean, f.maxMean, spacing, k);
    if (n == 2) {
      f.frontier(k) = twoAssetPoint(a, target);
      continue;
    }
    std::optional<AssetWeights> weights = activeSetPoint(system, a, target);
    if (!weights) {
      if (!exact) exact.emplace(a.covariances, a.means, n);
      weights = exact->minimumVariance(target);
      if (!weights) return false;
    }
    f.frontier(k) = pointOf(a, target, *weights);
  }
  return true;
}
