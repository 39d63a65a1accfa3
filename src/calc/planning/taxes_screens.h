#pragma once
// The Federal Income Taxes calculator's two screens: the entry screen with
// the income box and the four filing-status radio buttons below it, and the
// results screen with the tax, the average and the marginal rate.

#include "calc/planning/taxes_results.h"
#include "core/int64.h"
#include "window/calculator_state.h"
#include "window/screen_table.h"

class DrawContext;
struct MainWindow;

inline constexpr Int64 kTaxesCode = 5;
// The help texts of its screens, for its registration (taxes_help.cpp).
std::vector<ScreenHelp> taxesHelp();
// The filing statuses, one radio button each.
inline constexpr Int64 kFilingStatuses = 4;

// What the screens keep: the last accepted result.
struct TaxState : CalculatorState {
  TaxResult result;
};

void setUpTaxes(MainWindow& w);
void taxesPress(MainWindow& w);
// Radio button i (0..3) chooses filing status i; nothing is repainted.
void taxesRadio(MainWindow& w, Int64 index);
void paintTaxes(const MainWindow& w, DrawContext& g);

// Sets gMaxY to that bottom as the window shows it, so the warning line lies
// under the radio buttons.
void placeTaxesWarningLine(MainWindow& w);
