#pragma once
// The Spending Wealth calculator's two screens: the entry screen with its
// five boxes and the radio buttons choosing the one solved, and the results
// screen with the five quantities, the solved one highlighted.

#include "calc/planning/spending_results.h"
#include "calc/planning/planning_shared_screens.h"
#include "core/int64.h"

inline constexpr Int64 kSpendingCode = 4;

using SpendingState = SolveForState<SpendingPlan>;

void setUpSpending(MainWindow& w);
void paintSpending(const MainWindow& w, DrawContext& g);
