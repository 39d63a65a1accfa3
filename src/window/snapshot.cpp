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
  c.editBox.visible = false;
  c.editBoxFocused = false;
}

void recordControls(MainWindow& w) { w.controlSnapshot = w.controls; }

void restoreWindow(MainWindow& w) {
  // Without a record, every control stays hidden.
  static const Controls kNoneRecorded{};
  const Controls& s = w.controlSnapshot ? *w.controlSnapshot : kNoneRecorded;
  Controls& c = w.controls;
  w.gProgram = w.gPrevProgram;
  // About and Help change no other attribute of the controls: the buttons
  // recorded shown are shown again, the others stay hidden.
  for (std::size_t i = 0; i < c.colorButton.size(); ++i)
    if (s.colorButton[i].visible) c.colorButton[i].visible = true;
  for (std::size_t i = 0; i < c.choiceButton.size(); ++i)
    if (s.choiceButton[i].visible) c.choiceButton[i].visible = true;
  c.okayButton.visible = s.okayButton.visible;
  if (s.resultsScrollBar.visible) c.resultsScrollBar.visible = true;
  if (s.editBox.visible) {
    c.editBox.visible = true;
    c.editBoxFocused = true;
    // Its text comes back selected, as the program left it on its box, so
    // what the user types next replaces it.
    ++c.editBox.selectAllCount;
  }
  c.okayButton.left = s.okayButton.left;
  c.okayButton.width = s.okayButton.width;
  c.okayButton.caption = s.okayButton.caption;
  c.window.title = s.window.title;
  w.host->refresh();
}

void returnParkedField(MainWindow& w) {
  ParkedField& p = w.controls.parkedField;
  if (p.parked && w.gBoxNumber == 0) w.gBoxNumber = p.box;
  p = {};
}

void doAgain(MainWindow& w) {
  returnParkedField(w);
  w.gWindow = entryOrDefault(w.gProgram).dataEntryScreen;
  w.gBoxShow = 1;
  w.host->refresh();
  w.controls.okayButton.caption = "Okay";
  w.controls.editBox.visible = true;
  w.controls.editBoxFocused = true;
  // The field comes back with its text selected, so typing replaces it.
  ++w.controls.editBox.selectAllCount;
}
