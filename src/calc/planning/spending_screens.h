#pragma once
// The Spending Wealth calculator's two screens: the entry screen with its
// five boxes and the radio buttons choosing the one solved, and the results
// screen with the five quantities, the solved one highlighted.

#include "core/int64.h"

class DrawContext;
struct MainWindow;

inline constexpr Int64 kSpendingCode = 4;

void setUpSpending(MainWindow& w);
void spendingPress(MainWindow& w);
void paintSpending(MainWindow& w, DrawContext& g);
