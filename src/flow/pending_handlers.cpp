// Temporary until the flow lands.
#include "window/main_window.h"
// These handlers take their arguments and leave the window unchanged.
void OkayButton_Action(MainWindow&) {}
void choiceButtonClicked(MainWindow&, Int64) {}
void ColorButton_Action(MainWindow&, Int64) {}
void ResultsScrollBar_ValueChanged(MainWindow&) {}
void EditBoxes(MainWindow&, Int64, Int64) {}
