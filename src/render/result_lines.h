#pragma once
// The lines of a results screen: a label left-aligned and its value
// right-aligned at the window width less the right margin (30 on screen, 150
// on paper), on one baseline, both in the highlight colour for the solved or
// headline quantity.

#include <string>
#include <vector>

#include "core/int64.h"

class DrawContext;
struct MainWindow;

struct ResultRow {
  std::string label;
  std::string value;
  bool highlighted = false;
};

// Draws the row on baseline y with its label from x `left` (right bound the
// window width); a highlighted row leaves the colour black, any other is
// drawn in the colour in force.
void drawResultRow(const MainWindow& w, DrawContext& g, const ResultRow& row, Int64 left, Int64 y);

// Draws black rows, labels from x 30, from baseline firstY down, `spacing`
// pixels apart; leaves the colour black.
void drawResultRows(const MainWindow& w, DrawContext& g, const std::vector<ResultRow>& rows, Int64 firstY,
                    Int64 spacing = 25);
