#pragma once
// Sums of amounts each carried by a power of one growth factor: a cash flow
// valued at any date. A power or a term may lie beyond the range of doubles
// while the sum does not (a tiny amount over many years, two huge terms that
// cancel); the sum is still found, and only a sum that is itself beyond the
// range is infinite.

#include <optional>
#include <span>

#include <gmpxx.h>

// Typed amounts due at typed dates (years from now), valued at a typed
// effective annual rate (percent, above -100): with the growth factor
// F = 1 + rate/100, the value at a date w is
//   sum over i of amount_i F^(w - years_i),
// each amount carried straight to w. Everything is taken from the typed
// decimals. Amounts whose dates lie a whole number of years apart are summed
// exactly, with exact powers of F, so that amounts that cancel (at one date,
// or 11 today and -12.1 in a year at 10%) leave nothing, however far from w
// they lie; each difference of dates is exact before it multiplies ln F.
// The sums are carried to one reference date, that of the largest, and
// added there in long double with compensated (Neumaier) summation; the
// value at any date is that sum times one power. A power beyond the range of
// numbers makes only a value that is itself beyond it infinite.
struct DatedAmount {
  double amount = 0;
  double years = 0;
};

class DatedValue {
 public:
  DatedValue(std::span<const DatedAmount> amounts, double ratePercent);

  // The value at `years` from now, in long double: infinite with its sign
  // where it lies beyond the long double range, 0 where nothing is left.
  long double at(double years) const;

 private:
  long double logGrowth_ = 0;  // ln F
  double reference_ = 0;       // the date the amounts are carried to
  long double sum_ = 0;        // their value there
};

// The whole number of years from the typed date `first` to `date` where it
// is whole, not negative and at most `limit`.
std::optional<long> wholeYearsFrom(const mpq_class& first, const mpq_class& date, long limit);
