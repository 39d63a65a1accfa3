/*
 * Moves the window between a calculator's screens. Most moves go through switchView, which sets
 * gWindow, repaints and relabels the main button. switchToResults and twoScreenPress handle the
 * step from entry to results, and enterTableScreen and leaveTableScreen wrap a table screen with
 * its scroll bar and Data button. paintScreens picks the painter by gWindow.
 */
#include "flow/screen_switch.h"

#include "flow/table_scroll.h"
#include "input/buttons.h"
#include "window/host.h"
#include "window/main_window.h"
#include "window/snapshot.h"

void switchToResults(MainWindow& w, const ResultsSwitch& s) {
  if (!s.boxesStayLive) w.gBoxShow = 0;
  for (const HeadingBlock& h : s.headings) appendHeading(w, h);
  if (s.tableRows) setUpTableScrollBar(w, s.screen, *s.tableRows);
  switchView(w, s.screen, s.caption);
  w.gPrint = 1;
}

void twoScreenPress(MainWindow& w, const TwoScreenFlow& f) {
  if (w.gWindow == EntryScreen) {
    // A refused compute leaves the entry screen and its radio buttons as they are.
    if (!f.compute(w)) return;
    switchToResults(w, {.screen = kTwoScreenResults, .headings = {f.heading}, .caption = "Data"});
    setChoiceButtonsVisible(w, 0, f.radioButtons - 1, false);
  } else if (w.gWindow == kTwoScreenResults) {
    doAgain(w);
    setChoiceButtonsVisible(w, 0, f.radioButtons - 1, true);
  }
}

void paintScreens(const MainWindow& w, DrawContext& g, ScreenPaint entry, ScreenPaint results, ScreenPaint table) {
  if (w.gWindow == EntryScreen) {
    entry(w, g);
  } else if (w.gWindow == kTwoScreenResults) {
    results(w, g);
  } else if (w.gWindow == TableScreen && table != nullptr) {
    table(w, g);
  }
}

void switchView(MainWindow& w, Int64 screen, const std::string& caption) {
  // gWindow is set before the refresh, so the repaint sees the new screen.
  w.gWindow = screen;
  w.host->refresh();
  w.controls.okayButton.caption = caption;
}

void enterTableScreen(MainWindow& w, const HeadingBlock& heading, Int64 rows, const std::string& caption) {
  appendHeading(w, heading);
  setUpTableScrollBar(w, heading.block, rows);
  switchView(w, TableScreen, caption);
  w.controls.colorButton[0].visible = false;
}

void leaveTableScreen(MainWindow& w, Int64 screen, const std::string& caption) {
  w.controls.resultsScrollBar.visible = false;
  switchView(w, screen, caption);
  w.controls.colorButton[0].visible = true;
}
