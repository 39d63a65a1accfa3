#pragma once
// The Accumulating Wealth calculator's two screens: the entry screen with
// its five boxes and the radio buttons choosing the one solved, and the
// results screen with the five quantities, the solved one highlighted.

class DrawContext;
struct MainWindow;

void setUpAccumulating(MainWindow& w);
void accumulatingPress(MainWindow& w);
void paintAccumulating(MainWindow& w, DrawContext& g);
