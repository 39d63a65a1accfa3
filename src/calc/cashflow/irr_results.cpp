/*
 * Reads the Implicit Return grid from the window's boxes and turns it into rates.
 * implicitReturnEntries copies dates, amounts and price into an entries record; findImplicitReturn
 * checks that record, keeps only the nonzero amounts and hands them with the price to the rate
 * search. Both size the grid through flowsOf, so reading and checking agree on N.
 */
#include "calc/cashflow/irr_results.h"

#include <algorithm>
#include <optional>

#include "window/main_window.h"

namespace {

// The flows the entries hold: at most the boxes before the price hold, in
// pairs, and the arrays.
Int64 flowsOf(const ImplicitReturnEntries& e) {
  // With the price in box 9, (9 - 1) / 2 gives at most 4 flows.
  return clampCount(e.flows, 0, std::min<Int64>((e.priceBox - 1) / 2, kMaxReturnFlows));
}

// The checks in box order; the first failure refuses.
std::optional<Refusal> checkEntries(const ImplicitReturnEntries& e) {
  const Int64 n = flowsOf(e);
  bool anyAmount = false;
  for (Int64 i = 1; i <= n; ++i) anyAmount = anyAmount || e.amounts(i) != 0;
  // The refusal points at box n + 1, the first amount box.
  if (!anyAmount) return Refusal{n + 1, "Please choose at least one nonzero value for the cash flow."};
  for (Int64 i = 1; i <= n; ++i) {
    if (auto r = refuseNotFinite(i, e.years(i))) return r;
    if (auto r = refuseNotFinite(n + i, e.amounts(i))) return r;
  }
  return refuseNotFinite(e.priceBox, e.price);
}

}  // namespace

ImplicitReturnEntries implicitReturnEntries(const MainWindow& w, Int64 flows) {
  ImplicitReturnEntries e;
  e.priceBox = boxCount(w);
  e.flows = flows;
  const Int64 n = flowsOf(e);
  for (Int64 i = 1; i <= n; ++i) {
    e.years(i) = w.gBoxVal(i);
    e.amounts(i) = w.gBoxVal(n + i);
  }
  // A price box below 1 gives a price of 0 rather than reading box 0.
  e.price = e.priceBox >= 1 ? w.gBoxVal(e.priceBox) : 0;
  return e;
}

Outcome<ImplicitReturn> findImplicitReturn(const ImplicitReturnEntries& e) {
  if (std::optional<Refusal> refusal = checkEntries(e)) return *refusal;
  ImplicitReturn found;
  found.price = e.price;
  for (Int64 i = 1; i <= flowsOf(e); ++i) {
    // Zero amounts are left out, so the rate search sees only the nonzero ones.
    if (e.amounts(i) != 0) found.flows.add(e.amounts(i), e.years(i));
  }
  found.rates = findImplicitRates(found.flows, e.price);
  return found;
}
