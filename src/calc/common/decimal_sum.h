#pragma once
// Exact signs of sums of typed numbers.

#include <initializer_list>

// The sign (-1, 0 or 1) of the sum of the decimals the terms stand for: each
// term is the shortest decimal that reads back as its double (what was
// typed), and the sum is taken digit by digit, so 796.6247 - 796.624 - 0.0007
// is exactly 0, where the nearest binary or long double values of the three
// leave a remainder. The terms must be finite.
int signOfDecimalSum(std::initializer_list<double> terms);
