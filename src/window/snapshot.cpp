#include "window/snapshot.h"

#include "window/host.h"
#include "window/main_window.h"
#include "window/screen_table.h"

void closeControls(MainWindow& w) {
  Controls& c = w.controls;
  c.okayButton.visible = false;
  c.resultsScrollBar.visible = false;
  for (auto& b : c.colorButton) b.visible = false;
  for (auto& b : c.choiceButton) b.visible = false;
  for (auto& g : c.groupBox) g.enabled = false;
  c.editBox.visible = false;
  c.editBoxFocused = false;
}

void recordControls(MainWindow& w) {
  const Controls& c = w.controls;
  for (Int64 i = 1; i <= 21; ++i) w.gControlStatus(i) = 0;
  for (Int64 i = 0; i < 4; ++i)
    if (c.colorButton[i].visible) w.gControlStatus(i + 1) = 1;
  for (Int64 i = 0; i < 9; ++i)
    if (c.choiceButton[i].visible) w.gControlStatus(i + 5) = 1;
  if (c.okayButton.visible) w.gControlStatus(14) = 1;
  if (c.resultsScrollBar.visible) w.gControlStatus(15) = 1;
  if (c.editBox.visible) w.gControlStatus(16) = 1;
  w.gControlStatus(17) = c.okayButton.left;
  w.gControlStatus(18) = c.okayButton.width;
  for (Int64 i = 0; i < 3; ++i)
    if (c.groupBox[i].enabled) w.gControlStatus(i + 19) = 1;
  w.gControlMsg = c.okayButton.caption;
  w.gControlTitle = c.window.title;
}

void restoreWindow(MainWindow& w) {
  Controls& c = w.controls;
  w.gProgram = w.gPrevProgram;
  for (Int64 i = 0; i < 4; ++i)
    if (w.gControlStatus(i + 1) == 1) c.colorButton[i].visible = true;
  for (Int64 i = 0; i < 9; ++i)
    if (w.gControlStatus(i + 5) == 1) c.choiceButton[i].visible = true;
  c.okayButton.visible = false;
  if (w.gControlStatus(14) == 1) c.okayButton.visible = true;
  if (w.gControlStatus(15) == 1) c.resultsScrollBar.visible = true;
  if (w.gControlStatus(16) == 1) {
    c.editBox.visible = true;
    c.editBoxFocused = true;
    // Its text comes back selected, as the program left it on its box, so
    // what the user types next replaces it.
    ++c.editBox.selectAllCount;
  }
  c.okayButton.left = w.gControlStatus(17);
  c.okayButton.width = w.gControlStatus(18);
  for (Int64 i = 0; i < 3; ++i)
    if (w.gControlStatus(i + 19) == 1) c.groupBox[i].enabled = true;
  c.okayButton.caption = w.gControlMsg;
  c.window.title = w.gControlTitle;
  w.host->refresh();
}

void doAgain(MainWindow& w) {
  w.gWindow = entryOrDefault(w.gProgram).dataEntryScreen;
  w.gBoxShow = 1;
  w.host->refresh();
  w.controls.okayButton.caption = "Okay";
  w.controls.editBox.visible = true;
  w.controls.editBoxFocused = true;
  // The field comes back with its text selected, so typing replaces it.
  ++w.controls.editBox.selectAllCount;
}
