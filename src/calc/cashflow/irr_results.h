#pragma once
// The Implicit Return computation: every rate of return at which the present
// value of the grid's dated amounts equals the price. It refuses a grid
// without a nonzero amount, or with an entry that is not a number, and
// otherwise gives the rates found (none is a result too).
//
// Boxes (N flows): 1..N the dates in years from now, N + 1..2N the amounts,
// the last box (the grid's box count) the price. Nothing is written into a
// box.

#include "calc/cashflow/irr_search.h"
#include "core/int64.h"
#include "flow/outcome.h"
#include "input/boxes.h"
#include "window/array1.h"
#include "window/calculator_state.h"

struct MainWindow;

// The most dated amounts of the grid: four to a column.
inline constexpr Int64 kMaxReturnFlows = 4 * kMaxReturnRows;

struct ImplicitReturnEntries {
  Int64 flows = 0;     // N
  Int64 priceBox = 0;  // the box of the price, after every other box
  Array1<double, kMaxReturnFlows> years, amounts;
  double price = 0;
};

// The entries of a grid of `flows` dated amounts as the boxes hold them.
ImplicitReturnEntries implicitReturnEntries(const MainWindow& w, Int64 flows);

struct ImplicitReturn {
  double price = 0;
  FlowList flows;  // the nonzero amounts in entry order
  ImplicitRates rates;
};

Outcome<ImplicitReturn> findImplicitReturn(const ImplicitReturnEntries& e);

// The grid's columns, as the window's width allows, the rates of the last
// accepted press with their price, and the points of its profile chart.
struct ImplicitReturnState : CalculatorState {
  Int64 columns = 0;
  ImplicitReturn found;
  Int64 profilePoints = 0;
};
