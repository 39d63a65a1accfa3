#pragma once
// The long-only efficient frontier: gNum portfolios whose target means run
// evenly from the smallest to the largest asset mean, each of least variance
// for its target as far as the active-set procedure finds it. Two assets
// have a closed form. Where the procedure meets a singular system, stops
// early with a portfolio that misses its target, or ends on weights that do
// not meet the budget and the target, the point is found by trying every
// support instead.

#include "calc/portfolio/mean_var_state.h"

struct MainWindow;

// The number of points and their spacing for a range of means.
struct FrontierSpacing {
  Int64 points = 1;
  double step = 0;
};
FrontierSpacing frontierSpacing(double range);

// The target mean of point k of `points`: the largest mean exactly for the
// last point.
double frontierTarget(const MeanVarTables& t, const FrontierSpacing& s, Int64 k);

// Fills minMean, maxMean, maxSD, points and rows 1..points of the frontier
// table from gMean, gSD and the covariance matrix of n = gN assets. False
// when some point has no long-only portfolio (only data beyond the range of
// numbers could do that).
bool traceFrontier(MainWindow& w, MeanVarTables& t);
