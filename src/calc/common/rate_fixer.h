#pragma once
// The logarithms that powers of growth factors are formed from: an
// effective annual rate's factor, and the ratio of two such factors. For m
// periods a year the period's factor is the m-th root, ln(1 + rate/100) / m,
// so powers of it, (1 + r)^n = e^(n ln(1 + r)), are formed without ever
// rounding 1 + r.

// ln(1 + rate/100) for the typed decimal of `rate` percent, rate > -100, at
// long double precision. Near -100% the factor 1 + rate/100 is formed
// exactly from the decimal before its log is taken: -99.9999% is the factor
// 0.000001 to every digit, not the few the binary rate leaves it.
long double annualLogFactor(double rate);

// ln((1 + a/100) / (1 + b/100)) for two typed rates above -100%: exactly 0
// when they are equal, and accurate to its last digits however close they
// come, the difference a - b being taken from their decimals.
long double logRatioOfRates(double a, double b);
