/*
 * Handles mouse-down and key-down on the window, choosing what to do by the program code on
 * screen. On About, a click either follows the home-page link or gives back the covered
 * calculator. Code 20 picks one of its two charts, and other calculators move the field within the
 * live box area. Both handlers always return false.
 */
#include <algorithm>
#include <cctype>

#include "input/boxes.h"
#include "window/host.h"
#include "window/main_window.h"
#include "window/snapshot.h"
#include "window/window_events.h"

namespace {
bool captionIsOkay(const std::string& caption) {
  std::string c = caption;
  std::transform(c.begin(), c.end(), c.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return c == "okay";
}

bool inChart(const MainWindow& w, Int64 k, Int64 x, Int64 y) {
  const GraphModule& gm = w.graphModule;
  return gm.gGraphLeft(k) < x && x < gm.gGraphRight(k) && gm.gGraphTop(k) < y && y < gm.gGraphBottom(k);
}
}  // namespace

bool Event_MouseDown(MainWindow& w, Int64 x, Int64 y) {
  // Clicks at or beyond the window's width or height do nothing; for example, x = 640 in a
  // 640-wide window.
  if (x >= w.width() || y >= w.height()) return false;
  if (w.gProgram == kAboutCode) {
    // The link zone lies on the line of the home-page address.
    bool onLink = w.gURLleft < x && x < w.gURLright - 5 && w.gURLbottom - 12 < y && y < w.gURLbottom + 3;
    if (onLink) {
      w.host->openHomePage();
    } else if (w.gPrevProgram > 2) {
      restoreWindow(w);
    }
  } else if (w.gProgram == 20) {
    // Charts can be picked only while the main button reads okay, in any letter case.
    if (!captionIsOkay(w.controls.okayButton.caption)) return false;
    for (Int64 k = 1; k <= 2; ++k) {
      // The bounds are strict, so a click on a chart's edge picks nothing.
      if (inChart(w, k, x, y)) {
        w.gChoice = k;
        w.host->refresh();
        if (w.gM > 0) w.controls.okayButton.visible = true;
      }
    }
  } else if (w.gProgram > kHelpCode) {
    if (w.gBoxShow == 1 && w.gMinX < x && x < w.gMaxX && w.gMinY < y && y < w.gMaxY) EditBoxes(w, x, y);
  }
  return false;
}

bool Event_KeyDown(MainWindow& w, const std::string& /*key*/) {
  if (w.gProgram == kAboutCode && w.gPrevProgram > 2) restoreWindow(w);
  return false;
}
