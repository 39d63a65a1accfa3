#pragma once
// The Accumulating Wealth calculator's two screens: the entry screen with
// its five boxes and the radio buttons choosing the one solved, and the
// results screen with the five quantities, the solved one highlighted.

#include "calc/planning/accumulating_results.h"
#include "calc/planning/planning_shared_screens.h"
#include "core/int64.h"

inline constexpr Int64 kAccumulatingCode = 3;

using AccumulatingState = SolveForState<SavingPlan>;

void setUpAccumulating(MainWindow& w);
void paintAccumulating(const MainWindow& w, DrawContext& g);
