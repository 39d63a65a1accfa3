#pragma once
// The Spending Wealth computation. Boxes: 1 horizon in whole years
// (truncated), 2 current wealth, 3 annual return in percent, 4 annual growth
// of the spending in percent, 5 current monthly spending. The radio choice
// (0..4) names the solved box, choice + 1.

#include <array>

#include "core/int64.h"
#include "flow/outcome.h"

// A spending plan's five quantities and which one is solved. As entries the
// horizon is as typed and the solved quantity is whatever its box holds and
// is not read; in a solved plan the horizon is in whole years.
struct SpendingPlan {
  Int64 solved = 4;           // the radio choice: box solved - 1
  double years = 0;           // box 1
  double wealth = 0;          // box 2
  double returnPercent = 0;   // box 3
  double growthPercent = 0;   // box 4
  double spending = 0;        // box 5: the first monthly spending

  // The five quantities in box order.
  static constexpr std::array<double SpendingPlan::*, 5> kBoxes = {
      &SpendingPlan::years, &SpendingPlan::wealth, &SpendingPlan::returnPercent, &SpendingPlan::growthPercent,
      &SpendingPlan::spending};
};

// Checks every quantity but the solved one in box order and refuses the first
// that fails. Then solves the chosen quantity (a horizon as whole years). A
// quantity that cannot be computed is refused like a bad entry: on box 1 when
// the horizon is too long for the amounts to be held, on box 2 when no
// horizon or rate fits the wealth. A choice outside 0..4 solves nothing.
Outcome<SpendingPlan> solveSpendingPlan(const SpendingPlan& entries);
