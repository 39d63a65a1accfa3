/*
 * Prints the current calculator screen on one page by painting it through the host's page callback
 * with gPrinting set. If the printer cannot begin the page, or drawing throws, it restores the
 * saved window copy and shows the matching message.
 */
#include "help/print.h"

#include <exception>

#include "render/draw_context.h"
#include "window/host.h"
#include "window/main_window.h"
#include "window/screen_table.h"

void printCommand(MainWindow& w) {
  if (!isCalculatorCode(w.gProgram)) return;
  // A page that is not printed leaves the window as it was before.
  const MainWindow before = w;
  const char* failure = nullptr;
  try {
    const PrintOutcome outcome = w.host->printPage(w.width(), w.height(), [&w](DrawContext& page) {
      page.setColor(kBlack);
      page.setFont(w.gFont);
      page.setTextSize(9);
      w.gPrinting = 1;
      // Its destructor clears gPrinting even when painting throws.
      struct Reset {
        MainWindow& w;
        ~Reset() { w.gPrinting = 0; }
      } reset{w};
      paintCalculator(w, page);
    });
    if (outcome == PrintOutcome::Failed) failure = kPrinterNotReady;
  } catch (const std::exception&) {
    failure = kPageNotDrawn;
  }
  if (failure == nullptr) return;
  w = before;
  w.host->showMessage(failure);
}
