#include "flow/okay_button.h"

#include "window/main_window.h"
#include "window/screen_table.h"
#include "window/snapshot.h"

void OkayButton_Action(MainWindow& w) {
  if (w.gProgram == kHelpCode) {
    restoreWindow(w);
    return;
  }
  const CalculatorEntry* calc = findCalculator(w.gProgram);
  if (calc != nullptr && calc->press) calc->press(w);
}
