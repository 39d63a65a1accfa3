#pragma once
// Sums of amounts each carried by a power of one growth factor, such as a
// cash flow valued at another date: sum of amount_i * base^exponent_i. A
// power or a term may lie beyond the range of doubles while the sum does not
// (a tiny amount over many years, two huge terms that cancel); the sum is
// still found, and only a sum that is itself beyond the range is infinite.

#include <span>

struct PoweredAmount {
  double amount = 0;
  double exponent = 0;
};

// sum of amount * base^exponent over `terms`, base > 0, all values finite
// or the exponents infinite. Where every power and every term is a normal
// number, the terms are the platform's amount * Pow(base, exponent), added
// in order. A power that is not (beyond the range, or too small to hold its
// digits) takes the term from logarithms instead. Where a term is beyond the
// range, amounts of equal exponent are added first (so that amounts that
// cancel leave nothing, however large their power) and the terms are summed
// relative to the largest. Infinity, with its sign, where the sum is beyond
// the range.
double poweredSum(double base, std::span<const PoweredAmount> terms);

// sign * e^logMagnitude: infinity beyond the range, 0 below it.
double fromLog(double sign, double logMagnitude);
