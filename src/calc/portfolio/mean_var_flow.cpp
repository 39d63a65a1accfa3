#include "calc/portfolio/mean_var_results.h"
#include "calc/portfolio/mean_var_screens.h"
#include "calc/portfolio/mean_var_state.h"
#include "core/numeric.h"
#include "flow/compute_step.h"
#include "flow/data_return.h"
#include "flow/screen_switch.h"
#include "input/boxes.h"
#include "input/buttons.h"
#include "input/number_parse.h"
#include "input/setup.h"
#include "render/number_format.h"
#include "window/host.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kLastRadio = 5;

// The radio buttons under the count field, the left one of each pair
// selected: is there a safe asset; standard deviations or variances;
// correlations or covariances. Their left edges, and their tops below the
// field's.
struct RadioPlace {
  Int64 left, belowField;
};
constexpr RadioPlace kRadioPlaces[kLastRadio + 1] = {{kCountPageLeft + 350, 31}, {kCountPageLeft + 430, 31},
                                                     {kCountPageLeft + 100, 95}, {kCountPageLeft + 300, 95},
                                                     {kCountPageLeft + 100, 135}, {kCountPageLeft + 300, 135}};

constexpr Int64 kGridTop = 85;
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

// The empty data grid for n assets (2 to 8) and the window's width: the
// state's asset count and grid edge, gWidth, gHeight, gNumBoxes, the box
// positions, the box area and, with a safe asset, the safe-return box below
// the rows; the field goes onto box 1 (at most 7 characters, empty, focused).
void layOutDataGrid(MainWindow& w, Int64 n) {
  const Int64 width = w.width();
  w.gHeight = w.controls.editBox.height + 3;
  w.gWidth = floorToInt64(static_cast<double>(width - 40) / static_cast<double>(n + 2));
  if (w.gWidth > kMaxColumnWidth) w.gWidth = kMaxColumnWidth;
  const Int64 left = floorToInt64(static_cast<double>(width - (n + 2) * w.gWidth) / 2.0);
  MeanVarState& s = w.calculator.get<MeanVarState>();
  s.assets = n;
  s.gridLeft = left;
  w.graphModule.gNumBoxes = 2 * n + n * (n - 1) / 2;

  w.gMinX = left + w.gWidth;
  w.gMaxX = left + (n + 2) * w.gWidth;
  w.gMinY = kGridTop;
  w.gMaxY = kGridTop + n * w.gHeight;

  for (Int64 i = 1; i <= n; ++i) {
    const Int64 top = w.gMinY + (i - 1) * w.gHeight;
    placeBox(w, i, left + w.gWidth, top);
    placeBox(w, n + i, left + 2 * w.gWidth, top);
    for (Int64 j = i + 1; j <= n; ++j) placeBox(w, pairBox(n, i, j), left + (j + 1) * w.gWidth, top);
  }

  openEmptyField(w, 1, kGridFieldLength);
  // The means and the correlations (or covariances) take negatives, the
  // deviations (or variances) do not.
  for (Int64 k = 1; k <= w.graphModule.gNumBoxes; ++k) {
    w.gBoxNumbers(k) = k > n && k <= 2 * n ? BoxNumbers::NoNegatives : BoxNumbers::Signed;
  }

  if (w.gChoice == kSafeAssetYes) {
    const Int64 safe = ++w.graphModule.gNumBoxes;
    w.gMaxY += kSafeBoxDrop;
    placeBox(w, safe, left + kSafeBoxLeft, w.gMaxY - w.gHeight);
    declareBoxes(w, BoxNumbers::Signed, {safe});
    if (w.gMaxX < w.gBoxLeft(safe) + w.gWidth) w.gMaxX = w.gBoxLeft(safe) + w.gWidth;
  }
}

// The count field read as the boxes are read (an empty field counts as 0),
// written back as read; a text that is no count stays as typed. A refused
// count names box 0 with its warning and changes nothing else; an accepted
// one lays out the grid.
void pressOnCount(MainWindow& w) {
  const TextReading typed =
      readBoxText(w.controls.editBox.text, w.controls.editBox.limitText, BoxNumbers::WholeCounts);
  if (typed.value) setFieldText(w, numberText(*typed.value));
  const Outcome<Int64> count = typed.value ? assetCountOf(*typed.value) : Outcome<Int64>(Refusal{0, typed.warning});
  if (count.refused()) {
    refuseStandingField(w, count.refusal(), w.gY(w.gLast(1)) + 250);  // the band below the questions
    return;
  }
  w.gCheck = -1;
  layOutDataGrid(w, count.result());
  setChoiceButtonsVisible(w, 0, kLastRadio, false);
  w.gWindow = kGridScreen;
  w.host->refresh();
}

void pressOnGrid(MainWindow& w) {
  const auto frontier = computeStep(w, [&w] { return computeFrontier(meanVarEntries(w)); }, w.gMaxY + 20);
  if (!frontier) return;
  w.calculator.get<MeanVarState>().frontier = *frontier;
  chartFrontier(w.graphModule, *frontier);
  switchToResults(w, {.screen = kFrontierTableScreen, .caption = "Graph"});
  w.controls.colorButton[0].visible = true;
}

}  // namespace

void setUpMeanVariance(MainWindow& w) {
  w.gMsg(1) = "This program finds portfolios that are mean-variance efficient";
  w.gMsg(2) = "(maximizing the portfolio expected return, for a specified portfolio";
  w.gMsg(3) = "variance), using data on the individual asset returns' means, standard";
  w.gMsg(4) = "deviations (or variances), and correlation coefficients (or covariances).";
  description(w, 4);
  const Int64 fieldTop = w.gY(w.gLast(w.gWindow)) + 40;

  TextField& field = w.controls.editBox;
  setFieldText(w, "");
  field.limitText = 1;
  field.left = kCountPageLeft + 365;
  field.width = 80;
  field.top = fieldTop;
  field.visible = true;
  w.controls.editBoxFocused = true;

  for (Int64 i = 0; i <= kLastRadio; ++i) {
    placeChoiceButton(w, i, kRadioPlaces[i].left, fieldTop + kRadioPlaces[i].belowField, i % 2 == 0);
  }
  w.gChoice = kSafeAssetYes;
  w.gBoxShow = 0;
}

void meanVariancePress(MainWindow& w) {
  if (w.gWindow == kCountScreen) {
    pressOnCount(w);
  } else if (w.gWindow == kGridScreen) {
    pressOnGrid(w);
  } else if (w.gWindow == kFrontierTableScreen || w.gWindow == kFrontierChartScreen) {
    // Graph and Results swap the table and the chart; the Data button stands
    // on the table only.
    const bool toTable = w.gWindow == kFrontierChartScreen;
    switchView(w, toTable ? kFrontierTableScreen : kFrontierChartScreen, toTable ? "Graph" : "Results");
    w.controls.colorButton[0].visible = toTable;
  }
}

void meanVarianceRadio(MainWindow& w, Int64 index) {
  if (index < 0 || index > kLastRadio) return;
  MeanVarState& s = w.calculator.get<MeanVarState>();
  Int64* const answers[] = {&w.gChoice, &s.spreadAnswer, &s.pairAnswer};
  *answers[meanVarianceRadioGroup(w, index)] = index % 2 == 0 ? 1 : 2;
}

Int64 meanVarianceRadioGroup(const MainWindow& /*w*/, Int64 index) { return index / 2; }

void meanVarianceExtraButton(MainWindow& w, Int64 index) {
  if (index != 0 || w.gWindow != kFrontierTableScreen) return;
  returnToEntry(w, 1, 0);
}
