#pragma once
// The Present/Future Value computation: the present value of up to
// kMaxDatedFlows dated amounts at an annual required return, and their value
// at a chosen date. It checks its entries in the documented order and either
// refuses the first box to correct or gives the two values.
//
// Boxes (N table columns): 1..N the dates in years from now (any real
// number), N + 1..2N the amounts, 2N + 1 the required return in percent,
// 2N + 2 the date of the valuation in years from now. Nothing is written
// into a box.

#include <optional>

#include "core/int64.h"
#include "flow/outcome.h"
#include "input/boxes.h"
#include "window/array1.h"
#include "window/calculator_state.h"

struct MainWindow;

struct FutureValueEntries {
  Int64 columns = 0;  // N, within 0..kMaxDatedFlows
  Array1<double, kMaxDatedFlows> years, amounts;
  double returnPercent = 0;
  double valuationYears = 0;  // the date of the value; 0 is today
};

// The entries of a table of `columns` columns as the boxes hold them.
FutureValueEntries futureValueEntries(const MainWindow& w, Int64 columns);

struct CashFlowValue {
  double valuationYears = 0;
  double presentValue = 0;
  double valueAtDate = 0;  // the present value itself where the date is 0
};

Outcome<CashFlowValue> valueCashFlow(const FutureValueEntries& e);

// The box of the required return and the box of the valuation date of a
// table of `columns` columns.
Int64 requiredReturnBox(Int64 columns);
Int64 valuationDateBox(Int64 columns);

// The table's column count, as the window's width allows, and the values the
// screen shows under the boxes: those of the last press, none after a
// refused one.
struct FutureValueState : CalculatorState {
  Int64 columns = 0;
  std::optional<CashFlowValue> shown;
};
