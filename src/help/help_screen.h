#pragma once
// The Help screen: the help text of the screen under it, from the texts its
// calculator registers.

#include <string>
#include <vector>

class DrawContext;
struct MainWindow;

// Help With this Window: covers the calculator with the help text of its
// current screen; the main button gives the calculator back.
void helpCommand(MainWindow& w);
void paintHelp(const MainWindow& w, DrawContext& g);

// The fragments of the help text for the screen the Help screen covers:
// chosen by gPrevProgram and the key of the screen under Help (the
// calculator's helpScreen hook, or gWindow) among the texts its registration
// hands over. A calculator whose texts join in values of its own state builds
// them with its helpText hook. Empty for a screen without a text.
std::vector<std::string> helpFragments(const MainWindow& w);
