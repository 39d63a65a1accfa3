#pragma once
// The Accumulating Wealth computation. Boxes: 1 horizon in years, 2 monthly
// saving, 3 annual growth of the saving in percent, 4 annual return in
// percent, 5 wealth at the end of the horizon. The radio choice (0..4) names
// the solved box, choice + 1.

#include <array>

#include "core/int64.h"
#include "flow/outcome.h"

// A saving plan's five quantities and which one is solved. As entries the
// solved one is whatever its box holds and is not read.
struct SavingPlan {
  Int64 solved = 4;           // the radio choice: box solved - 1
  double years = 0;           // box 1; months / 12 when solved
  double saving = 0;          // box 2: the first monthly deposit
  double growthPercent = 0;   // box 3
  double returnPercent = 0;   // box 4
  double wealth = 0;          // box 5

  // The five quantities in box order.
  static constexpr std::array<double SavingPlan::*, 5> kBoxes = {
      &SavingPlan::years, &SavingPlan::saving, &SavingPlan::growthPercent, &SavingPlan::returnPercent,
      &SavingPlan::wealth};
};

// Checks every quantity but the solved one in box order and refuses the first
// that fails. Then solves the chosen quantity with monthly compounding. A
// quantity that cannot be computed is refused like a bad entry: on box 1
// when the horizon is too long for the wealth or saving to be held, on box 5
// when no horizon or rate reaches the wealth. A choice outside 0..4 solves
// nothing.
Outcome<SavingPlan> solveSavingPlan(const SavingPlan& entries);
