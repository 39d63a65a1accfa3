#include "calc/portfolio/safe_asset_portfolio.h"

#include <cmath>
#include <optional>

#include "calc/portfolio/deviation.h"
#include "calc/portfolio/exact_long_only.h"
#include "calc/portfolio/long_only_solve.h"
#include "calc/portfolio/matrix_inversion.h"

namespace {

// A risky part of wealth below this is no risky portfolio to rescale.
constexpr double kNoRiskyWealth = 1e-12;
// How closely the solved weights must meet the budget and the target.
constexpr double kTargetNoise = 1e-9;

void buildSafeSystem(LinearSystem& s, const AssetData& a, const MeanVarFrontier& f) {
  const Int64 n = a.assets;
  const double r = f.safeReturn;
  for (Int64 i = 1; i <= n; ++i) {
    for (Int64 j = 1; j <= n; ++j) s.matrix(i, j) = 2 * a.covariances(i, j);
    s.matrix(i, n + 1) = 0.0;
    s.matrix(i, n + 2) = r - a.means(i);
    s.rightSide(i) = 0.0;
  }
  for (Int64 j = 1; j <= n; ++j) {
    s.matrix(n + 1, j) = 1.0;
    s.matrix(n + 2, j) = a.means(j);
  }
  s.matrix(n + 1, n + 1) = 1.0;
  s.matrix(n + 1, n + 2) = 0.0;
  s.matrix(n + 2, n + 1) = r;
  s.matrix(n + 2, n + 2) = 0.0;
  s.rightSide(n + 1) = 1.0;
  s.rightSide(n + 2) = f.maxMean;
}

// Whether the solved risky and safe weights meet the budget and the target.
bool meetsTarget(const LinearSystem& s, const AssetData& a, const MeanVarFrontier& f) {
  const Int64 n = a.assets;
  const double safe = s.solution(n + 1);
  double budget = safe, mean = f.safeReturn * safe, scale = std::max(1.0, std::abs(f.safeReturn));
  for (Int64 i = 1; i <= n; ++i) {
    if (!std::isfinite(s.solution(i))) return false;
    budget += s.solution(i);
    mean += a.means(i) * s.solution(i);
    scale = std::max(scale, std::abs(a.means(i)));
  }
  return std::isfinite(safe) && std::abs(budget - 1) <= kTargetNoise &&
         std::abs(mean - f.maxMean) <= kTargetNoise * scale;
}

// The risky weights of the active-set procedure, rescaled to add up to 1, if
// they can be trusted.
std::optional<AssetWeights> activeSetMix(const AssetData& a, const MeanVarFrontier& f) {
  const Int64 n = a.assets;
  LinearSystem s;
  buildSafeSystem(s, a, f);
  if (!matrixInversion(s, n + 2)) return std::nullopt;
  const double r = f.safeReturn;
  const LongOnlyRules rules{.size =
                                [&a, n, r](const FixedAssets& fixed) {
                                  for (Int64 i = 1; i <= n; ++i) {
                                    if (fixed(i) == 0 && a.means(i) != r) return n + 2;
                                  }
                                  return n + 1;
                                },
                            .earlyStopExtra = [n](LinearSystem& m) { m.solution(n + 1) = 0.0; }};
  FixedAssets fixedAtZero;
  if (longOnlySolve(s, n, fixedAtZero, rules) != LongOnlyEnd::Solved) return std::nullopt;
  if (!meetsTarget(s, a, f)) return std::nullopt;
  const double safe = s.solution(n + 1);
  if (!(1 - safe >= kNoRiskyWealth)) return std::nullopt;
  AssetWeights mix;
  for (Int64 i = 1; i <= n; ++i) mix(i) = s.solution(i) / (1 - safe);
  return mix;
}

}  // namespace

bool findSafeAssetPortfolio(const AssetData& a, MeanVarFrontier& f) {
  const Int64 n = a.assets;
  if (f.points == 1) {
    f.tangency = f.frontier(1);
    return true;
  }
  if (f.safeReturn >= f.maxMean) {
    f.tangency = f.frontier(f.points);
    return true;
  }

  std::optional<AssetWeights> mix = activeSetMix(a, f);
  if (!mix) mix = exactTangency(a.covariances, a.means, n, f.safeReturn);
  if (!mix) return false;

  double mean = 0, sum = 0, absSum = 0;
  FrontierPortfolio& p = f.tangency;
  for (Int64 i = 1; i <= n; ++i) {
    p.weights(i) = (*mix)(i);
    mean += a.means(i) * (*mix)(i);
  }
  for (Int64 i = 1; i <= n; ++i) {
    for (Int64 j = 1; j <= n; ++j) {
      const double term = a.covariances(i, j) * (*mix)(j) * (*mix)(i);
      sum += term;
      absSum += std::abs(term);
    }
  }
  p.mean = mean;
  p.deviation = deviationOf(sum, absSum);
  return true;
}
