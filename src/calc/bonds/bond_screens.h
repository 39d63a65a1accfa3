#pragma once
// The Bonds calculator's screens: the entry screen with its six boxes, the
// main button's steps (Okay, Reinvest, Results), the price/yield radio
// buttons, the Data button, and the paint of all three screens.
//
// Screens: 1 entry, 2 results (with the reinvestment-rate field), 5 the
// horizon table of reinvested coupons.

#include <optional>
#include <string>
#include <vector>

#include "core/int64.h"
#include "flow/screen_switch.h"
#include "window/screen_table.h"

class DrawContext;
struct MainWindow;

inline constexpr Int64 kBondsCode = 15;
// The help texts of its screens, for its registration (bond_help.cpp).
std::vector<ScreenHelp> bondsHelp();
inline constexpr Int64 kBondResultsScreen = kTwoScreenResults;
// gCheck on the results screen after a refused reinvestment rate.
inline constexpr Int64 kRateRefused = 6;

void setUpBonds(MainWindow& w);
void bondsPress(MainWindow& w);
// ColorButton 0 on the results screen: back to the boxes.
void bondsExtraButton(MainWindow& w, Int64 index);

void paintBonds(const MainWindow& w, DrawContext& g);

// The horizon table of the table screen (rows chosen by the scroll bar).
void paintHorizonTable(const MainWindow& w, DrawContext& g);

// The help text of the table screen, which names the bond's price; nullopt
// on the other screens.
std::optional<std::vector<std::string>> bondsHelpText(const MainWindow& w, Int64 key);
