#pragma once
// The frontier's charts, set up from a finished calculation: chart 1 (the
// frontier as a line) and chart 2 (the assets as dots) on shared scales, and
// the capital-market line drawn over chart 1.

#include "calc/portfolio/mean_var_results.h"

class DrawContext;
struct ChartMapping;
struct GraphModule;

// Writes the settings and points of charts 1 and 2, gXaxis and gYaxis.
void chartFrontier(GraphModule& gm, const MeanVarFrontier& f);

// The capital-market line: from the safe return through the portfolio to
// combine with the safe asset, cut at the Y range. Not drawn when that
// portfolio's standard deviation is 0 or the slope is not finite.
void drawCapitalMarketLine(const MeanVarFrontier& f, DrawContext& g, const ChartMapping& m);
