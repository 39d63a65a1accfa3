#pragma once
// The multi-stage dividend-discount model: the value of a share whose
// dividend grows at a constant rate within each of four finite stages and at
// a final rate forever after, and the time-weighted sum behind its duration
// and the slope of the value.
//
// Every sum over the periods of a stage is taken in closed form (geometric and
// arithmetic-geometric series), so a stage of 99,999,999 periods costs no more
// than one of 5. The stage terms are combined on a logarithmic scale in long
// double: a value too large for a double comes out above the double range,
// never as a NaN.

#include "core/int64.h"
#include "core/rational_rounding.h"
#include "window/array1.h"

// The dividend stream: the next dividend, paid one period from now, then
// growth stage j = 1..4 of length(j) periods at growthPercent(j) a year,
// then the final rate forever. With n dividends a year an annual percentage
// p is p / (100 n) a period, never compounded. A stage of length 0 or less
// holds no period.
struct DividendStages {
  double dividend = 0;
  Int64 perYear = 1;
  Array1<Int64, 4> length;
  Array1<double, 4> growthPercent;
  double finalPercent = 0;
};

// The discount rate r a period as the annual percentage 100 n r, exactly:
// for a rate of the search, whose doubles times 100 n (at most 1,200 a year)
// keep every digit in a long double.
long double annualPercent(const DividendStages& s, double rate);

struct StageValue {
  long double value = 0;     // present value of every dividend
  long double weighted = 0;  // sum of each dividend's present value times its period
};

// Both sums of one dividend stream at many discount rates R (percent a
// year): what depends on the stream alone is taken from its typed decimals
// once. At or below the final rate the sums are infinite; above the long
// double range they are infinite too, never NaN.
class StageSums {
 public:
  explicit StageSums(const DividendStages& s);

  // At a typed required return: each difference of typed rates (a growth
  // rate next to the return) exact before it is rounded.
  StageValue atTyped(double returnPercent) const;
  // At a rate of the search, R = annualPercent(s, r): each typed rate less
  // R to its last digit and 2^-128 of the rate (nearestWithRest). The sums
  // read q_j through n_j ln q_j, n_j below 10^8, which leaves that far below
  // the digits shown.
  StageValue at(long double returnPercent) const;
  // At R = F + excess, for an excess (percent a year, above 0) that R itself
  // could not carry next to F: a root nearer the final rate than the
  // neighbouring doubles.
  StageValue aboveFinal(long double excess) const;
  // R - F for a rate of the search, to its last digit.
  long double excess(long double returnPercent) const { return -differenceFrom(final_, returnPercent); }

 private:
  // What the sums need of R: 100 n + R, R less the final rate, and each
  // stage's growth rate less R.
  struct ReturnGaps {
    long double onePlusReturn = 0;
    long double aboveFinal = 0;
    Array1<long double, 4> growthLess;
  };
  StageValue sums(const ReturnGaps& g) const;

  DividendStages stages_;
  Array1<NearestWithRest, 4> growth_;        // G_j
  Array1<long double, 4> onePlusGrowth_;     // 100 n + G_j
  NearestWithRest final_;                    // F
  long double onePlusFinal_ = 0;             // 100 n + F
  long double logScale_ = 0;                 // ln(X / (1 + b)), X the first dividend, b its growth
};
