#pragma once
// Asset data put into the window as the data grid holds them, for the tests
// of the mean-variance computation.

#include <optional>
#include <vector>

#include "calc/portfolio/mean_var_screens.h"
#include "calc/portfolio/mean_var_state.h"
#include "window/main_window.h"

struct PortfolioData {
  std::vector<double> means;
  std::vector<double> deviations;  // or variances with gK = 2
  std::vector<double> pairs;       // (1,2), (1,3), ..., (n-1,n): correlations or covariances with gM = 2
  std::optional<double> safeReturn{};
  Int64 k = 1, m = 1;
};

// The grid's boxes and answers for the data: gN, gChoice, gK, gM,
// gNumBoxes and every box value.
inline void enterPortfolio(MainWindow& w, const PortfolioData& d) {
  const auto n = static_cast<Int64>(d.means.size());
  w.gProgram = kMeanVarianceCode;
  w.graphModule.gN = n;
  w.gChoice = d.safeReturn ? 1 : 2;
  w.gK = d.k;
  w.gM = d.m;
  Int64 box = 0;
  for (double v : d.means) w.gBoxVal(++box) = v;
  for (double v : d.deviations) w.gBoxVal(++box) = v;
  for (double v : d.pairs) w.gBoxVal(++box) = v;
  if (d.safeReturn) w.gBoxVal(++box) = *d.safeReturn;
  for (Int64 i = 1; i <= box; ++i) w.gBoxEntry(i) = 1;
  w.graphModule.gNumBoxes = box;
}
