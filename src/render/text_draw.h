#pragma once
// Drawing one line of text by its justification, and the warning line.

#include <optional>
#include <string>

#include "core/int64.h"

class DrawContext;
struct MainWindow;

// Where `text` starts when placed by its justification between left and
// right (see textPrinter); nothing for an unknown justification code.
std::optional<Int64> textStart(DrawContext& g, const std::string& text, Int64 left, Int64 right, Int64 justify);

// Draws `text` on one line with its baseline at y, left-aligned at `left`
// (justify 0), centred between left and right (1) or right-aligned at `right`
// (2). Draws nothing for the keyword "BLANK" or any other justify code.
void textPrinter(DrawContext& g, const std::string& text, Int64 left, Int64 right, Int64 y, Int64 justify);

// Draws gWarning centred across the window at baseline y in the highlight
// colour at size 14, or the largest size down to 9 at which it fits the
// window's width; leaves g black at size 12.
void printWarning(const MainWindow& w, DrawContext& g, Int64 y);

// Draws the lines of text block k (1..5) of the message table at their own
// places.
void drawTextBlock(const MainWindow& w, DrawContext& g, Int64 k);

// Lays out the duration note across the window into its store. Done once, as
// the window opens.
void layoutDurationNote(MainWindow& w);
// Places the duration note (laid out once at window opening) under a
// duration: its lines from x 30, line i at baseline base + 15 i. Returns the
// baseline of its last line (base when it has none).
Int64 placeDurationNote(MainWindow& w, Int64 base);
// Draws the duration note's lines where they stand.
void drawDurationNote(const MainWindow& w, DrawContext& g);

// Moves the lines of text block k (1..5) to baselines firstBaseline,
// + lineHeight, ...; gives the last line's baseline (firstBaseline -
// lineHeight for a block without lines).
Int64 placeTextBlock(MainWindow& w, Int64 k, Int64 firstBaseline, Int64 lineHeight = 15);
