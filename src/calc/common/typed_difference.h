#pragma once
// The difference of two typed decimals, free of the cancellation that
// subtracting their nearest binary values suffers.

// a - b for the decimals typed for a and b (the shortest decimals that read
// back as the doubles, as typedValue takes them), at long double precision.
// Where their leading digits stand at most one decimal place apart their
// digits are subtracted as whole numbers, so that 9999.999 - 9999.998 is 0.001 to
// the last digit of a long double (the long double values of the two are
// each off by up to 4e-16, which is 4e-13 of their difference), and
// r - (-100) is 100 + r as exactly for r = -99.99999. Further apart,
// nothing cancels and the long double values are subtracted. Infinities and
// NaN give what subtracting them gives.
long double typedDifference(double a, double b);
