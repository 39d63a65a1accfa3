#pragma once
// The frontier's table rows and chart settings, made from a finished
// calculation: the points shown in the table (every point of up to 11,
// else every fifth), the safe-asset row, and charts 1 (the frontier as a
// line) and 2 (the assets as dots) on shared scales.

#include "calc/portfolio/mean_var_state.h"

struct MainWindow;

// Writes gNum, gType, gResults (rows 1..gType, row gType + 1 cleared, and
// with a safe asset row gType + 2), the settings and points of charts 1 and
// 2, gXaxis, gYaxis, gTobinMean and gTobinSD.
void storeFrontierResults(MainWindow& w, const MeanVarTables& t);
