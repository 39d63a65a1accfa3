#pragma once
// What the Technical Analysis exercise keeps between events: the turns
// played, the patterns the player claimed and the picks of the current turn
// (the charts' series are the chart module's own).

#include "core/int64.h"
#include "window/calculator_state.h"

// The turns of one exercise.
inline constexpr Int64 kTurns = 5;

struct TechnicalState : CalculatorState {
  // The turns started; 0 on the example screen.
  Int64 turnsStarted = 0;
  // The turns whose reason claimed a pattern (any reason but "no idea").
  Int64 claimedPatterns = 0;
  // The chart picked in the current turn: 0 none, 1 upper, 2 lower.
  Int64 pickedChart = 0;
  // The reason picked in the current turn: 0 none, else the ReasonButton's
  // index + 1.
  Int64 pickedReason = 0;
};
