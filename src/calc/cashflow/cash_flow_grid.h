#pragma once
// What the two dated-flow calculators (Present/Future Value and Implicit
// Return) share: a table of input boxes whose column count follows the
// window's width, opened empty with the field on box 1, and printed with its
// columns narrower and closer together. Also the money text and the result
// lines both cash-flow result screens use.

#include <string>

#include "core/int64.h"

class DrawContext;
struct MainWindow;
struct ResultRow;

// Left edge of the first table column.
inline constexpr Int64 kGridLeft = 130;

// Every box 1..gNumBoxes empty, visible and taking negatives, the field empty on box 1 with at
// most `fieldLength` characters, shown and focused; gBoxNumber = 1 and the
// boxes live; gMinX..gMaxX spans the table's `columns` columns of gWidth. The
// boxes' places are set before.
void openGrid(MainWindow& w, Int64 columns, Int64 fieldLength);

// The table: `rows` rows of `columns` boxes, box (r - 1) columns + c in
// row r and column c.
struct GridShape {
  Int64 columns = 0;
  Int64 rows = 0;
};

// Draws the boxes (showBoxes). On paper the table's boxes are 10 pixels
// narrower and column c stands 100 - 10 (c - 1) pixels right of its screen
// place before every box moves 120 pixels left; boxes outside the table
// move with the page only (and take the narrower width on paper).
void showGrid(const MainWindow& w, DrawContext& g, const GridShape& grid);

// An amount as the cash-flow results show it: "$" in front of the result
// format, also before a minus sign ("$-82.64").
std::string dollarAmount(double amount);

// A result line on baseline y: its label from x `left`, its value
// right-aligned at `right`, in the highlight colour for a highlighted row and
// black for the others; leaves the colour black.
void drawResultLine(DrawContext& g, const ResultRow& row, Int64 left, Int64 right, Int64 y);
