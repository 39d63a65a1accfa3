/*
 * Routes mouse, key and wheel input by the current program code. The About screen is checked
 * first, and a calculator's code comes next. Any other code, Help included, ignores the event.
 * Closing About restores the calculator only when gPrevProgram holds a calculator's code.
 */
#include "app/window_events.h"

#include "flow/table_scroll.h"
#include "help/about.h"
#include "input/boxes.h"
#include "input/buttons.h"
#include "input/focus_chain.h"
#include "input/radio_labels.h"
#include "window/host.h"
#include "window/main_window.h"
#include "window/screen_table.h"
#include "window/snapshot.h"

void Event_MouseDown(MainWindow& w, Int64 x, Int64 y) {
  // Clicks at or beyond the window's right or bottom edge are ignored.
  if (x >= w.width() || y >= w.height()) return;
  if (w.gProgram == kAboutCode) {
    if (onHomePageLink(w, x, y)) {
      w.host->openHomePage();
    } else if (isCalculatorCode(w.gPrevProgram)) {
      restoreWindow(w);
    }
  } else if (isCalculatorCode(w.gProgram)) {
    const CalculatorEntry& calc = entryOrDefault(w.gProgram);
    // Radio labels are tested before the hook, so a calculator's mouseDown never sees a click on
    // one.
    if (const std::optional<Int64> radio = radioLabelAt(w, x, y)) {
      choiceButtonClicked(w, *radio);
    } else if (calc.mouseDown) {
      calc.mouseDown(w, x, y);
    } else {
      clickBoxArea(w, x, y);
    }
  }
}

void Event_KeyDown(MainWindow& w, const std::string& /*key*/, WindowKey kind) {
  if (w.gProgram == kAboutCode) {
    // Any key closes About, but only when a calculator lies under it; otherwise About stays up.
    if (isCalculatorCode(w.gPrevProgram)) restoreWindow(w);
    return;
  }
  if (!isCalculatorCode(w.gProgram)) return;
  switch (kind) {
    // Plain text keys do nothing here.
    case WindowKey::Text: break;
    case WindowKey::Tab: tabFocus(w, true); break;
    case WindowKey::Backtab: tabFocus(w, false); break;
    case WindowKey::Up: moveTable(w, TableMove::RowUp); break;
    case WindowKey::Down: moveTable(w, TableMove::RowDown); break;
    case WindowKey::PageUp: moveTable(w, TableMove::PageUp); break;
    case WindowKey::PageDown: moveTable(w, TableMove::PageDown); break;
    case WindowKey::Home: moveTable(w, TableMove::First); break;
    case WindowKey::End: moveTable(w, TableMove::Last); break;
  }
}

void Event_MouseWheel(MainWindow& w, Int64 rows) {
  if (isCalculatorCode(w.gProgram)) scrollTableRows(w, rows);
}
