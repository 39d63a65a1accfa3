#pragma once
// The multi-stage dividend-discount model: the value of a share whose
// dividend grows at a constant rate within each of four finite stages and at
// a final rate forever after, and the time-weighted sum behind its duration
// and the slope of the value.
//
// Every sum over the periods of a stage is taken in closed form (geometric and
// arithmetic-geometric series), so a stage of 99,999,999 periods costs no more
// than one of 5. The stage terms are combined on a logarithmic scale: a value
// too large for a double comes out as +infinity, never as a NaN.

#include "window/array1.h"

// Sum over t = 1..n of q^t with q = (1 + a)/(1 + r); 0 when n <= 0. a and r
// are per-period rates above -1.
double stockSum(double a, double r, Int64 n);

// Sum over t = 1..n of (t + k) q^t with the same q; 0 when n <= 0. k >= 0 is
// the number of periods before the stage begins.
double derivativeSum(double a, double r, Int64 k, Int64 n);

// The dividend stream: the next dividend, paid one period from now, then
// growth stage j = 1..4 of length(j) periods at rate(j) a period, then the
// final rate forever. A stage of length 0 or less holds no period.
struct DividendStages {
  double dividend = 0;
  Array1<Int64, 4> length;
  Array1<double, 4> rate;
  double finalRate = 0;
};

// The rate of the first stage with periods (the final rate when none has):
// the first dividend is the typed one whichever stage holds period 1.
double baseGrowth(const DividendStages& s);

struct StageValue {
  double value = 0;     // present value of every dividend
  double weighted = 0;  // sum of each dividend's present value times its period
};

// Both sums at the per-period discount rate r, which must lie above the final
// rate. Either can be +infinity where it exceeds the range of doubles.
StageValue stageValue(const DividendStages& s, double r);
