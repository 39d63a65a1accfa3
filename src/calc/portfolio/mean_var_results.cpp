/*
 * Turns the first page's count and the data grid's boxes into checked entries and an efficient
 * frontier. assetCountOf checks the typed count. meanVarEntries reads the grid boxes at the
 * numbers pairBox and safeReturnBox give, along with the radio answers in MeanVarState and
 * gChoice. computeFrontier passes those entries through readAssetData, traceFrontier and, with a
 * safe asset, findSafeAssetPortfolio. tableRowCount and tableRow thin the traced points for the
 * table.
 */
#include "calc/portfolio/mean_var_results.h"

#include <algorithm>
#include <cmath>

#include "calc/portfolio/asset_data.h"
#include "calc/portfolio/efficient_frontier.h"
#include "calc/portfolio/mean_var_state.h"
#include "calc/portfolio/safe_asset_portfolio.h"
#include "core/numeric.h"
#include "window/main_window.h"

namespace {

// Every fifth point where there are more than the table's rows.
Int64 tableStep(const MeanVarFrontier& f) { return f.points > kMaxTableRows ? 5 : 1; }

}  // namespace

Outcome<Int64> assetCountOf(double count) {
  if (count < 0) return Refusal{0, "The number of assets cannot be negative!"};
  // Wholeness is checked before range, so 2.5 is refused as a fraction rather than as too many or
  // too few assets.
  if (count > std::floor(count)) return Refusal{0, "The number of assets must be an integer (whole) number."};
  if (count == 0) return Refusal{0, "There must be at least 2 risky assets."};
  if (count < kMinAssets) return Refusal{0, "The calculations are uninteresting with fewer than 2 risky assets."};
  if (count > kMaxAssets) return Refusal{0, "No more than 8 risky assets, please."};
  return truncToInt64(count);
}

// For n = 3, the pairs (1,2), (1,3) and (2,3) land in boxes 7, 8 and 9. Row i starts after the n -
// 1, n - 2, ... pairs of the rows before it.
Int64 pairBox(Int64 n, Int64 i, Int64 j) { return 2 * n + (i - 1) * n - i * (i - 1) / 2 + (j - i); }

// For n = 3, this is 6 + 3 + 1 = 10, the box just after the last pair.
Int64 safeReturnBox(Int64 n) { return 2 * n + n * (n - 1) / 2 + 1; }

MeanVarEntries meanVarEntries(const MainWindow& w) {
  const MeanVarState& s = w.calculator.get<MeanVarState>();
  MeanVarEntries e;
  const Int64 n = assetCount(s.assets);
  e.assets = n;
  e.safeAsset = w.gChoice == kSafeAssetYes;
  e.deviations = s.spreadAnswer == kEnterDeviations;
  e.correlations = s.pairAnswer == kEnterCorrelations;
  for (Int64 i = 1; i <= n; ++i) {
    e.means(i) = w.gBoxVal(i);
    e.spreads(i) = w.gBoxVal(n + i);
    for (Int64 j = i + 1; j <= n; ++j) e.pairs(i, j) = w.gBoxVal(pairBox(n, i, j));
  }
  if (e.safeAsset) e.safeReturn = w.gBoxVal(safeReturnBox(n));
  return e;
}

Int64 tableRowCount(const MeanVarFrontier& f) {
  const Int64 points = std::clamp<Int64>(f.points, 0, kMaxFrontierPoints);
  // This is a ceiling division. With 51 points the step is 5, giving (51 + 4) / 5 = 11 rows, and
  // tableRow maps them to points 1, 6, ..., 51.
  return (points + tableStep(f) - 1) / tableStep(f);
}

const FrontierPortfolio& tableRow(const MeanVarFrontier& f, Int64 r) { return f.frontier(1 + (r - 1) * tableStep(f)); }

Outcome<MeanVarFrontier> computeFrontier(const MeanVarEntries& e) {
  const Outcome<AssetData> data = readAssetData(e);
  if (data.refused()) return data.refusal();
  const AssetData& a = data.result();
  MeanVarFrontier f;
  f.safeAsset = e.safeAsset;
  f.safeReturn = e.safeReturn;
  // The safe-asset portfolio is sought only once the frontier has been traced, so it can use the
  // points in f.
  if (!traceFrontier(a, f) || (f.safeAsset && !findSafeAssetPortfolio(a, f))) {
    return Refusal{1, "No frontier can be computed from these data."};
  }
  return f;
}
