#pragma once
// The College Planner compute step. Boxes: 1 current cost of one year of
// college (gWealth), 2 annual growth of that cost in percent (gRR), 3 years
// until college begins (gMean(1), any positive number), 4 amount already
// saved (gPV, unchecked), 5 after-tax annual return in percent (gR).

struct MainWindow;

// Reads the five boxes, sets gCheck = -1 and checks boxes 1, 2, 3 and 5 in
// this order; the first failure sets gCheck and gWarning. Otherwise stores
// the cost of the first college year (gDuration), the level monthly saving
// (gFV) and the first saving of the plan growing with the cost (gX); a
// horizon so long that any of them is beyond the numbers shown is refused on
// box 3. Writes no box.
void collegeResults(MainWindow& w);
