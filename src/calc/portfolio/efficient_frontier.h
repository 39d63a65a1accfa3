#pragma once
// The long-only efficient frontier: portfolios whose target means run evenly
// from the smallest to the largest asset mean, each of least variance for its
// target as far as the active-set procedure finds it. Two assets have a
// closed form. Where the procedure meets a singular system or stops early
// with a portfolio that misses its target, the point is the least-variance
// long-only portfolio for its target instead.

#include "calc/portfolio/support_systems.h"

// Fills the extremes (minMean, maxMean, maxDeviation), the assets' means and
// deviations, points and frontier(1..points) of f from the assets' data.
// False when some point has no long-only portfolio (not reached: every
// target lies within the means).
bool traceFrontier(const AssetData& a, MeanVarFrontier& f);
