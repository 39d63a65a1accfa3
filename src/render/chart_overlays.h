#pragma once
// Overlays a calculator draws over its chart after the axes, from its
// chartOverlay hook (drawGraph calls it with the chart's mapping).

#include "render/chart_frame.h"

class DrawContext;
struct MainWindow;

// Labels of three series packed into chart 1 at strides of 300 points:
// "income", "spending" and "wealth" beside the last point of each (points gN,
// gLastObs + 300 and gN + 600), kept apart from each other and off the X axis.
void drawSeriesLabels(const MainWindow& w, DrawContext& g, const ChartMapping& m);

// The capital-market line: from the safe return gR through the risky
// portfolio (gTobinSD, gTobinMean), cut at the Y range. Not drawn when the
// portfolio's standard deviation is 0 or the slope is not finite.
void drawCapitalMarketLine(const MainWindow& w, DrawContext& g, const ChartMapping& m);
