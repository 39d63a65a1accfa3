#include "help/about.h"

#include "render/draw_context.h"
#include "render/text_draw.h"
#include "window/host.h"
#include "window/main_window.h"
#include "window/snapshot.h"

void aboutCommand(MainWindow& w) {
  // Over Help it would record the Help screen's controls in place of the
  // calculator's and lose the way back to it.
  if (w.gProgram == kHelpCode) return;
  if (w.gProgram == kAboutCode) {
    w.gPrevProgram = 0;
  } else {
    w.gPrevProgram = w.gProgram;
    recordControls(w);
    closeControls(w);
  }
  w.gProgram = kAboutCode;
  w.gPrint = 0;
  w.controls.window.title = "About Torva's Financial Package";
  w.host->refresh();
}

void paintAbout(const MainWindow& w, DrawContext& g) {
  g.setColor(ResultHighlightColor);
  g.setTextSize(36);
  g.setFont("Times");
  textPrinter(g, "Torva's Financial Package", 10, w.width() - 10, 50, 1);
  g.drawLine(w.gURLleft, w.gURLbottom + 3, w.gURLright, w.gURLbottom + 3);
  g.setTextSize(12);
  g.setFont(w.gFont);
  g.setColor(kBlack);
  for (Int64 i = w.gAboutFirst; i <= w.gAboutLast; ++i) {
    if (!Array1<std::string, 14>::inRange(i)) break;
    textPrinter(g, w.gAboutMsg(i), w.gAboutLeft(i), w.gAboutRight(i), w.gAboutY(i), w.gAboutJustify(i));
  }
}
