#pragma once
// The Buy or Lease a Car? screens: the entry screen with its six boxes, the
// main button's steps (Okay, Data) and the paint of both screens.
//
// Screens: 1 entry, 2 results (kPlanningResultsScreen).

#include "calc/planning/buy_lease_results.h"  // the state its registration makes
#include "core/int64.h"
#include "window/screen_table.h"

class DrawContext;
struct MainWindow;

inline constexpr Int64 kBuyLeaseCode = 8;
// The help texts of its screens, for its registration (buy_lease_help.cpp).
std::vector<ScreenHelp> buyLeaseHelp();

void setUpBuyLease(MainWindow& w);
void buyLeasePress(MainWindow& w);
void paintBuyLease(const MainWindow& w, DrawContext& g);
