/*
 * Sets up and drives the example screen and a turn's picks through the window's own fields: gType
 * holds the example number handed to technicalButton, gM the reason picked (1 to 6) and gChoice
 * the chart picked (1 or 2). Both charts share a 100-day, 40-to-60 scale, and only chart 1 gets a
 * box here. A reason and a chart, picked in either order, make the main button visible.
 */
#include <algorithm>
#include <cctype>
#include <string>

#include "calc/technical/example_charts.h"
#include "calc/technical/technical_screens.h"
#include "render/numeric.h"
#include "window/host.h"
#include "window/main_window.h"

namespace {

constexpr std::array<const char*, kSignalButtons> kSignalCaptions = {"Bull", "Bear", "Support", "Resist"};

// Compared case-insensitively, so any capitalisation of Okay counts.
bool captionIsOkay(const std::string& caption) {
  std::string c = caption;
  std::transform(c.begin(), c.end(), c.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return c == "okay";
}

// Strict bounds: a click on a plot's edge picks nothing.
bool inChart(const MainWindow& w, Int64 k, Int64 x, Int64 y) {
  const GraphModule& gm = w.graphModule;
  return gm.gGraphLeft(k) < x && x < gm.gGraphRight(k) && gm.gGraphTop(k) < y && y < gm.gGraphBottom(k);
}

void setUpCharts(MainWindow& w) {
  GraphModule& gm = w.graphModule;
  // Observations 1 to 100, one for each day of a series.
  gm.gFirstObs = 1;
  gm.gLastObs = 100;
  gm.gXaxis = 18;
  gm.gYaxis = 20;

  // The example chart, 300 pixels wide, centred.
  const Int64 left = truncToInt64(static_cast<double>(w.width() - 300) / 2.0);
  gm.gGraphLeft(1) = left;
  gm.gGraphTop(1) = 150;
  gm.gGraphRight(1) = left + 300;
  // A height of 400 gives a bottom of 350; from a height of 465 up, it stays at 415.
  gm.gGraphBottom(1) = std::min<Int64>(415, w.height() - 50);

  for (Int64 k = 1; k <= 2; ++k) {
    gm.gMinPlotX(k) = 0.0;
    gm.gMaxPlotX(k) = 100.0;
    gm.gMajorXMarks(k) = 5;
    gm.gXDecimals(k) = 0;
    gm.gMinPlotY(k) = 40.0;
    gm.gMaxPlotY(k) = 60.0;
    gm.gMajorYMarks(k) = 4;
    gm.gYDecimals(k) = 0;
    gm.gMinorXMarks(k) = 0;
    gm.gMinorYMarks(k) = 0;
    gm.gChartType(k) = ChartHighLow;
    gm.gXAxisLabel(k) = "Day";
    gm.gYAxisLabel(k) = " Price";
    gm.gGraphTitle(k) = "";
  }
}

}  // namespace

void setUpTechnical(MainWindow& w) {
  Controls& c = w.controls;
  // gXpixel is also the edge that the reason buttons are placed from.
  w.gXpixel = 40;
  c.okayButton.caption = "Begin";

  // Four buttons 80 wide with 25-pixel gaps: 395 pixels, centred.
  for (Int64 i = 0; i < kSignalButtons; ++i) {
    Control& b = c.colorButton[static_cast<std::size_t>(i)];
    b.width = 80;
    // A width of 645 gives lefts of 125, 230, 335 and 440, the last button ending at 520.
    b.left = roundToInt64(static_cast<double>(w.width() - 395) / 2.0 + 105.0 * static_cast<double>(i));
    b.visible = true;
    b.caption = kSignalCaptions[static_cast<std::size_t>(i)];
  }
  // The reasons stay hidden until the first turn.
  for (Int64 i = 0; i < kReasonButtons; ++i) {
    Control& b = c.choiceButton[static_cast<std::size_t>(i)];
    // With gXpixel at 40, the reasons stand at 305, with tops from 130 to 255 in steps of 25.
    b.left = w.gXpixel + 265;
    b.top = 130 + 25 * i;
  }

  w.gNum = 5;
  w.gMoves = 0;
  w.graphModule.gN = 0;
  setUpCharts(w);

  // Example 0, the trend channel, is shown first; technicalSignal later sets 1 to 4.
  w.gType = 0;
  technicalButton(w);
}

void technicalSignal(MainWindow& w, Int64 index) {
  // The SignalButtons act only where they are shown.
  if (index < 0 || index >= kSignalButtons || w.gWindow != EntryScreen) return;
  // Bull (index 0) loads example 1, and Resist (index 3) loads example 4.
  w.gType = index + 1;
  technicalButton(w);
  w.host->refresh();
}

void technicalReason(MainWindow& w, Int64 index) {
  // The ReasonButtons act only during a turn.
  if (index < 0 || index >= kReasonButtons || w.gWindow != TurnScreen) return;
  w.gM = index + 1;
  // With no chart picked yet, the button waits for technicalChartPick.
  if (w.gChoice > 0) w.controls.okayButton.visible = true;
}

void technicalChartPick(MainWindow& w, Int64 x, Int64 y) {
  // The example screen's "Begin" caption: its chart is no pick.
  if (!captionIsOkay(w.controls.okayButton.caption)) return;
  // Both charts are tested, so where both contain the click, the later one is the pick.
  for (Int64 k = 1; k <= 2; ++k) {
    if (inChart(w, k, x, y)) {
      w.gChoice = k;
      w.host->refresh();
      // With no reason picked yet, the button waits for technicalReason.
      if (w.gM > 0) w.controls.okayButton.visible = true;
    }
  }
}
