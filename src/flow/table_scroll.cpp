/*
 * Sizes and drives a table's scroll bar and picks the rows one paint draws. setUpTableScrollBar
 * fixes gNumLines and the bar's geometry on entry, and tableRowWindow reads the bar's value back
 * on each paint. paintPagedTable draws the heading, the column heads, the rules and those rows.
 * Key and wheel moves go through scrollTableRows, which clamps the bar's value and repaints.
 * scrollToControl and scrollFromControl map that value to and from a platform control's smaller
 * range.
 */
#include "flow/table_scroll.h"

#include <algorithm>
#include <limits>

#include "render/draw_context.h"
#include "render/text_draw.h"
#include "core/numeric.h"
#include "window/host.h"
#include "window/main_window.h"

namespace {

// Baseline of the last line of a heading block (0 for a block number outside 1..5).
Int64 headingBottom(const MainWindow& w, Int64 block) {
  const Int64 last = w.gLast.get(block, 0);
  return w.gY.get(last, 0);
}

// A value on the scale 1..from moved to the same place on the scale 1..to.
Int64 rescale(Int64 value, Int64 from, Int64 to) {
  // Value 50 on 1..99 gives a share of 49/98 = 0.5, which on 1..11 lands at 1 + round(5) = 6; a
  // value outside 1..from is clamped first.
  const double share = static_cast<double>(std::clamp<Int64>(value, 1, from) - 1) / static_cast<double>(from - 1);
  return 1 + roundToInt64(share * static_cast<double>(to - 1));
}

// Whether a table with its scroll bar shows, so that the keys and the
// wheel move it.
bool tableScrolls(const MainWindow& w) {
  return isCalculatorCode(w.gProgram) && w.controls.resultsScrollBar.visible;
}

}  // namespace

void setUpTableScrollBar(MainWindow& w, Int64 headingBlock, Int64 rows) {
  // With window height 500 and the heading's last baseline at 110, (500 - 90 - 110) / 15 = 20 rows
  // fit; a table of 20 rows or fewer leaves the bar untouched.
  w.gNumLines = std::max<Int64>(1, (w.height() - 90 - headingBottom(w, headingBlock)) / kTableRowHeight);
  if (w.gNumLines >= rows) return;
  ScrollBar& bar = w.controls.resultsScrollBar;
  bar.top = headingBottom(w, headingBlock) + 50;
  bar.height = kTableRowHeight * w.gNumLines + 5;
  // With 50 rows and 20 fitting, values 1..31 show rows 1..20 through rows 31..50.
  bar.maximum = rows - w.gNumLines + 1;
  bar.value = 1;
  bar.visible = true;
}

TableRowWindow tableRowWindow(const MainWindow& w, Int64 headingBlock, Int64 rows) {
  TableRowWindow t;
  // The bar's height and value are read only when the rows overflow; otherwise every row from 1
  // shows, and top and bottom stay equal.
  const Int64 fits = std::max<Int64>(1, w.gNumLines);
  t.top = headingBottom(w, headingBlock) + 50;
  t.bottom = t.top;
  t.last = rows;
  if (fits < rows) {
    t.rules = true;
    t.bottom = t.top + w.controls.resultsScrollBar.height;
    // Clamping keeps the rows shown inside 1..rows even when the bar's value lies outside this
    // table's range.
    t.first = std::clamp<Int64>(w.controls.resultsScrollBar.value, 1, rows - fits + 1);
    t.last = t.first + fits - 1;
  }
  return t;
}

void drawTableRules(const MainWindow& w, DrawContext& g, const TableRowWindow& t) {
  if (!t.rules) return;
  g.drawLine(0, t.top, w.width(), t.top);
  g.drawLine(0, t.bottom, w.width(), t.bottom);
}

void paintPagedTable(const MainWindow& w, DrawContext& g, Int64 headingBlock, Int64 left,
                     const std::vector<TableColumn>& columns, Int64 rows,
                     const std::function<std::vector<std::string>(Int64)>& cells, Int64 printedShift) {
  drawTextBlock(w, g, headingBlock);
  // While gPrinting is 1, the columns start printedShift pixels further left.
  const Int64 x = w.gPrinting == 1 ? left - printedShift : left;
  drawColumnHeads(g, x, headingBottom(w, headingBlock) + 30, columns);

  const TableRowWindow shown = tableRowWindow(w, headingBlock, rows);
  drawTableRules(w, g, shown);
  // cells is called only for the rows shown, and each baseline is counted down from the upper
  // rule.
  for (Int64 row = shown.first; row <= shown.last; ++row) drawTableRow(g, x, shown.baseline(row), columns, cells(row));
}

Int64 scrollToControl(Int64 value, Int64 maximum, Int64 limit) {
  // Where the maximum fits the control, the value passes through unchanged.
  return maximum <= limit ? value : rescale(value, maximum, limit);
}

Int64 scrollFromControl(Int64 position, Int64 maximum, Int64 limit) {
  return maximum <= limit ? position : rescale(position, limit, maximum);
}

void ResultsScrollBar_ValueChanged(MainWindow& w) { w.host->refresh(); }

void scrollTableRows(MainWindow& w, Int64 rows) {
  if (!tableScrolls(w)) return;
  ScrollBar& bar = w.controls.resultsScrollBar;
  // The step is kept within the range before it is added, so no sum can overflow.
  const Int64 top = std::max(bar.minimum, bar.maximum);
  // Value 3 in range 1..31 with a step of -10: the step is clamped to -2, which lands on 1; a step
  // of kAll lands on 31.
  const Int64 value = bar.value + std::clamp(rows, bar.minimum - bar.value, top - bar.value);
  // A move that cannot go further, such as Up on row 1, causes no repaint.
  if (value == bar.value) return;
  bar.value = value;
  ResultsScrollBar_ValueChanged(w);
}

void moveTable(MainWindow& w, TableMove move) {
  // A page is gNumLines rows, and at least one, so a page step is never zero.
  const Int64 page = std::max<Int64>(1, w.gNumLines);
  // Home and End: a step longer than any table.
  constexpr Int64 kAll = std::numeric_limits<Int64>::max();
  switch (move) {
    case TableMove::RowUp: scrollTableRows(w, -1); break;
    case TableMove::RowDown: scrollTableRows(w, 1); break;
    case TableMove::PageUp: scrollTableRows(w, -page); break;
    case TableMove::PageDown: scrollTableRows(w, page); break;
    case TableMove::First: scrollTableRows(w, -kAll); break;
    case TableMove::Last: scrollTableRows(w, kAll); break;
  }
}
