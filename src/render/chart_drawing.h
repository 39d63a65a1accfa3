#pragma once
// Plotting one chart: its points by the chart's kind, then its axes, then the
// overlay of the calculator on screen (its chartOverlay hook).

#include "core/int64.h"

class DrawContext;
struct ChartBox;
struct MainWindow;

// Draws points first to last of chart c (1 or 2; any other number draws
// nothing) in the highlight colour, then the axes in black over them, then
// the current calculator's chartOverlay, if it has one. Indices outside 1 to
// 1000 are skipped. A chart whose X or Y range is empty or not finite gets its
// axes only: no points and no overlay.
void drawGraph(const MainWindow& w, DrawContext& g, Int64 c, Int64 first, Int64 last);
// The same in `box` instead of the chart's own rectangle: a layout the paint
// works out for itself (the page's, on File > Print) without storing it.
void drawGraph(const MainWindow& w, DrawContext& g, Int64 c, Int64 first, Int64 last, const ChartBox& box);
