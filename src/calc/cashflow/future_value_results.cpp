#include "calc/cashflow/future_value_results.h"

#include <cmath>
#include <vector>

#include "calc/common/powered_sum.h"
#include "flow/compute_step.h"
#include "input/boxes.h"
#include "window/main_window.h"

namespace {

const char* const kTooLarge = "The value of this cash flow is too large to compute at this required return.";

// The flows the grid holds: its column count kept within the arrays.
Int64 columns(const MainWindow& w) { return clampCount(w.graphModule.gN, 0, kMaxDatedFlows); }

}  // namespace

Int64 requiredReturnBox(const MainWindow& w) { return 2 * columns(w) + 1; }
Int64 valuationDateBox(const MainWindow& w) { return 2 * columns(w) + 2; }

void FVresults(MainWindow& w) {
  const Int64 n = columns(w);
  const Int64 rateBox = requiredReturnBox(w);
  const Int64 dateBox = valuationDateBox(w);

  // Read into locals first: a refusal leaves the stored entries as they were.
  Array1<double, kMaxDatedFlows> dates, amounts;
  bool anyAmount = false;
  for (Int64 i = 1; i <= n; ++i) {
    dates(i) = w.gBoxVal(i);
    amounts(i) = w.gBoxVal(n + i);
    if (amounts(i) != 0) anyAmount = true;
  }
  const double rate = w.gBoxVal(rateBox);
  const double when = w.gBoxVal(dateBox);
  w.gCheck = -1;

  if (!anyAmount) {
    refuseEntry(w, n + 1, "Please choose at least one nonzero value for the cash flow.");
    return;
  }
  if (rate <= -100) {
    refuseEntry(w, rateBox, "Please choose a required return that is larger than -100%.");
    return;
  }
  for (Int64 i = 1; i <= n; ++i) {
    if (!finiteOrRefuse(w, i, dates(i)) || !finiteOrRefuse(w, n + i, amounts(i))) return;
  }
  if (!finiteOrRefuse(w, rateBox, rate) || !finiteOrRefuse(w, dateBox, when)) return;

  // Annual compounding at the effective rate, also over fractional and past
  // years. Each flow is carried straight to the date of each value, so a
  // value that exists is found even where the other one is beyond any number
  // or too small to hold.
  const double growth = 1 + 0.01 * rate;
  std::vector<PoweredAmount> toToday, toThatDate;
  for (Int64 i = 1; i <= n; ++i) {
    toToday.push_back({amounts(i), -dates(i)});
    toThatDate.push_back({amounts(i), when - dates(i)});
  }
  const double pv = poweredSum(growth, toToday);
  const double fv = when == 0 ? pv : poweredSum(growth, toThatDate);
  // A rate near -100% or distant dates carry the amounts beyond any number.
  if (!std::isfinite(pv) || !std::isfinite(fv)) {
    refuseEntry(w, rateBox, kTooLarge);
    return;
  }

  for (Int64 i = 1; i <= n; ++i) {
    w.gAlph(i) = dates(i);
    w.gBet(i) = amounts(i);
  }
  w.gR = rate;
  w.gX = when;
  w.gPV = pv;
  w.gFV = fv;
}
