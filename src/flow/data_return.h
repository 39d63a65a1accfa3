#pragma once
// The Data button's way back from a results screen to data entry, shared by
// every calculator whose results screen has one.

#include "core/int64.h"
#include "window/main_window.h"

// Back to data entry with every value kept: radio buttons firstRadio..lastRadio
// shown again (none when first > last), the table scroll bar and the Data
// button hidden, then doAgain (the entry screen, live boxes, caption "Okay",
// the field shown and focused where it stands, with the text it has,
// selected, so typing replaces it and an unchanged second press commits what
// the first one did).
void returnToEntry(MainWindow& w, Int64 firstRadio, Int64 lastRadio);

// The same for a results screen that used the field for an entry of its own,
// whose refusal is forgotten (gCheck = -1): before doAgain the field goes back
// on the box it last stood on with that box's text (its value in the box
// format, which commits that exact value while unchanged; one blank for an
// empty box).
void returnToEntryOnBox(MainWindow& w, Int64 firstRadio, Int64 lastRadio);

// The Data button of a calculator: ColorButton 0 on its results screens
// firstScreen..lastScreen runs returnToEntry, radio buttons 0..radios - 1
// shown again; any other button or screen does nothing.
template <Int64 firstScreen, Int64 lastScreen, Int64 radios = 0>
void dataButton(MainWindow& w, Int64 index) {
  if (index == 0 && w.gWindow >= firstScreen && w.gWindow <= lastScreen) returnToEntry(w, 0, radios - 1);
}
