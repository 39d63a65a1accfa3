#pragma once
// The portfolio of risky assets to combine with the safe asset: the long-only
// mix which, with lending or borrowing at the safe return, reaches the largest
// asset mean with the least variance (the tangency portfolio).

#include "calc/portfolio/asset_data.h"

// Fills f.tangency from the traced frontier f and its safe return: a copy of
// the last point for a single frontier point or when the safe return is at
// or above every mean, else the active-set procedure's mix
// rescaled to the risky part of wealth. Where the procedure meets a singular
// system, stops early or leaves nothing in the risky assets, the mix is the
// steepest long-only one (the greatest excess mean per unit of deviation).
// False when none exists (not reached: some asset's mean lies above the safe
// return).
bool findSafeAssetPortfolio(const AssetData& a, MeanVarFrontier& f);
