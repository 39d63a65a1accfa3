#pragma once
// The Technical Analysis calculator: the example screen with its four
// SignalButtons, the five turns of the exercise with their six ReasonButtons,
// and the debriefing; the main button's step, the button actions and the
// paint of all three screens.
//
// Screens (gWindow): 1 the example charts, 2 a turn, 3 the debriefing. The
// exercise keeps its turns, claims and picks in TechnicalState
// (technical_state.h); the handlers lay out each screen's text, and the paint
// only draws.

#include <array>

#include "core/int64.h"
#include "window/screen_table.h"

class DrawContext;
struct MainWindow;

inline constexpr Int64 kTechnicalCode = 20;
// The help texts of its screens, for its registration (technical_help.cpp).
std::vector<ScreenHelp> technicalHelp();
inline constexpr Int64 TurnScreen = 2;
inline constexpr Int64 DebriefingScreen = 3;

// The left edge of the turn charts; the turn's text, ReasonButtons and their
// labels stand right of it.
inline constexpr Int64 kTurnChartLeft = 40;

inline constexpr Int64 kSignalButtons = 4;
inline constexpr Int64 kReasonButtons = 6;
// The reason that claims no pattern.
inline constexpr Int64 kNoIdea = 6;

// The label beside ReasonButton i.
inline constexpr std::array<const char*, kReasonButtons> kReasonLabels = {
    "continuation of trend",           "reversal of previous trend", "hit or pierced support level",
    "hit or pierced resistance level", "other pattern",              "no idea",
};

// The calculator's part of the set-up: SignalButtons, ReasonButtons (placed,
// hidden), both charts' settings, and example 0 in chart 1 with its
// explanation laid out as text block 1.
void setUpTechnical(MainWindow& w);

// SignalButton `index` on the example screen: loads example index + 1, lays
// out its explanation and repaints.
void technicalSignal(MainWindow& w, Int64 index);

// ReasonButton `index` during a turn: the reason becomes index + 1, and the
// main button shows once a chart is picked too.
void technicalReason(MainWindow& w, Int64 index);

// A click at (x, y): while the main button reads "Okay", a click strictly
// inside chart 1 or chart 2 picks that chart, repaints, and shows the main
// button once a reason is picked too. No click reaches any input box.
void technicalChartPick(MainWindow& w, Int64 x, Int64 y);
// The two charts of a turn, while a click picks one (the main button reads
// "Okay"): "Upper chart" and "Lower chart", the picked one marked.
std::vector<PickZone> technicalPickZones(const MainWindow& w);

// One press of the main button: counts the reason of the turn just played,
// then starts the next turn or shows the debriefing. A press while a turn's
// picks are incomplete, or after the debriefing, changes nothing.
void technicalPlay(MainWindow& w);

void paintTechnical(const MainWindow& w, DrawContext& g);
