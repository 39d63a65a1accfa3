#pragma once
// The Bonds and Term Structure calculators in the per-code table.

#include "core/int64.h"

inline constexpr Int64 kBondsCode = 15;
inline constexpr Int64 kTermStructureCode = 16;

// Registers both calculators: set-up, paint, main button, radio buttons and
// the Data button.
void registerBondsFamily();
