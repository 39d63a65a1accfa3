#pragma once
// The lines of a results screen: a label from x 30 and its value
// right-aligned at the window's width less gRightMargin, on one baseline.

#include <string>
#include <vector>

#include "window/array1.h"

class DrawContext;
struct MainWindow;

struct ResultLine {
  std::string label;
  std::string value;
  bool highlighted = false;  // label and value in the highlight colour
};

// Draws the lines from baseline firstY down, `spacing` pixels apart; leaves
// the colour black.
void drawResultLines(MainWindow& w, DrawContext& g, const std::vector<ResultLine>& lines, Int64 firstY,
                     Int64 spacing = 25);
