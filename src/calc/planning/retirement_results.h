#pragma once
// The Retirement Planner's compute step: reads the ten input boxes, checks
// them in order, projects income, spending and end-of-year wealth for every
// age from the current age to the age at death, and sets chart 1 up for them.
//
// Boxes: 1 current wealth, 2 annual after-tax income, 3 annual spending,
// 4 income growth (% a year), 5 spending growth before retirement, 6 spending
// growth after retirement, 7 current age, 8 retirement age, 9 age at death,
// 10 annual return on investments (%, effective; compounded monthly).
//
// The projection lives only in chart 1's point arrays: year k (1..gN) has its
// age as x of points k, k + 300 and k + 600, its income as y of point k, its
// spending as y of point k + 300 and its end-of-year wealth as y of point
// k + 600. A refused entry leaves the chart, gN and gLastObs as they were.

#include "core/int64.h"

struct MainWindow;

void retirementResults(MainWindow& w);

// Every projection whose amounts are numbers is shown, in exponent form past
// 10^12; amounts beyond the range of numbers (or a dollar axis whose span is)
// refuse it with this message.
inline constexpr const char* kProjectionTooLarge = "These assumptions make the projected amounts too large to compute.";

// The bottom and the start step of the dollar axis for the extremes lo and
// hi of the projection (whole numbers after rounding out): 0 when lo >= 0,
// else the first multiple of 10^(L - 1) at or below lo counting down from 0,
// where L is the length of the longer plain whole-number text of the two
// extremes; the start step is 10^(L - 2).
struct DollarAxis {
  double bottom = 0;
  double top = 0;  // hi, raised by 1000 when it equals lo
  double startStep = 0;
};
DollarAxis dollarAxis(double lo, double hi);
