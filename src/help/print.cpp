#include "help/print.h"

#include "render/draw_context.h"
#include "window/host.h"
#include "window/main_window.h"
#include "window/window_events.h"

void printCommand(MainWindow& w) {
  if (w.gProgram < 3) return;
  w.host->printPage(w.width(), w.height(), [&w](DrawContext& page) {
    page.setColor(kBlack);
    page.setFont(w.gFont);
    page.setTextSize(9);
    w.gPrinting = 1;
    struct Reset {
      MainWindow& w;
      ~Reset() { w.gPrinting = 0; }
    } reset{w};
    paintScreen(w, page);
  });
}
