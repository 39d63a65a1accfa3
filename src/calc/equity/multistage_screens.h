#pragma once
// The multi-stage dividend-discount calculator's screens: the questions
// screen (how many growth stages, how often dividends are paid), the stage
// grid of twelve boxes, and the results; the main button's steps between
// them, the radio buttons of both entry screens and the paint of all three.

#include "core/int64.h"
#include "window/screen_table.h"

class DrawContext;
struct MainWindow;

inline constexpr Int64 kMultiStageCode = 18;
// The help texts of its screens, for its registration (equity_help.cpp).
std::vector<ScreenHelp> multiStageHelp();
inline constexpr Int64 kQuestionsScreen = 1;
inline constexpr Int64 kStageGridScreen = 2;
inline constexpr Int64 kMultiStageResultsScreen = 3;
// The duration and its note stand at fixed baselines on the results screen.
inline constexpr Int64 kMultiStageDurationBaseline = 235;

void setUpMultiStage(MainWindow& w);
void multiStagePress(MainWindow& w);
// Questions screen: buttons 0..4 choose 1..5 stages, 5..8 the dividend
// frequency. Stage grid: 0 solves the required return (box 11 hidden), 1 the
// price (box 12 hidden).
void multiStageRadio(MainWindow& w, Int64 index);
// The exclusive sets: on the questions screen buttons 0..4 and 5..8, on the
// grid buttons 0 and 1.
Int64 multiStageRadioGroup(const MainWindow& w, Int64 index);

void paintStocksMulti(const MainWindow& w, DrawContext& g);

// The help text of the stage grid (key 2), which names the chosen
// frequency; nullopt for the other screens, whose texts are fixed.
std::optional<HelpText> multiStageHelpText(const MainWindow& w, Int64 key);

// The grid's left origin: (W - 575)/2 rounded, halves away from zero.
Int64 stageTableLeft(const MainWindow& w);
