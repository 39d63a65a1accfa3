#include "flow/screen_switch.h"

#include "flow/compute_step.h"
#include "flow/table_scroll.h"
#include "window/host.h"
#include "window/main_window.h"

void switchToResults(MainWindow& w, const ResultsSwitch& s) {
  if (!s.boxesStayLive) w.gBoxShow = 0;
  for (const HeadingBlock& h : s.headings) appendHeading(w, h);
  if (s.tableRows) setUpTableScrollBar(w, s.screen, *s.tableRows);
  switchView(w, s.screen, s.caption);
  enablePrint(w);
}

void switchView(MainWindow& w, Int64 screen, const std::string& caption) {
  w.gWindow = screen;
  w.host->refresh();
  w.controls.okayButton.caption = caption;
}

void enterTableScreen(MainWindow& w, const HeadingBlock& heading, Int64 rows, const std::string& caption) {
  appendHeading(w, heading);
  setUpTableScrollBar(w, heading.block, rows);
  switchView(w, TableScreen, caption);
}

void leaveTableScreen(MainWindow& w, Int64 screen, const std::string& caption) {
  w.controls.resultsScrollBar.visible = false;
  switchView(w, screen, caption);
}
