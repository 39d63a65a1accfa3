#pragma once
// The Implicit Return compute step: every rate of return at which the
// present value of the grid's dated amounts equals the price, and the chart
// of the present-value profile.
//
// Boxes (N = gN = 4 gM): 1..N the dates in years from now, N + 1..2N the
// amounts, gNumBoxes the price. gPV takes the price on every call. On success
// gK holds the number of distinct rates, gAlph(1..min(gK, 10)) the rates in
// percent in the order found, gNum the profile's points, and chart 1 the
// profile; a refusal (no nonzero amount) sets gCheck and gWarning and leaves
// them.

struct MainWindow;

void IRRResults(MainWindow& w);
