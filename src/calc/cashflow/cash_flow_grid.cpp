#include "calc/cashflow/cash_flow_grid.h"

#include "input/boxes.h"
#include "render/number_format.h"
#include "window/main_window.h"

namespace {

// Moves column c of the table right by 100 - 10 (c - 1) pixels (sign +1) or
// back (sign -1).
void shiftColumns(MainWindow& w, const GridColumns& grid, Int64 sign) {
  for (Int64 c = 1; c <= grid.columns; ++c) {
    const Int64 shift = sign * (100 - 10 * (c - 1));
    for (Int64 j = 0; j < grid.perColumn; ++j) {
      const Int64 box = c + j * grid.stride;
      if (box >= 1 && box <= boxCount(w)) w.gBoxLeft(box) += shift;
    }
  }
}

}  // namespace

void openGrid(MainWindow& w, Int64 fieldLength) {
  for (Int64 i = 1; i <= boxCount(w); ++i) {
    w.gBoxEntry(i) = 0;
    w.gBoxVal(i) = 0;
    w.gBoxVisible(i) = 1;
  }
  TextField& field = w.controls.editBox;
  setFieldText(w, "");
  field.limitText = fieldLength;
  field.left = w.gBoxLeft(1) + 2;
  field.top = w.gBoxTop(1) + 2;
  field.width = w.gWidth - 3;
  field.visible = true;
  w.controls.editBoxFocused = true;
  w.gBoxNumber = 1;
  w.gBoxShow = 1;
}

void showGrid(MainWindow& w, DrawContext& g, const GridColumns& grid) {
  if (w.gPrinting != 1) {
    showBoxes(w, g);
    return;
  }
  // Given back however the drawing ends.
  struct Restore {
    MainWindow& w;
    const GridColumns& grid;
    ~Restore() {
      w.gWidth += 10;
      shiftColumns(w, grid, -1);
    }
  };
  w.gWidth -= 10;
  shiftColumns(w, grid, 1);
  const Restore restore{w, grid};
  showBoxes(w, g);
}

std::string dollarAmount(double amount) { return "$" + formatNumber(amount, 2); }
