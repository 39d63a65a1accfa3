#pragma once
// The Loan Shopper screens: the entry screen with six boxes, the main
// button's steps (Okay, Data), and the paint of both screens, the results
// screen being one table row per repayment horizon.

#include "core/int64.h"
#include "flow/screen_switch.h"
#include "window/screen_table.h"

class DrawContext;
struct MainWindow;

inline constexpr Int64 kLoanShopCode = 10;
// The help texts of its screens, for its registration (loan_shop_help.cpp).
std::vector<ScreenHelp> loanShopHelp();
inline constexpr Int64 kLoanShopResultsScreen = kTwoScreenResults;

void setUpLoanShop(MainWindow& w);
void loanShopPress(MainWindow& w);
void paintLoanShop(const MainWindow& w, DrawContext& g);
