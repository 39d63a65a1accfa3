#include "calc/portfolio/safe_asset_portfolio.h"

#include <cmath>
#include <optional>

#include "calc/portfolio/deviation.h"
#include "calc/portfolio/exact_long_only.h"
#include "calc/portfolio/long_only_solve.h"
#include "calc/portfolio/matrix_inversion.h"
#include "window/main_window.h"

namespace {

// A risky part of wealth below this is no risky portfolio to rescale.
constexpr double kNoRiskyWealth = 1e-12;
// How closely the solved weights must meet the budget and the target.
constexpr double kTargetNoise = 1e-9;

void copyRow(MeanVarTables& t, Int64 n, Int64 from, Int64 to) {
  for (Int64 c = 1; c <= n + 2; ++c) t.frontierTable(to, c) = t.frontierTable(from, c);
}

void buildSafeSystem(MainWindow& w, const MeanVarTables& t, Int64 n) {
  const double r = w.gR;
  for (Int64 i = 1; i <= n; ++i) {
    for (Int64 j = 1; j <= n; ++j) w.gMatrix(i, j) = 2 * t.covarianceMatrix(i, j);
    w.gMatrix(i, n + 1) = 0.0;
    w.gMatrix(i, n + 2) = r - w.gMean(i);
    w.gAlph(i) = 0.0;
  }
  for (Int64 j = 1; j <= n; ++j) {
    w.gMatrix(n + 1, j) = 1.0;
    w.gMatrix(n + 2, j) = w.gMean(j);
  }
  w.gMatrix(n + 1, n + 1) = 1.0;
  w.gMatrix(n + 1, n + 2) = 0.0;
  w.gMatrix(n + 2, n + 1) = r;
  w.gMatrix(n + 2, n + 2) = 0.0;
  w.gAlph(n + 1) = 1.0;
  w.gAlph(n + 2) = t.maxMean;
}

// Whether the solved risky and safe weights meet the budget and the target.
bool meetsTarget(const MainWindow& w, const MeanVarTables& t, Int64 n) {
  const double s = w.gBet(n + 1);
  double budget = s, mean = w.gR * s, scale = std::max(1.0, std::abs(w.gR));
  for (Int64 i = 1; i <= n; ++i) {
    if (!std::isfinite(w.gBet(i))) return false;
    budget += w.gBet(i);
    mean += w.gMean(i) * w.gBet(i);
    scale = std::max(scale, std::abs(w.gMean(i)));
  }
  return std::isfinite(s) && std::abs(budget - 1) <= kTargetNoise && std::abs(mean - t.maxMean) <= kTargetNoise * scale;
}

// The risky weights of the active-set procedure, rescaled to add up to 1, if
// they can be trusted.
std::optional<AssetWeights> activeSetMix(MainWindow& w, MeanVarTables& t, Int64 n) {
  buildSafeSystem(w, t, n);
  if (!matrixInversion(w, n + 2)) return std::nullopt;
  const LongOnlyRules rules{.size =
                                [&w, n](const Array1<Int64, 8>& fixed) {
                                  for (Int64 i = 1; i <= n; ++i) {
                                    if (fixed(i) == 0 && w.gMean(i) != w.gR) return n + 2;
                                  }
                                  return n + 1;
                                },
                            .earlyStopExtra = [n](MainWindow& m) { m.gBet(n + 1) = 0.0; }};
  if (longOnlySolve(w, n, t.fixedAtZero, rules) != LongOnlyEnd::Solved) return std::nullopt;
  if (!meetsTarget(w, t, n)) return std::nullopt;
  const double s = w.gBet(n + 1);
  if (!(1 - s >= kNoRiskyWealth)) return std::nullopt;
  AssetWeights mix;
  for (Int64 i = 1; i <= n; ++i) {
    w.gBet(i) = w.gBet(i) / (1 - s);
    mix(i) = w.gBet(i);
  }
  return mix;
}

}  // namespace

bool findSafeAssetPortfolio(MainWindow& w, MeanVarTables& t) {
  const Int64 n = assetCount(w.graphModule.gN);
  const Int64 row = t.points + 2;
  if (t.points == 1) {
    copyRow(t, n, 1, row);
    return true;
  }
  if (w.gR >= t.maxMean) {
    copyRow(t, n, t.points, row);
    return true;
  }

  std::optional<AssetWeights> mix = activeSetMix(w, t, n);
  if (!mix) mix = exactTangency(t.covarianceMatrix, w.gMean, n, w.gR);
  if (!mix) return false;

  double mean = 0, sum = 0, absSum = 0;
  for (Int64 i = 1; i <= n; ++i) {
    t.frontierTable(row, i) = (*mix)(i);
    mean += w.gMean(i) * (*mix)(i);
  }
  for (Int64 i = 1; i <= n; ++i) {
    for (Int64 j = 1; j <= n; ++j) {
      const double term = t.covarianceMatrix(i, j) * (*mix)(j) * (*mix)(i);
      sum += term;
      absSum += std::abs(term);
    }
  }
  t.frontierTable(row, n + 1) = mean;
  t.frontierTable(row, n + 2) = deviationOf(sum, absSum);
  return true;
}
