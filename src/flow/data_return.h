#pragma once
// The Data button's way back from a results screen to data entry, shared by
// every calculator whose results screen has one.

#include "window/array1.h"

struct MainWindow;

// Back to data entry with every value kept: radio buttons firstRadio..lastRadio
// shown again (none when first > last), the table scroll bar and the Data
// button hidden, the field back on the box it last stood on with that box's
// text (one blank for an empty box), then doAgain (the entry screen, live
// boxes, caption "Okay", the field shown and focused, a full repaint).
void returnToEntry(MainWindow& w, Int64 firstRadio, Int64 lastRadio);
