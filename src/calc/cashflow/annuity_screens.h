#pragma once
// The Annuities calculator's screens: the entry screen with its column of
// five boxes, the results screen (values, duration and the duration note,
// with a Data button), and the table of the annuity's future value after
// each payment, scrolled when it is longer than the window. The main button
// reads "Okay", then "Table" and "Results" in turn.

#include "core/int64.h"
#include "flow/screen_switch.h"

class DrawContext;
struct MainWindow;

inline constexpr Int64 kAnnuitiesCode = 13;
inline constexpr Int64 kAnnuityResultsScreen = kTwoScreenResults;

void setUpAnnuities(MainWindow& w);
void annuitiesPress(MainWindow& w);
// ColorButton 0 on the results screen: back to the boxes.
void annuitiesExtraButton(MainWindow& w, Int64 index);

void paintAnnuities(const MainWindow& w, DrawContext& g);

// The results screen's lines: the first baseline, 30 under heading block 2;
// one line every 30 pixels, the duration note from 210 under the first.
Int64 annuityFirstResultLine(const MainWindow& w);
