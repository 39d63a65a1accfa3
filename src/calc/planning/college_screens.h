#pragma once
// The College Planner's two screens: the entry screen with its five boxes,
// and the results screen with the inputs, the cost of the first college year
// and the two monthly saving plans.

#include "calc/planning/college_results.h"
#include "core/int64.h"
#include "window/calculator_state.h"
#include "window/screen_table.h"

class DrawContext;
struct MainWindow;

inline constexpr Int64 kCollegeCode = 6;
// The help texts of its screens, for its registration (college_help.cpp).
std::vector<ScreenHelp> collegeHelp();

// What the screens keep: the last accepted plan.
struct CollegeState : CalculatorState {
  CollegePlan plan;
};

void setUpCollege(MainWindow& w);
void collegePress(MainWindow& w);
void paintCollege(const MainWindow& w, DrawContext& g);
