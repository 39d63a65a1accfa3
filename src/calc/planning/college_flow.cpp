/*
 * Sets up the College Planner's entry screen and runs its main button. setUpCollege lays out the
 * introductory text and a column of boxes, and declares boxes 2, 4 and 5 as signed. collegePress
 * hands twoScreenPress two things: a compute step that plans from the boxes and keeps the result
 * in CollegeState's plan, and the heading of the results screen.
 */
#include "calc/planning/college_screens.h"

#include "calc/planning/college_results.h"
#include "calc/planning/planning_shared_screens.h"
#include "input/boxes.h"
#include "input/setup.h"
#include "window/main_window.h"

void setUpCollege(MainWindow& w) {
  setUpBoxColumn(w,
                 {"This program calculates how much you need to save each month to pay for four years of",
                  "college, based on assumptions about the cost of college and the rate of return on your assets."},
                 20, 5);
  // Cost, its growth, years, amount saved (of any sign), return.
  declareBoxes(w, BoxNumbers::Signed, {2, 4, 5});
}

void collegePress(MainWindow& w) {
  const HeadingBlock heading{.fragments = {"Here is how much you need to save each month to pay for four years of",
                                           "college if you begin saving a month from now and keep",
                                           "saving until the beginning of the fourth year of college."},
                             .left = 20,
                             .rightInset = 20,
                             .lineHeight = 20,
                             .paraLeft = 40};
  // Each time compute runs it rereads the boxes through collegeEntries on the window it is given,
  // so the kept plan matches the entries at that press.
  auto compute = [](MainWindow& m) {
    return computeAndKeep(m, [&m] { return planCollege(collegeEntries(m)); }, &CollegeState::plan);
  };
  twoScreenPress(w, {.compute = compute, .heading = heading});
}
