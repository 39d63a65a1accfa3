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

// Draws lines first..last of a store of parallel 1-based arrays where they
// stand (textPrinter), stopping at the store's end: the About text, the
// duration note.
template <typename Msg, typename Num>
void drawStoredLines(DrawContext& g, const Msg& msg, const Num& left, const Num& right, const Num& justify,
                     const Num& y, Int64 first, Int64 last) {
  for (Int64 i = first; i <= last; ++i) {
    if (!Msg::inRange(i)) break;
    textPrinter(g, msg(i), left(i), right(i), y(i), justify(i));
  }
}

// Moves the lines of text block k (1..5) to baselines firstBaseline,
// + lineHeight, ...; gives the last line's baseline (firstBaseline -
// lineHeight for a block without lines).
Int64 placeTextBlock(MainWindow& w, Int64 k, Int64 firstBaseline, Int64 lineHeight = 15);
