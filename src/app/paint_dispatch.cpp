/*
 * Sets the shared drawing state and then calls the one painter for the current screen, so the
 * painters start from black 12-point text in gFont.
 */
#include "app/window_events.h"

#include "help/about.h"
#include "help/help_screen.h"
#include "render/draw_context.h"
#include "window/main_window.h"
#include "window/screen_table.h"

void Event_Paint(const MainWindow& w, DrawContext& g) {
  // A 1-pixel rule in the highlight colour across the window's top edge.
  g.setColor(ResultHighlightColor);
  g.setPenSize(1);
  g.drawLine(0, 0, w.width(), 0);
  g.setColor(kBlack);
  g.setFont(w.gFont);
  g.setTextSize(12);
  if (w.gProgram == kAboutCode) {
    paintAbout(w, g);
  } else if (w.gProgram == kHelpCode) {
    paintHelp(w, g);
  } else if (isCalculatorCode(w.gProgram)) {
    paintCalculator(w, g);
  }
}
