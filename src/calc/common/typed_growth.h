#pragma once
// Logarithms of the growth factors 1 + rate/100 of typed percentages, at
// long double precision, worked out from the decimals the user typed. Sums
// of typed decimals (100 + rate, and the difference of two rates) are formed
// exactly before they are rounded, so that neither a rate near -100% (where
// 1 + rate/100 is the small difference of two nearly equal numbers) nor two
// nearly equal rates (whose ratio is close to 1) lose digits: each result
// keeps the relative precision of a few long double roundings, and a power
// e^(n x) built on it keeps its digits for every n x within the range of
// doubles.

// ln(1 + percent/100), for a percentage above -100.
long double typedGrowthLog(double percent);

// ln((1 + b/100) / (1 + a/100)), for percentages above -100: exactly 0 when
// the typed rates are equal.
long double typedGrowthLogRatio(double percentB, double percentA);

// The typed decimals a + b, rounded once to the nearest long double (to a
// few roundings where the two lie more than a thousandfold apart, so that
// nothing cancels). For finite values.
long double typedSum(double a, double b);
