#pragma once
// The first page's asset count and the data grid it lays out.

struct MainWindow;

// Reads the count field as a leading number (a text without one counts as 0)
// and writes the value read back into it. A refused count sets gCheck = 0
// and gWarning and changes nothing else. An accepted one (2 to 8) sets gN,
// gCheck = -1 and builds the empty grid for the window's width: gWidth,
// gHeight, gXpixel, gNumBoxes, the box positions, the box area and, with a
// safe asset, the safe-return box below the rows; the field goes onto box 1
// (at most 7 characters, empty, focused).
void meanVarResults(MainWindow& w);
