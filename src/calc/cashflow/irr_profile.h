#pragma once
// The present-value profile of a cash flow: its present value at every whole
// percent of required return over a range that holds the rates found, drawn
// as a line on chart 1 with the price across it.

#include "core/int64.h"
#include "render/chart_frame.h"

struct ImplicitReturn;

// Fills chart 1 of `charts`, in `box`, from the rates found and the price,
// and gives the number of its points: X from the multiple of 10 at or below
// the lowest rate shown (0 at most) to the multiple of 10 at or above the
// highest (30 at least; 0 to 50 without a rate), one point per percent below
// the X end; Y from 0 or below to the highest value, the values taken to
// cents and the price as typed, in steps of the power of ten with as many
// digits as the range rounded to a whole number.
Int64 chartPresentValueProfile(GraphModule& charts, const ImplicitReturn& found, const ChartBox& box);

// The profile chart's rectangle in a window of `width` by `height`: 40
// pixels in from every edge on screen; on paper 50 from the left and 100
// from the other edges.
ChartBox profileChartBox(Int64 width, Int64 height, bool printed);
