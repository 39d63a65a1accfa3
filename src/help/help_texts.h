#pragma once
// The help text of the screen under the Help screen, from the texts its
// calculator registers.

#include <string>
#include <vector>

struct MainWindow;

// The fragments of the help text for the screen the Help screen covers:
// chosen by gPrevProgram and the key of the screen under Help (the
// calculator's helpScreen hook, or gWindow) among the texts its registration
// hands over. A calculator whose texts join in values of its own state builds
// them with its helpText hook. Empty for a screen without a text.
std::vector<std::string> helpFragments(const MainWindow& w);
