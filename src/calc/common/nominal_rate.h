#pragma once
// The rate per period of a nominal annual rate.

// A nominal annual rate of `percent` percent compounded m times a year, per
// period: the rate y = percent / (100 m) and the log of its growth factor,
// ln(1 + y), both from the typed rate's decimal at long double precision.
// The log comes from log1p(y) while 1 + y is 1/2 or more; closer to -100%
// from 1 + y = (percent + 100 m) / (100 m) with the sum of the typed
// decimals formed free of cancellation, so that -99.99999% a year keeps its
// digits in (1 + y)^n = e^(n ln(1 + y)). Checks nothing: callers refuse
// rates of -100% or less before they call it.
struct PeriodRate {
  long double rate = 0;
  long double logGrowth = 0;
};

PeriodRate nominalPeriodRate(double percent, double m);
