#pragma once
// The Amortized Loans screens: the entry screen with five boxes and a radio
// button beside each choosing the attribute to calculate, the main button's
// steps (Okay, Table, Results), the Data button, and the paint of all three
// screens.
//
// Screens: 1 entry, 2 results (the loan, its duration, the duration note and
// two hints), 5 the amortization schedule with its totals row.
//
// A schedule that is not listed (too long, or amounts too large) keeps the
// results screen on Table, with gWarning under the hints while the state's
// tableWarning is set; the next accepted loan clears it.

#include "core/int64.h"
#include "flow/screen_switch.h"

class DrawContext;
struct MainWindow;

inline constexpr Int64 kAmortizedCode = 14;
inline constexpr Int64 kLoanResultsScreen = kTwoScreenResults;

void setUpAmortized(MainWindow& w);
void amortizedPress(MainWindow& w);

void paintAmortized(const MainWindow& w, DrawContext& g);

// Baseline of the results screen's warning: under the Table hint, which the
// handlers that show the screen have placed.
Int64 tableWarningBaseline(const MainWindow& w);
