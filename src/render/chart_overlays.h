#pragma once
// Overlays a calculator draws over its chart after the axes, from its
// chartOverlay hook (drawGraph calls it with the chart's mapping).

#include "render/chart_frame.h"

class DrawContext;
struct MainWindow;

// A horizontal line across the X axis at the height gPV (a price).
void drawPriceLine(const MainWindow& w, DrawContext& g, const ChartMapping& m);

// The capital-market line: from the safe return gR through the risky
// portfolio (gTobinSD, gTobinMean), cut at the Y range. Not drawn when the
// portfolio's standard deviation is 0 or the slope is not finite.
void drawCapitalMarketLine(const MainWindow& w, DrawContext& g, const ChartMapping& m);
