#pragma once
// The numeric rules the calculators share, each named once with its reason.
// A calculator's own stop rule (its tolerance on a value) stays with the
// calculator: it is part of its model.

#include <cmath>

// The highest rate a search brackets, a period or a year: far above any
// that prices a share or a flow the boxes can describe, and far below the
// double range, so that 2 r + 1 and r times a count stay finite.
inline constexpr double kHighestSearchedRate = 1e300;

// Steps of a root search unless its calculator sets its own: Newton's
// method settles in a handful, so a run this long is one that does not.
inline constexpr int kDefaultRootSteps = 400;

// Halvings that close any bracket of doubles on two neighbours: the 2,098
// binary orders of magnitude the doubles span, and a few more.
inline constexpr int kDoubleBisections = 2200;

// Halvings of ln(1 + r) or of the log of a long double gap down to its last
// digit: at most 15 binary orders of the exponent and 64 of the digits.
inline constexpr int kLogBisections = 100;

// The bits of the first interval of an exact sign decision,
// kFirstExactBits, are the intervals' own (core/mpfi_var.h).

// ln(10^30): a compounding factor (1 + i)^n beyond 10^30 or below 10^-30 is
// out of range for every rate the screens accept.
inline const double kCompoundingLogLimit = std::log(std::pow(10.0, 30));

// Where a power series stops: a term this small beside the sum no longer
// moves a long double's last digit.
inline constexpr long double kSeriesPrecision = 1e-22L;

// Which way ln q goes where its excess q - 1 is -1/2 exactly.
enum class AtHalf { ByLog1p, ByQuotient };

// ln q of a positive ratio q from its excess q - 1: log1p of the excess
// while q is 1/2 or more, where the few roundings in the excess move its log
// by no more than they move the excess itself; below, where they would grow
// by 1/q, `logOfQuotient()`, the caller's own log of q formed without them.
template <typename LogOfQuotient>
long double logFromExcess(long double excess, AtHalf atHalf, const LogOfQuotient& logOfQuotient) {
  const bool fromExcess = atHalf == AtHalf::ByLog1p ? excess >= -0.5L : excess > -0.5L;
  return fromExcess ? std::log1p(excess) : static_cast<long double>(logOfQuotient());
}
