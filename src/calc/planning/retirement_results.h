#pragma once
// The Retirement Planner's computation: checks its ten entries in box order
// and either refuses the first box to correct or projects income, spending
// and end-of-year wealth for every age from the current age to the age at
// death, with the dollar axis of their chart.
//
// Boxes: 1 current wealth, 2 annual after-tax income, 3 annual spending,
// 4 income growth (% a year), 5 spending growth before retirement, 6 spending
// growth after retirement, 7 current age, 8 retirement age, 9 age at death,
// 10 annual return on investments (%, effective; compounded monthly). Nothing
// is written into a box.

#include <array>

#include "core/int64.h"
#include "flow/outcome.h"
#include "window/calculator_state.h"

struct MainWindow;

// Ages at death below 300 keep a projection within this many years.
inline constexpr Int64 kRetirementYears = 300;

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

struct RetirementEntries {
  double wealth = 0;         // box 1
  double income = 0;         // box 2
  double spending = 0;       // box 3
  double incomeGrowth = 0;   // box 4, percent a year
  double growthBefore = 0;   // box 5, spending growth before retirement
  double growthAfter = 0;    // box 6, spending growth after retirement
  double age = 0;            // box 7
  double retirementAge = 0;  // box 8
  double deathAge = 0;       // box 9
  double rateOfReturn = 0;   // box 10, percent a year
};

// The entries as the boxes hold them.
RetirementEntries retirementEntries(const MainWindow& w);

// One year of the projection: the age, that year's income and spending, and
// the wealth at its end.
struct RetirementYear {
  double age = 0;
  double income = 0;
  double spending = 0;
  double wealth = 0;
};

struct RetirementProjection {
  std::array<RetirementYear, kRetirementYears> years{};
  Int64 count = 0;       // years projected, 1 to kRetirementYears
  DollarAxis dollars;    // from the extremes of the amounts in cents, the current wealth included

  // Year k, 1 to count: the current age first, the age at death last.
  const RetirementYear& year(Int64 k) const { return years.at(static_cast<std::size_t>(k - 1)); }
};

Outcome<RetirementProjection> projectRetirement(const RetirementEntries& e);

// What the table and the chart show: the last accepted projection.
struct RetirementState : CalculatorState {
  RetirementProjection projection;
};
