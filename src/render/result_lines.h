#pragma once
// The list of labelled results on a results screen: each label at the left,
// its value right-aligned at the window's right margin, the highlighted one
// (usually the solved value) in the highlight colour.

#include <string>
#include <vector>

#include "window/array1.h"

class DrawContext;
struct MainWindow;

struct ResultLine {
  std::string label;
  std::string value;
  bool highlighted = false;
};

// Draws the lines from baseline `firstBaseline`, `spacing` apart, labels from
// x `left` and values right-aligned at W - gRightMargin; leaves g black.
void drawResultLines(MainWindow& w, DrawContext& g, const std::vector<ResultLine>& lines, Int64 firstBaseline,
                     Int64 left = 30, Int64 spacing = 25);
