/*
 * Help restores the window it covers; any other program runs its registered press, if one is set.
 */
#include "flow/okay_button.h"

#include "window/main_window.h"
#include "window/screen_table.h"
#include "window/snapshot.h"

void OkayButton_Action(MainWindow& w) {
  if (w.gProgram == kHelpCode) {
    restoreWindow(w);
    return;
  }
  if (const auto& press = entryOrDefault(w.gProgram).press) press(w);
}
