#pragma once
// The Mean-Variance Analysis screens: the first page (asset count and three
// pairs of radio buttons), the data grid, the table of frontier portfolios and
// the frontier chart, with the main button's steps, the Data button and the
// paint of all four.
//
// Screens (gWindow): 1 the asset count and the three questions, 2 the data
// grid, 3 the table of frontier portfolios, 4 the frontier chart.

#include "core/int64.h"
#include "window/screen_table.h"

class DrawContext;
struct ChartMapping;
struct GraphModule;
struct MainWindow;
struct MeanVarFrontier;

inline constexpr Int64 kMeanVarianceCode = 21;
// The help texts of its screens, for its registration (mean_var_help.cpp).
std::vector<ScreenHelp> meanVarianceHelp();

inline constexpr Int64 kCountScreen = 1;
inline constexpr Int64 kGridScreen = 2;
inline constexpr Int64 kFrontierTableScreen = 3;
inline constexpr Int64 kFrontierChartScreen = 4;

// The left edge of the first page's questions.
inline constexpr Int64 kCountPageLeft = 50;
// The data grid's and the frontier table's columns are at most this wide.
inline constexpr Int64 kMaxColumnWidth = 70;

void setUpMeanVariance(MainWindow& w);
void meanVariancePress(MainWindow& w);
// Radio buttons 0/1 set gChoice 1/2 (a safe asset or none), 2/3 standard
// deviations or variances, 4/5 correlation coefficients or covariances, on
// any screen.
void meanVarianceRadio(MainWindow& w, Int64 index);
// The three pairs 0-1, 2-3 and 4-5 are sets of their own.
Int64 meanVarianceRadioGroup(const MainWindow& w, Int64 index);
// ColorButton 0 on the table: back to the data grid with its values.
void meanVarianceExtraButton(MainWindow& w, Int64 index);

void paintMeanVariance(const MainWindow& w, DrawContext& g);
// The frontier's charts, set up from a finished calculation: chart 1 (the
// frontier as a line) and chart 2 (the assets as dots) on shared scales,
// gXaxis and gYaxis.
void chartFrontier(GraphModule& gm, const MeanVarFrontier& f);
// The frontier chart's overlay: with a safe asset, the capital-market line
// over chart 1, under the assets' dots of chart 2.
void frontierChartOverlay(const MainWindow& w, DrawContext& g, const ChartMapping& m, Int64 chart, Int64 last);
