#pragma once

class DrawContext;
struct MainWindow;

// Help With this Window: covers the calculator with the help text of its
// current screen; the main button gives the calculator back.
void helpCommand(MainWindow& w);
void paintHelp(const MainWindow& w, DrawContext& g);
