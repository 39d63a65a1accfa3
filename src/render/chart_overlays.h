#pragma once
// The calculator overlays drawn over a chart after its axes.

#include "render/chart_frame.h"

class DrawContext;
struct MainWindow;

// Retirement Planner: "income", "spending" and "wealth" beside the last point
// of each series (points gN, gLastObs + 300 and gN + 600 of chart 1), kept
// apart from each other and off the X axis.
void drawSeriesLabels(MainWindow& w, DrawContext& g, const ChartMapping& m);

// Implicit Return: a horizontal line across the X axis at the price gPV.
void drawPriceLine(MainWindow& w, DrawContext& g, const ChartMapping& m);

// Mean-Variance Analysis with a safe asset: the line from the safe return
// through the optimal risky portfolio, cut at the Y range. Not drawn when the
// portfolio's standard deviation is 0 or the slope is not finite.
void drawCapitalMarketLine(MainWindow& w, DrawContext& g, const ChartMapping& m);

// The one overlay that applies to gProgram, gChoice, chart c and the last
// index drawn, if any; the series labels only on the call that ends the
// wealth series (last = gLastObs + 600).
void drawOverlay(MainWindow& w, DrawContext& g, const ChartMapping& m, Int64 c, Int64 last);
