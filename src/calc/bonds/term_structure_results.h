#pragma once
// The Term Structure compute step: the forward rate implied by two
// zero-coupon bonds, each given by its years to maturity and its annual
// interest rate in percent (compounded once a year).
//
// Boxes 1..4 (T1, r1, T2, r2) go to gMean(1..4) before the checks; on
// success gMean(5) = |T2 - T1|, gMean(6) = min(T1, T2) and gMean(7) = the
// implied forward rate in percent. A refusal sets gCheck and gWarning.

#include <optional>

struct MainWindow;

void TermStructureResults(MainWindow& w);

// The annual forward rate, in percent, between maturities t1 and t2 (t1 !=
// t2, rates above -100): the rate at which the shorter bond, reinvested until
// the longer maturity, grows as much as the longer bond. Computed through
// logarithms; std::nullopt when the result is beyond the double range.
std::optional<double> impliedForwardRate(double t1, double r1, double t2, double r2);
