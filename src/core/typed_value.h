#pragma once
// The decimal a number box holds, at more than double precision.

// The value a user typed for x: the shortest decimal that reads back as the
// double x (what was typed, for any entry of up to 15 significant digits
// within the doubles' normal range; below 2.2e-308 doubles keep fewer
// digits, and 4.941e-324 gives 5e-324),
// as the nearest long double. 2.43, held as 2.4300000000000001598..., gives
// 2.43 to 19 digits. Powers and long sums of a rate need these digits: a
// power (1 + r)^n carries the rate's relative error times n. Infinities and
// NaN are given back as they are.
long double typedValue(double x);
