#pragma once
// Overlays a calculator draws over its chart after the axes, from its
// chartOverlay hook (drawGraph calls it with the chart's mapping).

#include "render/chart_frame.h"

class DrawContext;
struct MainWindow;

// A horizontal line across the X axis at the height gPV (a price).
void drawPriceLine(const MainWindow& w, DrawContext& g, const ChartMapping& m);
