#pragma once
// The Term Structure calculator's two screens: the entry screen with four
// boxes (two zero-coupon bonds, each by maturity and rate) and the results
// screen with the implied forward rate; the main button goes back and forth.

class DrawContext;
struct MainWindow;

void setUpTermStructure(MainWindow& w);
void termStructurePress(MainWindow& w);
void paintTermStructure(MainWindow& w, DrawContext& g);
