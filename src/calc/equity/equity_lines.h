#pragma once
// One line of the stock and option results: a label left-aligned and its
// value right-aligned at the window width less the right margin (30 on
// screen, 150 on paper), both in the highlight colour for the solved or
// headline quantity, else in the colour in force.

#include <string>

#include "window/array1.h"

class DrawContext;
struct MainWindow;

struct ResultRow {
  std::string label;
  std::string value;
  bool highlighted = false;
};

// Draws the row on baseline y with its label from x `left` (right bound the
// window width); a highlighted row leaves the colour black.
void drawResultRow(MainWindow& w, DrawContext& g, const ResultRow& row, Int64 left, Int64 y);
