#pragma once
// Painting the usual entry screen: the description, one prompt per row of the
// box column, the boxes and, after a refused entry, the warning line.

#include <string>
#include <vector>

#include "core/int64.h"

class DrawContext;
struct MainWindow;

struct EntryPrompts {
  std::vector<std::string> texts{};  // top to bottom
  Int64 left = 30;                   // left edge of every prompt
  Int64 firstBaseline = 0;           // baseline of the first prompt
  Int64 spacing = 30;                // between two baselines
  bool toMargin = false;             // right bound W - rightMargin() instead of W
};

// Draws text block 1, the prompts (black, left-aligned), the visible boxes
// (showBoxes) and, while gCheck >= 0, gWarning at `warningBaseline`. Leaves
// the colour black.
void paintEntryScreen(const MainWindow& w, DrawContext& g, const EntryPrompts& prompts, Int64 warningBaseline);

// The prompts alone, for screens that draw more rows of their own.
void drawPrompts(const MainWindow& w, DrawContext& g, const EntryPrompts& prompts);

// The entry screen of a plain column of boxes: the prompts from x 20, the
// first 35 pixels under the description, and the warning 30 pixels under
// the boxes.
void paintBoxColumnEntry(const MainWindow& w, DrawContext& g, const std::vector<std::string>& prompts);
