#pragma once
// The per-period rate of an effective annual rate.

// The rate per period, as a fraction, equivalent to an effective annual rate
// of `rate` percent with m periods a year: (1 + 0.01 rate)^(1/m) - 1. Checks
// nothing: callers refuse rates of -100% or less before they call it.
double rateFixer(double rate, double m);
