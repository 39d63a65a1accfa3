#pragma once
// The columns of a result table: two heading lines over each column and one
// cell a column in every row, placed relative to the table's left edge.

#include <string>
#include <vector>

#include "core/int64.h"
#include "render/text_layout.h"

class DrawContext;

// On paper a table's columns stand this much further left, within the page's
// wider right margin; the heading above them stays.
inline constexpr Int64 kPrintedTableShift = 75;

// The left edge of a table 500 pixels wide centred in a window `windowWidth`
// wide: Round((windowWidth - 500) / 2).
Int64 centredTableLeft(Int64 windowWidth);

struct TableColumn {
  Int64 headLeft = 0, headRight = 0;  // the heading's span
  const char* head1 = "";
  const char* head2 = "";
  Int64 cellLeft = 0, cellRight = 0;  // the cells' span
  Int64 cellJustify = JustifyRight;
  Int64 headJustify = JustifyCentre;
};

// The two heading lines of every column at baselines y and y + 15; empty
// heads draw nothing.
void drawColumnHeads(DrawContext& g, Int64 x, Int64 y, const std::vector<TableColumn>& columns);

// One row: cell k in column k at baseline y; empty cells draw nothing, and
// no cell starts left of x 0.
void drawTableRow(DrawContext& g, Int64 x, Int64 y, const std::vector<TableColumn>& columns,
                  const std::vector<std::string>& cells);
