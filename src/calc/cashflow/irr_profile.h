#pragma once
// The present-value profile of a cash flow: its present value at every whole
// percent of required return over a range that holds the rates found, drawn
// as a line on chart 1 with the price across it.

struct FlowList;
struct MainWindow;

// The profile's points show values up to this magnitude, at least the
// largest price the field can hold, so that the Y axis labels fit beside the
// axis. A point beyond it, or without a finite value, is stored as no number:
// it stays out of the Y range and the chart leaves it out.
inline constexpr double kProfileValueCap = 1.0e10;

// Fills chart 1 and gNum from the rates stored in gK and gAlph and the price:
// X from the multiple of 10 at or below the lowest rate (0 at most) to the
// multiple of 10 at or above the highest (30 at least; 0 to 50 without a
// rate), one point per percent below the X end; Y from 0 or below to the
// highest value, in steps of the power of ten the range calls for.
void chartPresentValueProfile(MainWindow& w, const FlowList& flows, double price);
