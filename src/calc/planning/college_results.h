#pragma once
// The College Planner computation. Boxes: 1 current cost of one year of
// college, 2 annual growth of that cost in percent, 3 years until college
// begins (any positive number), 4 amount already saved (any number), 5
// after-tax annual return in percent.

#include "flow/outcome.h"

struct MainWindow;

struct CollegeEntries {
  double cost = 0;            // box 1
  double growthPercent = 0;   // box 2
  double years = 0;           // box 3
  double saved = 0;           // box 4
  double returnPercent = 0;   // box 5
};

// The entries as the boxes hold them.
CollegeEntries collegeEntries(const MainWindow& w);

struct CollegePlan {
  CollegeEntries entries;
  double firstYearCost = 0;  // due `years` from now
  double levelSaving = 0;    // every month, from one month from now
  double firstGrowing = 0;   // first of the savings growing with the cost
};

// Checks boxes 1, 2, 3, 5 and 4 in this order and refuses the first that
// fails. Otherwise the cost of the first college year and the two monthly
// saving plans; a horizon so long that any of them is beyond the numbers
// shown is refused on box 3. Writes no box.
Outcome<CollegePlan> planCollege(const CollegeEntries& e);
