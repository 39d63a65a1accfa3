/*
 * Lays out the empty data grid for n assets: columns sized to the window width, every box placed
 * and cleared, the edit field moved onto box 1, and an optional safe-return box added below the
 * rows.
 */
#include "calc/portfolio/mean_var_results.h"
#include "calc/portfolio/mean_var_screens.h"
#include "calc/portfolio/mean_var_state.h"
#include "input/boxes.h"
#include "core/numeric.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kGridTop = 85;
constexpr Int64 kMaxColumnWidth = 70;
constexpr Int64 kGridFieldLength = 7;
// The safe-return box: its bottom this far below the last row, its left this
// far right of the grid's left edge.
constexpr Int64 kSafeBoxDrop = 50;
constexpr Int64 kSafeBoxLeft = 250;

void placeBox(MainWindow& w, Int64 k, Int64 left, Int64 top) {
  w.gBoxLeft(k) = left;
  w.gBoxTop(k) = top;
  w.gBoxEntry(k) = 0;
  w.gBoxVal(k) = 0.0;
  w.gBoxVisible(k) = 1;
}

}  // namespace

void layOutDataGrid(MainWindow& w, Int64 n) {
  TextField& field = w.controls.editBox;
  const Int64 width = w.width();
  w.gHeight = field.height + 3;
  // For a width of 640 and n = 3, 600 / 5 gives 120, which is capped to 70, and left = floor((640
  // - 350) / 2) = 145, centring the n + 2 columns.
  w.gWidth = floorToInt64(static_cast<double>(width - 40) / static_cast<double>(n + 2));
  if (w.gWidth > kMaxColumnWidth) w.gWidth = kMaxColumnWidth;
  const Int64 left = floorToInt64(static_cast<double>(width - (n + 2) * w.gWidth) / 2.0);
  MeanVarState& s = w.calculator.get<MeanVarState>();
  s.assets = n;
  s.gridLeft = left;
  // Each asset has one mean box and one spread box, plus one box for each pair, which makes 9
  // boxes for n = 3.
  w.graphModule.gNumBoxes = 2 * n + n * (n - 1) / 2;

  w.gMinX = left + w.gWidth;
  w.gMaxX = left + (n + 2) * w.gWidth;
  w.gMinY = kGridTop;
  w.gMaxY = kGridTop + n * w.gHeight;

  for (Int64 i = 1; i <= n; ++i) {
    const Int64 top = w.gMinY + (i - 1) * w.gHeight;
    placeBox(w, i, left + w.gWidth, top);
    placeBox(w, n + i, left + 2 * w.gWidth, top);
    // The pair boxes of row i sit in column j + 1, so each pair appears once, above the diagonal.
    for (Int64 j = i + 1; j <= n; ++j) placeBox(w, pairBox(n, i, j), left + (j + 1) * w.gWidth, top);
  }

  setFieldText(w, "");
  field.limitText = kGridFieldLength;
  field.left = w.gBoxLeft(1) + 2;
  field.top = w.gBoxTop(1) + 2;
  field.width = w.gWidth - 3;
  w.controls.editBoxFocused = true;
  w.gBoxNumber = 1;

  if (w.gChoice == kSafeAssetYes) {
    // The safe box takes the number after the pair boxes, so it is counted last.
    const Int64 safe = ++w.graphModule.gNumBoxes;
    w.gMaxY += kSafeBoxDrop;
    placeBox(w, safe, left + kSafeBoxLeft, w.gMaxY - w.gHeight);
    if (w.gMaxX < w.gBoxLeft(safe) + w.gWidth) w.gMaxX = w.gBoxLeft(safe) + w.gWidth;
  }
}
