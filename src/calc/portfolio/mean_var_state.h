#pragma once
// What Mean-Variance Analysis keeps between events: the first page's two
// answers on the kind of data, the data grid's asset count and left edge, and
// the frontier of the last accepted calculation.

#include "calc/portfolio/mean_var_results.h"
#include "window/calculator_state.h"

struct MeanVarState : CalculatorState {
  Int64 spreadAnswer = kEnterDeviations;
  Int64 pairAnswer = kEnterCorrelations;
  // Set by an accepted count: the grid's assets and the left edge of its
  // captions (the boxes start one column further right).
  Int64 assets = 0;
  Int64 gridLeft = 0;
  MeanVarFrontier frontier;
};
