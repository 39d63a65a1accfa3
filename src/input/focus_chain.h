#pragma once
// The keyboard's way through a screen: Tab and Shift+Tab walk the input boxes
// in reading order, then the places that take a click (a chart to pick), the
// table's scroll bar, each set of radio buttons as one stop, the extra
// buttons from left to right and the main button, and wrap round; the arrow
// keys move the choice within a set of radio buttons; Space acts on the
// control or place that has the focus as a click on it does.

#include <optional>
#include <vector>

#include "core/int64.h"

struct MainWindow;

// One stop of the Tab chain.
struct TabStop {
  enum Kind { Box, Field, PickZone, ScrollBar, RadioSet, Extra, MainButton } kind = Box;
  // The box; the pick zone (0-based); the lowest radio button of the set;
  // the extra button.
  Int64 index = 0;
  friend bool operator==(const TabStop&, const TabStop&) = default;
};

// The stops of the current screen in Tab order. The boxes come in while the
// field stands on one of them (shown or put away by Tab); a field shown on
// no box (a lone entry on a results screen) is one stop. Only shown, enabled
// controls take part.
std::vector<TabStop> tabChain(const MainWindow& w);

// The stop that has the keyboard focus, if any: the field's box (or the
// lone field) while the field holds the focus, else the control of
// keyFocus while it is shown and enabled.
std::optional<TabStop> focusedStop(const MainWindow& w);

// Tab (forward) or Shift+Tab: the focus moves to the next (previous) stop.
// Between boxes the field moves as a click moves it; leaving the last box for
// a control commits the field into its box and puts it away (parkField);
// entering a box from a control brings the field onto it, shown, focused, its
// text selected. A text its box does not take keeps the field and the focus
// where they are. A set of radio buttons takes the focus on its selected
// button, or its first where none is. Without a focus the first (last) stop
// takes it. A lone box keeps the focus and has its text selected again.
void tabFocus(MainWindow& w, bool forward);

// An arrow key on radio button i: the next (forward) or previous button of
// its set, wrapping round, is selected as a click selects it, and takes the
// focus.
void arrowInRadioSet(MainWindow& w, Int64 i, bool forward);

// Space on radio button i: selected as a click selects it; the focus stays on
// the button.
void selectRadioByKey(MainWindow& w, Int64 i);

// Space on pick zone k (0-based) of the current screen: a click in its
// middle; the focus stays on it while it is still offered.
void pickZoneByKey(MainWindow& w, Int64 k);
