#include "calc/portfolio/mean_var_results.h"
#include "calc/portfolio/mean_var_screens.h"
#include "calc/portfolio/mean_var_state.h"
#include "flow/compute_step.h"
#include "flow/data_return.h"
#include "flow/screen_switch.h"
#include "input/boxes.h"
#include "input/buttons.h"
#include "input/setup.h"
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

void pressOnCount(MainWindow& w) {
  meanVarResults(w);
  if (!entryAccepted(w)) {
    w.controls.editBoxFocused = true;
    refreshWarningBand(w, countWarningTop(w));
    return;
  }
  setChoiceButtonsVisible(w, 0, kLastRadio, false);
  for (Control& box : w.controls.groupBox) box.enabled = false;
  w.gWindow = kGridScreen;
  w.gBoxShow = 1;
  w.host->refresh();
}

void pressOnGrid(MainWindow& w) {
  if (!computeStep(w, meanVarCalculation, w.gMaxY + 20)) return;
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
  w.gXpixel = 50;
  const Int64 fieldTop = w.gY(w.gLast(w.gWindow)) + 40;

  TextField& field = w.controls.editBox;
  setFieldText(w, "");
  field.limitText = 1;
  field.left = w.gXpixel + 365;
  field.width = 80;
  field.top = fieldTop;
  field.visible = true;
  w.controls.editBoxFocused = true;

  placeGroup(w, 0, w.gXpixel + 340, fieldTop + 23, 150);
  placeGroup(w, 1, w.gXpixel + 90, fieldTop + 87, 350);
  placeGroup(w, 2, w.gXpixel + 90, fieldTop + 127, 350);
  placePair(w, 0, 90);
  placePair(w, 1, 210);
  placePair(w, 2, 210);
  w.gChoice = 1;
  w.gK = 1;
  w.gM = 1;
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
    w.gK = answer;
  } else {
    w.gM = answer;
  }
}

Int64 meanVarianceRadioGroup(const MainWindow& /*w*/, Int64 index) { return index / 2; }

void meanVarianceExtraButton(MainWindow& w, Int64 index) {
  if (index != 0 || w.gWindow != kFrontierTableScreen) return;
  returnToEntry(w, 1, 0);
}
