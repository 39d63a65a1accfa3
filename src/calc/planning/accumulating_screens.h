#pragma once
// The Accumulating Wealth calculator's two screens: the entry screen with
// its five boxes and the radio buttons choosing the one solved, and the
// results screen with the five quantities, the solved one highlighted.

#include "calc/planning/accumulating_results.h"
#include "calc/planning/planning_shared_screens.h"
#include "core/int64.h"
#include "window/screen_table.h"

class DrawContext;
struct MainWindow;

inline constexpr Int64 kAccumulatingCode = 3;
// The help texts of its screens, for its registration (accumulating_help.cpp).
std::vector<ScreenHelp> accumulatingHelp();

// What the screens keep: where the set-up put the radio buttons, and the
// last accepted plan.
using AccumulatingState = SolveForState<SavingPlan>;

void setUpAccumulating(MainWindow& w);
void accumulatingPress(MainWindow& w);
void paintAccumulating(const MainWindow& w, DrawContext& g);
