#pragma once
// The College Planner's two screens: the entry screen with its five boxes,
// and the results screen with the inputs, the cost of the first college year
// and the two monthly saving plans.

#include "core/int64.h"

class DrawContext;
struct MainWindow;

inline constexpr Int64 kCollegeCode = 6;

void setUpCollege(MainWindow& w);
void collegePress(MainWindow& w);
void paintCollege(MainWindow& w, DrawContext& g);
