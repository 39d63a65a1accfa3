#include "calc/cashflow/future_value_results.h"

#include <cmath>
#include <optional>
#include <vector>

#include "calc/common/powered_sum.h"
#include "window/main_window.h"

namespace {

const char* const kTooLarge = "The value of this cash flow is too large to compute at this required return.";

// The flows the table holds: its column count kept within the arrays.
Int64 columnsOf(const FutureValueEntries& e) { return clampCount(e.columns, 0, kMaxDatedFlows); }

// The checks in the documented order; the first failure refuses.
std::optional<Refusal> checkEntries(const FutureValueEntries& e) {
  const Int64 n = columnsOf(e);
  const Int64 rateBox = requiredReturnBox(n);
  bool anyAmount = false;
  for (Int64 i = 1; i <= n; ++i) anyAmount = anyAmount || e.amounts(i) != 0;
  if (!anyAmount) return Refusal{n + 1, "Please choose at least one nonzero value for the cash flow."};
  if (e.returnPercent <= -100) return Refusal{rateBox, "Please choose a required return that is larger than -100%."};
  for (Int64 i = 1; i <= n; ++i) {
    if (auto r = refuseNotFinite(i, e.years(i))) return r;
    if (auto r = refuseNotFinite(n + i, e.amounts(i))) return r;
  }
  if (auto r = refuseNotFinite(rateBox, e.returnPercent)) return r;
  return refuseNotFinite(valuationDateBox(n), e.valuationYears);
}

}  // namespace

Int64 requiredReturnBox(Int64 columns) { return 2 * columns + 1; }
Int64 valuationDateBox(Int64 columns) { return 2 * columns + 2; }

FutureValueEntries futureValueEntries(const MainWindow& w, Int64 columns) {
  FutureValueEntries e;
  e.columns = clampCount(columns, 0, kMaxDatedFlows);
  for (Int64 i = 1; i <= e.columns; ++i) {
    e.years(i) = w.gBoxVal(i);
    e.amounts(i) = w.gBoxVal(e.columns + i);
  }
  e.returnPercent = w.gBoxVal(requiredReturnBox(e.columns));
  e.valuationYears = w.gBoxVal(valuationDateBox(e.columns));
  return e;
}

Outcome<CashFlowValue> valueCashFlow(const FutureValueEntries& e) {
  const Int64 n = columnsOf(e);
  if (std::optional<Refusal> refusal = checkEntries(e)) return *refusal;

  // Annual compounding at the effective rate, also over fractional and past
  // years, from the typed decimals of the rate, dates and amounts. Each flow
  // is carried straight to the date of each value, so a value that exists is
  // found even where the other one is beyond any number or too small to
  // hold.
  std::vector<DatedAmount> flows;
  for (Int64 i = 1; i <= n; ++i) flows.push_back({e.amounts(i), e.years(i)});
  const DatedValue value(flows, e.returnPercent);
  const double when = e.valuationYears;
  const double pv = static_cast<double>(value.at(0));
  const double fv = when == 0 ? pv : static_cast<double>(value.at(when));
  // A rate near -100% or distant dates carry the amounts beyond any number.
  if (!std::isfinite(pv) || !std::isfinite(fv)) return Refusal{requiredReturnBox(n), kTooLarge};
  return CashFlowValue{.valuationYears = when, .presentValue = pv, .valueAtDate = fv};
}
