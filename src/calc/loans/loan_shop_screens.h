#pragma once
// The Loan Shopper screens: the entry screen with six boxes, the main
// button's steps (Okay, Data), and the paint of both screens, the results
// screen being one table row per repayment horizon.

#include "core/int64.h"
#include "flow/screen_switch.h"

class DrawContext;
struct MainWindow;

inline constexpr Int64 kLoanShopCode = 10;
inline constexpr Int64 kLoanShopResultsScreen = kTwoScreenResults;

void setUpLoanShop(MainWindow& w);
void loanShopPress(MainWindow& w);
void paintLoanShop(const MainWindow& w, DrawContext& g);
