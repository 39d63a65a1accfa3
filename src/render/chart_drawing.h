#pragma once
// Plotting one chart: its points by the chart's kind, then its axes, then the
// overlay its caller draws over it.

#include <functional>

#include "core/int64.h"

class DrawContext;
struct ChartBox;
struct ChartMapping;
struct MainWindow;

// Drawn over chart `chart` (1 or 2) after its axes, with the chart's mapping
// and the last point index of the drawGraph call.
using ChartOverlay =
    std::function<void(const MainWindow&, DrawContext&, const ChartMapping&, Int64 chart, Int64 last)>;

// Draws points first to last of chart c (1 or 2; any other number draws
// nothing) in the highlight colour, then the axes in black over them, then
// `overlay`, if given. Indices outside 1 to 1000 are skipped. A chart whose X
// or Y range is empty or not finite gets its axes only: no points and no
// overlay.
void drawGraph(const MainWindow& w, DrawContext& g, Int64 c, Int64 first, Int64 last,
               const ChartOverlay& overlay = {});
// The same in `box` instead of the chart's own rectangle: a layout the paint
// works out for itself (the page's, on File > Print) without storing it.
void drawGraph(const MainWindow& w, DrawContext& g, Int64 c, Int64 first, Int64 last, const ChartBox& box,
               const ChartOverlay& overlay = {});
