#include "app/window_events.h"

#include "help/about.h"
#include "input/boxes.h"
#include "window/host.h"
#include "window/main_window.h"
#include "window/screen_table.h"
#include "window/snapshot.h"

bool Event_MouseDown(MainWindow& w, Int64 x, Int64 y) {
  if (x >= w.width() || y >= w.height()) return false;
  if (w.gProgram == kAboutCode) {
    if (onHomePageLink(w, x, y)) {
      w.host->openHomePage();
    } else if (isCalculatorCode(w.gPrevProgram)) {
      restoreWindow(w);
    }
  } else if (isCalculatorCode(w.gProgram)) {
    const CalculatorEntry& calc = entryOrDefault(w.gProgram);
    if (calc.mouseDown) {
      calc.mouseDown(w, x, y);
    } else {
      clickBoxArea(w, x, y);
    }
  }
  return false;
}

bool Event_KeyDown(MainWindow& w, const std::string& /*key*/) {
  if (w.gProgram == kAboutCode && isCalculatorCode(w.gPrevProgram)) restoreWindow(w);
  return false;
}
