#include "flow/data_return.h"

#include "input/boxes.h"
#include "input/buttons.h"
#include "window/main_window.h"
#include "window/snapshot.h"

void returnToEntry(MainWindow& w, Int64 firstRadio, Int64 lastRadio) {
  setChoiceButtonsVisible(w, firstRadio, lastRadio, true);
  w.controls.resultsScrollBar.visible = false;
  w.controls.colorButton[0].visible = false;
  doAgain(w);
}

void returnToEntryOnBox(MainWindow& w, Int64 firstRadio, Int64 lastRadio) {
  // A refusal of the results screen's own entry names no box: its warning
  // stays on that screen.
  w.gCheck = -1;
  returnParkedField(w);
  putFieldOnBox(w, w.gBoxNumber);
  returnToEntry(w, firstRadio, lastRadio);
}
