#pragma once
// Result tables longer than the window: the scroll bar that chooses the first
// row shown, and the rows one paint draws.

#include <functional>
#include <string>
#include <vector>

#include "core/int64.h"
#include "render/table_columns.h"

class DrawContext;
struct MainWindow;

// Height of one table row.
inline constexpr Int64 kTableRowHeight = 15;

// On entering a table of `rows` rows under heading block `headingBlock`: sets
// gNumLines, the rows that fit below the block's last line ((window height -
// 90 - its baseline) / 15, at least 1); when the rows do not all fit, puts the scroll bar 50 pixels below
// the heading, as tall as the rows shown plus 5, with value 1 and maximum
// rows - gNumLines + 1, and shows it. Otherwise the bar is left hidden. The
// caller repaints.
void setUpTableScrollBar(MainWindow& w, Int64 headingBlock, Int64 rows);

// The consecutive rows one paint shows.
struct TableRowWindow {
  Int64 first = 1, last = 0;  // rows shown (none when last < first)
  bool rules = false;         // rows are scrolled: rules at top and bottom
  Int64 top = 0;              // the scroll bar's top: the upper rule
  Int64 bottom = 0;           // top + the scroll bar's height: the lower rule
  // Baseline of row `row` (first <= row <= last).
  Int64 baseline(Int64 row) const { return top + kTableRowHeight * (row - first + 1); }
};

// The rows of a table of `rows` rows under heading block `headingBlock` that
// the current scroll-bar value selects (all rows when they fit).
TableRowWindow tableRowWindow(const MainWindow& w, Int64 headingBlock, Int64 rows);

// Draws the two rules of a scrolled table across the window; nothing when the
// rows all fit.
void drawTableRules(const MainWindow& w, DrawContext& g, const TableRowWindow& t);

// Paints a table of `rows` rows under heading block `headingBlock`: the block,
// the column heads 30 below its last line, the rules of a scrolled table and
// the rows the scroll bar selects, row r with the cells `cells(r)` (asked of
// the rows shown only). The columns start at `left`, `printedShift` further
// left on paper.
void paintPagedTable(const MainWindow& w, DrawContext& g, Int64 headingBlock, Int64 left,
                     const std::vector<TableColumn>& columns, Int64 rows,
                     const std::function<std::vector<std::string>(Int64)>& cells,
                     Int64 printedShift = kPrintedTableShift);

// A scroll bar whose maximum is more than a platform control can count (up to
// `limit`) is shown scaled: 1 stays 1, the maximum becomes `limit`, and the
// values between are spread evenly, so the last row can still be reached.
Int64 scrollToControl(Int64 value, Int64 maximum, Int64 limit);
// The scroll bar's value for a control's position on that scale.
Int64 scrollFromControl(Int64 position, Int64 maximum, Int64 limit);

// The user moved the scroll bar: repaint, the table follows its value.
void ResultsScrollBar_ValueChanged(MainWindow& w);

// Moves of a table by the keys.
enum class TableMove {
  RowUp,     // Up: one row
  RowDown,   // Down
  PageUp,    // Page Up: the rows that fit (gNumLines)
  PageDown,  // Page Down
  First,     // Home: the first page
  Last,      // End: the last page
};

// A move of the table by a key, or by `rows` rows of the wheel (positive:
// toward the end). Each ends as a release of the scroll bar does: the value
// kept within the bar's range and, where it changed, one repaint. Nothing
// unless a table shows with its scroll bar.
void moveTable(MainWindow& w, TableMove move);
void scrollTableRows(MainWindow& w, Int64 rows);
