#include "flow/screen_switch.h"

#include "flow/compute_step.h"
#include "flow/table_scroll.h"
#include "window/host.h"
#include "window/main_window.h"

void switchToResults(MainWindow& w, const ResultsSwitch& s) {
  w.gWindow = s.screen;
  if (!s.boxesStayLive) w.gBoxShow = 0;
  for (const HeadingBlock& h : s.headings) appendHeading(w, h);
  w.gWindow = s.screen;
  if (s.tableRows) setUpTableScrollBar(w, s.screen, *s.tableRows);
  w.host->refresh();
  w.controls.okayButton.caption = s.caption;
  enablePrint(w);
}

void switchView(MainWindow& w, Int64 screen, const std::string& caption) {
  w.gWindow = screen;
  w.host->refresh();
  w.controls.okayButton.caption = caption;
}

void enterTableScreen(MainWindow& w, const HeadingBlock& heading, Int64 rows, const std::string& caption) {
  w.gWindow = TableScreen;
  appendHeading(w, heading);
  w.gWindow = TableScreen;
  setUpTableScrollBar(w, heading.block, rows);
  w.host->refresh();
  w.controls.okayButton.caption = caption;
}

void leaveTableScreen(MainWindow& w, Int64 screen, const std::string& caption) {
  w.controls.resultsScrollBar.visible = false;
  switchView(w, screen, caption);
}
