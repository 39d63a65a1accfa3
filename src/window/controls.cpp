/*
 * Lays out the window design: the frame and every control are first reset to fresh defaults, which
 * leaves each hidden and enabled, then each gets its fixed place and size through place, and the
 * push buttons get their captions.
 */
#include "window/controls.h"

namespace {

// Puts a control at (left, top), `width` by `height`.
void place(Control& c, Int64 left, Int64 top, Int64 width, Int64 height) {
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
}

}  // namespace

void Controls::createControls() {
  window = WindowFrame{};
  window.title = "Torva's Financial Package";

  okayButton = Control{.caption = "Okay"};
  place(okayButton, 570, 450, 60, 20);
  resultsScrollBar = ScrollBar{};
  place(resultsScrollBar, 624, 0, 16, 260);
  editBox = TextField{};
  place(editBox, 5, 270, 60, 15);

  // The nine radio buttons share one row at top 9, each 15 pixels square, at uneven lefts.
  const Int64 radioLefts[9] = {310, 331, 350, 372, 393, 414, 435, 455, 474};
  for (int i = 0; i < 9; ++i) {
    choiceButton[i] = Control{};
    place(choiceButton[i], radioLefts[i], 9, 15, 15);
  }

  const Int64 colorLefts[4] = {65, 150, 230, 310};
  const char* colorCaptions[4] = {"Yellow", "Green", "Blue", "Red"};
  for (int i = 0; i < 4; ++i) {
    colorButton[i] = Control{.caption = colorCaptions[i]};
    place(colorButton[i], colorLefts[i], 450, 60, 20);
  }
  editBoxFocused = false;
}
