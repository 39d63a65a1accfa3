#pragma once
// The Retirement Planner's screens: the entry screen with its ten boxes, the
// main button's steps (Okay, Graph, Table), the Data button, and the paint of
// the entry screen, the paged table and the chart.
//
// Screens: 1 entry, 2 the table of income, spending and wealth by age,
// 3 the chart of the same three series.

#include "calc/planning/retirement_results.h"  // the state its registration makes
#include "core/int64.h"
#include "window/screen_table.h"

class DrawContext;
struct ChartMapping;
struct MainWindow;

inline constexpr Int64 kRetirementCode = 7;
// The help texts of its screens, for its registration (retirement_help.cpp).
std::vector<ScreenHelp> retirementHelp();
inline constexpr Int64 kRetirementTable = 2;
inline constexpr Int64 kRetirementGraph = 3;

void setUpRetirement(MainWindow& w);
void retirementPress(MainWindow& w);

void paintRetirement(const MainWindow& w, DrawContext& g);
// The chart's overlay: the three series' labels, drawn by the call that ends
// the wealth series, so once over all three.
void retirementChartOverlay(const MainWindow& w, DrawContext& g, const ChartMapping& m, Int64 chart, Int64 last);
