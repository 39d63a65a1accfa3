#pragma once
// The portfolio of risky assets to combine with the safe asset: the long-only
// mix which, with lending or borrowing at the safe return, reaches the largest
// asset mean with the least variance (the tangency portfolio).

#include "calc/portfolio/mean_var_state.h"

struct MainWindow;

// Fills frontier row points + 2: a copy of row 1 for a single frontier point,
// of the last row when the safe return gR is at or above every mean, else
// the solved mix rescaled to the risky part of wealth. Where the active-set
// procedure meets a singular system, stops early, leaves (almost) nothing in
// the risky assets or misses its constraints, the mix is the exact long-only
// tangency portfolio. False when none exists (not reached with finite data).
bool findSafeAssetPortfolio(MainWindow& w, MeanVarTables& t);
