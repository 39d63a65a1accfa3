#pragma once
// The long-only efficient frontier: portfolios whose target means run evenly
// from the smallest to the largest asset mean, each of least variance for its
// target as far as the active-set procedure finds it. Two assets have a
// closed form. Where the procedure meets a singular system, stops early with
// a portfolio that misses its target, or ends on weights that do not meet the
// budget and the target, the point is found by trying every support instead.

#include "calc/portfolio/asset_data.h"

// The number of points and their spacing for a range of means.
struct FrontierSpacing {
  Int64 points = 1;
  double step = 0;
};
FrontierSpacing frontierSpacing(double range);

// The target mean of point k of `points` from minMean, in doubles, as the
// procedure compares it with the means: maxMean exactly for the last point.
double frontierTarget(double minMean, double maxMean, const FrontierSpacing& s, Int64 k);

// Fills the extremes (minMean, maxMean, maxDeviation), the assets' means and
// deviations, points and frontier(1..points) of f from the assets' data.
// False when some point has no long-only portfolio (only data beyond the
// range of numbers could do that).
bool traceFrontier(const AssetData& a, MeanVarFrontier& f);
