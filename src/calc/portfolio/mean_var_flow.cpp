#include "calc/portfolio/frontier_chart.h"
#include "calc/portfolio/mean_var_results.h"
#include "calc/portfolio/mean_var_screens.h"
#include "calc/portfolio/mean_var_state.h"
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

// The band of the first page's warning, below the questions.
Int64 countWarningTop(const MainWindow& w) { return w.gY(w.gLast(1)) + 250; }

// The anchor of a pair of radio buttons under the count field: its left edge,
// its top below the field's, and the right button's place from its left edge.
struct PairAnchor {
  Int64 left, belowField, rightOffset;
};
// Is there a safe asset; standard deviations or variances; correlations or
// covariances.
constexpr PairAnchor kPairAnchors[3] = {
    {kCountPageLeft + 340, 23, 90}, {kCountPageLeft + 90, 87, 210}, {kCountPageLeft + 90, 127, 210}};

// Pair `pair` of radio buttons (buttons 2 pair and 2 pair + 1), the left one
// selected.
void placePair(MainWindow& w, Int64 pair, Int64 fieldTop) {
  const PairAnchor& anchor = kPairAnchors[pair];
  const Int64 top = fieldTop + anchor.belowField + 8;
  placeChoiceButton(w, 2 * pair, anchor.left + 10, top, true);
  placeChoiceButton(w, 2 * pair + 1, anchor.left + anchor.rightOffset, top, false);
}

// The count field read as the boxes are read (an empty field counts as 0),
// written back as read; a text that is no count stays as typed. A refused
// count names box 0 with its warning and changes nothing else; an accepted
// one lays out the grid.
void pressOnCount(MainWindow& w) {
  const TextReading typed = readBoxText(w.controls.editBox.text, w.controls.editBox.limitText);
  if (typed.value) setFieldText(w, numberText(*typed.value));
  const Outcome<Int64> count = typed.value ? assetCountOf(*typed.value) : Outcome<Int64>(Refusal{0, typed.warning});
  if (count.refused()) {
    refuseEntry(w, count.refusal());
    w.controls.editBoxFocused = true;
    refreshWarningBand(w, countWarningTop(w));
    return;
  }
  acceptEntries(w);
  layOutDataGrid(w, count.result());
  setChoiceButtonsVisible(w, 0, kLastRadio, false);
  w.gWindow = kGridScreen;
  w.gBoxShow = 1;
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

  for (Int64 pair = 0; pair < 3; ++pair) placePair(w, pair, fieldTop);
  w.gChoice = kSafeAssetYes;
  w.gBoxShow = 0;
}

void meanVariancePress(MainWindow& w) {
  switch (w.gWindow) {
    case kCountScreen:
      pressOnCount(w);
      break;
    case kGridScreen:
      pressOnGrid(w);
      break;
    case kFrontierTableScreen:
      switchView(w, kFrontierChartScreen, "Results");
      w.controls.colorButton[0].visible = false;
      break;
    case kFrontierChartScreen:
      switchView(w, kFrontierTableScreen, "Graph");
      w.controls.colorButton[0].visible = true;
      break;
    default:
      break;
  }
}

void meanVarianceRadio(MainWindow& w, Int64 index) {
  if (index < 0 || index > kLastRadio) return;
  const Int64 answer = index % 2 == 0 ? 1 : 2;
  if (index <= 1) {
    w.gChoice = answer;
  } else if (index <= 3) {
    w.calculator.get<MeanVarState>().spreadAnswer = answer;
  } else {
    w.calculator.get<MeanVarState>().pairAnswer = answer;
  }
}

Int64 meanVarianceRadioGroup(const MainWindow& /*w*/, Int64 index) { return index / 2; }

void meanVarianceExtraButton(MainWindow& w, Int64 index) {
  if (index != 0 || w.gWindow != kFrontierTableScreen) return;
  returnToEntry(w, 1, 0);
}
