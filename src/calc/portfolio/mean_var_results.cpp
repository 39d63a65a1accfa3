#include "calc/portfolio/mean_var_results.h"

#include <cmath>

#include "calc/portfolio/asset_data.h"
#include "calc/portfolio/efficient_frontier.h"
#include "calc/portfolio/frontier_table.h"
#include "calc/portfolio/mean_var_state.h"
#include "calc/portfolio/safe_asset_portfolio.h"
#include "flow/compute_step.h"
#include "window/main_window.h"

namespace {

const char* const kNoFrontier = "No frontier can be computed from these data.";

// Every number the table and the charts would show is finite.
bool rowsFinite(const MeanVarTables& t, Int64 n, bool safe) {
  for (Int64 k = 1; k <= t.points + 2; ++k) {
    if (k == t.points + 1 || (k == t.points + 2 && !safe)) continue;
    for (Int64 c = 1; c <= n + 2; ++c) {
      if (!std::isfinite(t.frontierTable(k, c))) return false;
    }
  }
  return true;
}

}  // namespace

void meanVarCalculation(MainWindow& w) {
  MeanVarTables t;
  if (!readAssetData(w, t)) return;
  const Int64 n = assetCount(w.graphModule.gN);
  const bool safe = w.gChoice == kSafeAssetYes;
  if (!traceFrontier(w, t) || (safe && !findSafeAssetPortfolio(w, t)) || !rowsFinite(t, n, safe)) {
    refuseEntry(w, 1, kNoFrontier);
    return;
  }
  storeFrontierResults(w, t);
}
