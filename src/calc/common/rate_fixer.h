#pragma once
// The per-period rate of an effective annual rate.

// ln(1 + r) for the per-period rate r equivalent to an effective annual rate
// of `rate` percent with m periods a year: ln(1 + rate/100) / m, from the
// typed rate's decimal, at long double precision. Powers of the period's
// growth factor, (1 + r)^n = e^(n ln(1 + r)), are formed from it without
// ever rounding 1 + r. Checks nothing: callers refuse rates of -100% or less
// before they call it.
long double periodLogFactor(double rate, double m);

// The rate per period, as a fraction: (1 + 0.01 rate)^(1/m) - 1, formed as
// expm1(ln(1 + rate/100) / m), which keeps every digit however small the
// rate per period is. Checks nothing, as periodLogFactor.
double rateFixer(double rate, double m);
