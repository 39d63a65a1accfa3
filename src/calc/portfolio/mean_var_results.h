#pragma once
// The two compute steps of Mean-Variance Analysis: the first page's asset
// count, which lays out the data grid (asset_count.cpp), and the data grid's
// checks, efficient frontier, portfolio to combine with the safe asset,
// table rows and charts.

struct MainWindow;

// Reads the count field as a leading number (a text without one counts as 0)
// and writes the value read back into it. A refused count sets gCheck = 0
// and gWarning and changes nothing else. An accepted one (2 to 8) sets gN,
// gCheck = -1 and builds the empty grid for the window's width: gWidth,
// gHeight, gXpixel, gNumBoxes, the box positions, the box area and, with a
// safe asset, the safe-return box below the rows; the field goes onto box 1
// (at most 7 characters, empty, focused).
void meanVarResults(MainWindow& w);

// Reads and checks the grid (gCheck = -1 or the first bad box with
// gWarning). Accepted data replace gNum, gType, gResults, the charts and the
// capital-market line's portfolio; refused data leave them as they were.
void meanVarCalculation(MainWindow& w);
