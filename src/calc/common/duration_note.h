#pragma once
// The duration note: what an asset's duration means, printed under a
// duration by Annuities, Amortized Loans, Bonds and the two
// dividend-discount models. It is laid out once, as the window opens, into
// the window's duration store; each of those calculators places it under its
// duration and draws it there.

#include "core/int64.h"

class DrawContext;
struct MainWindow;

// Lays the note out across the window into the duration store. Done once, as
// the window opens.
void layoutDurationNote(MainWindow& w);
// Places the note under a duration: its lines from x 30, line i at baseline
// base + 15 i. Returns the baseline of its last line (base when it has none).
Int64 placeDurationNote(MainWindow& w, Int64 base);
// Draws the note's lines where they stand.
void drawDurationNote(const MainWindow& w, DrawContext& g);
