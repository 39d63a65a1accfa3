#include "window/window_events.h"

#include <algorithm>
#include <cctype>

#include "core/numeric.h"
#include "render/text_layout.h"
#include "window/host.h"
#include "window/main_window.h"

namespace {

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

struct Fragment {
  const char* text;
  Int64 justify;
};

// The About text. The fragments are composed so that, laid out at 12 pixels
// in Arial's widths (Arial or Liberation Sans), the version takes line 1, the
// description lines 3 and 4, the request to contact the author lines 6 and 7,
// and the home-page address stands alone on display line 8.
const Fragment kAboutText[12] = {
    {"Version 2.9.0", 1},
    {"\r", 0},
    {"\rThis program wlil calculate the home dividend and intrinsic value of a home", 0},
    {"for various assumptions that you want to make.", 0},
    {"\r", 0},
    {"\rFor the most recent version of this program, or to send your questions and suggestions, please contact the author at:", 0},
    {"\r", 1},
    {kHomePage, 0},
    {"\r", 0},
    {"\rThis program is provided for the personal use of its reader.", 1},
    {"It may be copied and shared freely,", 1},
    {"but it may not be sold.", 1},
};

const char* const kDurationNote[5] = {
    "(An asset's duration is a present-value weighted average of how soon the cash flow",
    "is received.  The longer the asset's duration, the more sensitive is its price to",
    "interest-rate fluctuations.  In particular, the percentage change in an asset's price",
    "resulting from a one-percentage-point change in the asset's required return",
    "is approximately equal (with opposite sign) to the asset's duration.)",
};

bool isArialTwin(const std::string& lowerName) { return lowerName == "liberation sans" || lowerName == "arimo"; }

void fitAndCentre(MainWindow& w) {
  Host& host = *w.host;
  WindowFrame& win = w.controls.window;
  const Int64 screenW = host.screenWidth();
  const Int64 screenH = host.screenHeight();
  if (screenW < win.width - 40) win.width = std::max<Int64>(screenW - 40, 200);
  if (screenH < win.height - 40) {
    win.height = std::max<Int64>(screenH - 40, 100);
    w.controls.okayButton.top = win.height - 30;
  }
  win.top = floorToInt64(static_cast<double>(screenH - win.height) / 2.0);
  win.left = floorToInt64(static_cast<double>(screenW - win.width) / 2.0);
}

}  // namespace

bool fontAvailable(MainWindow& w, const std::string& name) {
  const std::string wanted = lower(name);
  for (const std::string& font : w.host->installedFonts()) {
    const std::string installed = lower(font);
    if (installed == wanted) return true;
    // A metric-compatible twin draws Arial's text with Arial's widths.
    if (wanted == "arial" && isArialTwin(installed)) return true;
  }
  return false;
}

void Event_Open(MainWindow& w) {
  fitAndCentre(w);

  for (const char* candidate : {"arial", "MS Sans Serif", "geneva"}) {
    w.gFont = candidate;
    if (fontAvailable(w, candidate)) break;
  }
  if (!fontAvailable(w, w.gFont)) w.gFont = "Courier New";

  for (Int64 k = 1; k <= 3; ++k) w.graphModule.gGraphTextHeight(k) = 9;

  w.gPrevProgram = 0;
  w.gProgram = kAboutCode;
  w.gPrinting = 0;

  // About text: block 1, laid out into the About store.
  w.gWindow = 1;
  w.gFirst(1) = 1;
  w.gLast(1) = 12;
  for (Int64 i = 1; i <= 12; ++i) {
    w.gMsg(i) = kAboutText[i - 1].text;
    w.gLeft(i) = 100;
    w.gRight(i) = w.width() - 100;
    w.gJustify(i) = kAboutText[i - 1].justify;
  }
  textFixer(w, 80, 20, 100);

  // Duration note: block 2, laid out into its own store.
  w.gWindow = 2;
  w.gFirst(2) = w.gLast(1) + 1;
  for (Int64 j = 0; j < 5; ++j) {
    Int64 i = w.gFirst(2) + j;
    w.gMsg(i) = kDurationNote[j];
    w.gLeft(i) = 20;
    w.gRight(i) = w.width() - 30;
    w.gJustify(i) = 0;
  }
  w.gLast(2) = w.gFirst(2) + 4;
  textFixer(w, 100, 15, 20);

  // Advance the random sequence by 1 to 1000 draws, chosen by the clock.
  Int64 s = w.host->nowSeconds();
  Int64 draws = ((s % 1000) + 1000) % 1000 + 1;
  for (Int64 i = 0; i < draws; ++i) (void)w.host->rnd();
}
