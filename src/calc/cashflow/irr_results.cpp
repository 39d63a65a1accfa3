#include "calc/cashflow/irr_results.h"

#include "calc/cashflow/irr_profile.h"
#include "calc/cashflow/irr_search.h"
#include "flow/compute_step.h"
#include "input/boxes.h"
#include "window/main_window.h"

void IRRResults(MainWindow& w) {
  const Int64 priceBox = boxCount(w);
  // The amounts of a grid of at most kMaxReturnRows columns of 4 flows.
  const Int64 n = clampCount(w.graphModule.gN, 0, (priceBox - 1) / 2);
  w.gCheck = n + 1;
  for (Int64 i = 1; i <= n && w.gCheck >= 0; ++i) {
    if (w.gBoxVal(n + i) != 0) w.gCheck = -1;
  }
  w.gPV = priceBox >= 1 ? w.gBoxVal(priceBox) : 0;
  if (w.gCheck >= 0) {
    refuseEntry(w, n + 1, "Please choose at least one nonzero value for the cash flow.");
    return;
  }
  for (Int64 i = 1; i <= n; ++i) {
    if (!finiteOrRefuse(w, i, w.gBoxVal(i)) || !finiteOrRefuse(w, n + i, w.gBoxVal(n + i))) return;
  }
  if (!finiteOrRefuse(w, priceBox, w.gPV)) return;

  FlowList flows;
  for (Int64 i = 1; i <= n; ++i) {
    if (w.gBoxVal(n + i) != 0) flows.add(w.gBoxVal(n + i), w.gBoxVal(i));
  }
  const ImplicitRates rates = findImplicitRates(flows, w.gPV);
  w.gK = rates.count;
  for (Int64 i = 1; i <= rates.count && i <= kShownRates; ++i) w.gAlph(i) = rates.percent(i);
  chartPresentValueProfile(w, flows, w.gPV);
}
