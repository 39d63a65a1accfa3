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

void placeGroup(MainWindow& w, Int64 index, Int64 left, Int64 top, Int64 width) {
  Control& box = w.controls.groupBox.at(static_cast<std::size_t>(index));
  box.left = left;
  box.top = top;
  box.width = width;
  box.enabled = true;
}

// One pair of radio buttons in group box `group`, the left one selected.
void placePair(MainWindow& w, Int64 group, Int64 rightOffset) {
  const Control& box = w.controls.groupBox.at(static_cast<std::size_t>(group));
  placeChoiceButton(w, 2 * group, box.left + 10, box.top + 8, true);
  placeChoiceButton(w, 2 * group + 1, box.left + rightOffset, box.top + 8, false);
}

// The count field read as a leading number (a text without one counts as
// 0), written back as read. A refused count names box 0 with its warning and
// changes nothing else; an accepted one lays out the grid.
void pressOnCount(MainWindow& w) {
  const double typed = textValue(w.controls.editBox.text);
  setFieldText(w, numberText(typed));
  const Outcome<Int64> count = assetCountOf(typed);
  if (count.refused()) {
    refuseEntry(w, count.refusal());
    w.controls.editBoxFocused = true;
    refreshWarningBand(w, countWarningTop(w));
    return;
  }
  acceptEntries(w);
  layOutDataGrid(w, count.result());
  setChoiceButtonsVisible(w, 0, kLastRadio, false);
  for (Control& box : w.controls.groupBox) box.enabled = false;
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

  placeGroup(w, 0, kCountPageLeft + 340, fieldTop + 23, 150);
  placeGroup(w, 1, kCountPageLeft + 90, fieldTop + 87, 350);
  placeGroup(w, 2, kCountPageLeft + 90, fieldTop + 127, 350);
  placePair(w, 0, 90);
  placePair(w, 1, 210);
  placePair(w, 2, 210);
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
