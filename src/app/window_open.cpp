/*
 * Prepares a new window. It fits the window to the screen and centres it, picks the first
 * installed font from a short list, lays out the About and duration-note text, puts About up, and
 * then advances the random sequence by a clock-chosen number of draws.
 */
#include "app/window_events.h"

#include <algorithm>
#include <cctype>

#include "calc/common/duration_note.h"
#include "help/about.h"
#include "core/numeric.h"
#include "window/host.h"
#include "window/main_window.h"

namespace {

std::string lower(std::string s) {
  // The cast to unsigned char keeps std::tolower defined for bytes above 127.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

void fitAndCentre(MainWindow& w) {
  Host& host = *w.host;
  WindowFrame& win = w.controls.window;
  const Int64 screenW = host.screenWidth();
  const Int64 screenH = host.screenHeight();
  // Shrinks only a window wider than the screen plus 40. With a screen of 800 and a window of 900,
  // the width becomes 760, with a floor of 200. A window of 830 is kept.
  if (screenW < win.width - 40) win.width = std::max<Int64>(screenW - 40, 200);
  if (screenH < win.height - 40) {
    win.height = std::max<Int64>(screenH - 40, 100);
    // The Okay button moves with the new bottom edge.
    w.controls.okayButton.top = win.height - 30;
  }
  // A window still larger than the screen gets a negative offset.
  win.top = floorToInt64(static_cast<double>(screenH - win.height) / 2.0);
  win.left = floorToInt64(static_cast<double>(screenW - win.width) / 2.0);
}

}  // namespace

bool fontAvailable(MainWindow& w, const std::string& name) {
  const std::string wanted = lower(name);
  for (const std::string& font : w.host->installedFonts()) {
    const std::string installed = lower(font);
    // A metric-compatible twin draws Arial's text with Arial's widths.
    const bool twin = wanted == "arial" && (installed == "liberation sans" || installed == "arimo");
    if (installed == wanted || twin) return true;
  }
  return false;
}

void Event_Open(MainWindow& w) {
  fitAndCentre(w);

  // Each candidate is stored before it is tested. When none is installed, gFont ends as "geneva",
  // which the next line then replaces.
  for (const char* candidate : {"arial", "MS Sans Serif", "geneva"}) {
    w.gFont = candidate;
    if (fontAvailable(w, candidate)) break;
  }
  if (!fontAvailable(w, w.gFont)) w.gFont = "Courier New";

  for (Int64 k = 1; k <= 3; ++k) w.graphModule.gGraphTextHeight(k) = 9;

  w.gPrevProgram = 0;
  w.gProgram = kAboutCode;
  w.gPrinting = 0;

  layoutAbout(w);
  layoutDurationNote(w);

  // Advance the random sequence by 1 to 1000 draws, chosen by the clock.
  Int64 s = w.host->nowSeconds();
  // C++ % keeps the sign of the dividend, so the added 1000 maps negative seconds into 0..999. For
  // example, s = -3 gives 997, which is 998 draws.
  Int64 draws = ((s % 1000) + 1000) % 1000 + 1;
  for (Int64 i = 0; i < draws; ++i) (void)w.host->rnd();
}
