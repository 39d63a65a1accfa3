#include "calc/cashflow/cash_flow_grid.h"

#include "input/boxes.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/result_lines.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

namespace {

// How far right of its screen place a box stands on paper before every box
// moves kPrintBoxShift left: 100 - 10 (c - 1) pixels in the table's column c,
// 0 outside the table.
Int64 printedColumnShift(const GridShape& grid, Int64 box) {
  if (grid.columns < 1 || box < 1 || box > grid.columns * grid.rows) return 0;
  const Int64 c = (box - 1) % grid.columns + 1;
  return 100 - 10 * (c - 1);
}

constexpr Int64 kPrintedNarrowing = 10;

}  // namespace

void openGrid(MainWindow& w, Int64 columns, Int64 fieldLength) {
  w.gMinX = kGridLeft;
  w.gMaxX = kGridLeft + columns * w.gWidth;
  for (Int64 i = 1; i <= boxCount(w); ++i) {
    w.gBoxEntry(i) = 0;
    w.gBoxVal(i) = 0;
    w.gBoxVisible(i) = 1;
    // Dates past and future, money received and paid, a rate above -100%,
    // a price: every box of a cash-flow grid takes negatives.
    w.gBoxNumbers(i) = BoxNumbers::Signed;
  }
  openEmptyField(w, 1, fieldLength);
}

void showGrid(const MainWindow& w, DrawContext& g, const GridShape& grid) {
  if (w.gPrinting != 1) {
    showBoxes(w, g);
    return;
  }
  for (Int64 i = 1; i <= boxCount(w); ++i) {
    if (w.gBoxVisible(i) != 1) continue;
    drawBox(w, g, i, w.gBoxLeft(i) + printedColumnShift(grid, i) - kPrintBoxShift, w.gWidth - kPrintedNarrowing);
  }
  g.setColor(kBlack);
}

std::string dollarAmount(double amount) { return "$" + formatNumber(amount, 2); }

void drawResultLine(DrawContext& g, const ResultRow& row, Int64 left, Int64 right, Int64 y) {
  g.setColor(row.highlighted ? ResultHighlightColor : kBlack);
  textPrinter(g, row.label, left, right, y, JustifyLeft);
  textPrinter(g, row.value, left, right, y, JustifyRight);
  g.setColor(kBlack);
}
