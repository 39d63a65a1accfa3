#pragma once
// The portfolio of risky assets to combine with the safe asset: the long-only
// mix which, with lending or borrowing at the safe return, reaches the largest
// asset mean with the least variance (the tangency portfolio).

#include "calc/portfolio/asset_data.h"

// Fills f.tangency from the traced frontier f and its safe return: a copy of
// point 1 for a single frontier point, of the last point when the safe
// return is at or above every mean, else the solved mix rescaled to the
// risky part of wealth. Where the active-set procedure meets a singular
// system, stops early, leaves (almost) nothing in the risky assets or misses
// its constraints, or ends on a support whose own tangency the wide solve
// does not confirm where the search's is twice as steep (in the squared
// ratio), the mix is the exact long-only tangency portfolio. False
// when none exists (not reached with finite data).
bool findSafeAssetPortfolio(const AssetData& a, MeanVarFrontier& f);
