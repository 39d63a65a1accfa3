#pragma once
// The Spending Wealth calculator's two screens: the entry screen with its
// five boxes and the radio buttons choosing the one solved, and the results
// screen with the five quantities, the solved one highlighted.

class DrawContext;
struct MainWindow;

void setUpSpending(MainWindow& w);
void spendingPress(MainWindow& w);
void paintSpending(MainWindow& w, DrawContext& g);
