#pragma once
// The per-period rate of an effective annual rate, and the logarithms that
// powers of growth factors are formed from.

// ln(1 + rate/100) for the typed decimal of `rate` percent, rate > -100, at
// long double precision. Near -100% the factor 1 + rate/100 is formed
// exactly from the decimal before its log is taken: -99.9999% is the factor
// 0.000001 to every digit, not the few the binary rate leaves it.
long double annualLogFactor(double rate);

// ln((1 + a/100) / (1 + b/100)) for two typed rates above -100%: exactly 0
// when they are equal, and accurate to its last digits however close they
// come, the difference a - b being taken from their decimals.
long double logRatioOfRates(double a, double b);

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
