#pragma once
// The Accumulating Wealth, Spending Wealth, Federal Income Taxes and College
// Planner calculators in the per-code table.

#include "core/int64.h"

inline constexpr Int64 kAccumulatingCode = 3;
inline constexpr Int64 kSpendingCode = 4;
inline constexpr Int64 kTaxesCode = 5;
inline constexpr Int64 kCollegeCode = 6;

// Registers the four calculators: set-up, paint, main button and, for codes
// 3 to 5, the radio buttons.
void registerPlanningFamily();
