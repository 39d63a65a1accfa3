#pragma once
// Asset data as the data grid holds them, made into the entries of the
// mean-variance computation, for its tests.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/portfolio/mean_var_results.h"

struct PortfolioData {
  std::vector<double> means;
  std::vector<double> deviations;  // or variances with spreadAnswer 2
  std::vector<double> pairs;       // (1,2), (1,3), ..., (n-1,n): correlations or covariances with pairAnswer 2
  std::optional<double> safeReturn{};
  Int64 spreadAnswer = kEnterDeviations;
  Int64 pairAnswer = kEnterCorrelations;
};

inline MeanVarEntries entriesOf(const PortfolioData& d) {
  MeanVarEntries e;
  const auto n = static_cast<Int64>(d.means.size());
  e.assets = n;
  e.safeAsset = d.safeReturn.has_value();
  e.deviations = d.spreadAnswer == kEnterDeviations;
  e.correlations = d.pairAnswer == kEnterCorrelations;
  for (Int64 i = 1; i <= n; ++i) {
    e.means(i) = d.means[static_cast<std::size_t>(i - 1)];
    e.spreads(i) = d.deviations[static_cast<std::size_t>(i - 1)];
  }
  std::size_t pair = 0;
  for (Int64 i = 1; i <= n; ++i) {
    for (Int64 j = i + 1; j <= n; ++j) e.pairs(i, j) = d.pairs[pair++];
  }
  if (d.safeReturn) e.safeReturn = *d.safeReturn;
  return e;
}

// The accepted frontier of the data.
inline MeanVarFrontier frontierOf(const PortfolioData& d) {
  const Outcome<MeanVarFrontier> f = computeFrontier(entriesOf(d));
  if (f.refused()) throw std::runtime_error("refused at box " + std::to_string(f.refusal().box) + ": " +
                                            f.refusal().message);
  return f.result();
}

// A portfolio as a row of the table: weights 1..n, mean, deviation.
inline std::vector<double> rowOf(const FrontierPortfolio& p, Int64 n) {
  std::vector<double> row;
  for (Int64 i = 1; i <= n; ++i) row.push_back(p.weights(i));
  row.push_back(p.mean);
  row.push_back(p.deviation);
  return row;
}
