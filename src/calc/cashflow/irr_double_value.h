#pragma once
// The present value of dated amounts less a price at one rate, in doubles,
// with a bound on how far it lies from the same value of the decimals that
// were typed: the quick look of the rate search, which settles the sign of
// the value wherever the value lies beyond that bound. Elsewhere the search
// asks the exact ways (irr_evaluator.h).
//
// It is the wide value's sum (irr_wide_value.h) over the same runs of dates
// (discountedRuns, irr_typed_dates.h), in doubles, every term taken relative
// to the largest where they leave the doubles' range, so that they keep
// their sizes relative to one another; the bound is the same sum over the
// terms' sizes times a coefficient that counts the roundings of each term.

#include <limits>
#include <optional>
#include <vector>

#include "calc/cashflow/irr_search.h"
#include "calc/cashflow/irr_typed_dates.h"

struct DoubleExcess {
  // The value less the price times e^-s, s (logScale) the logarithm of the
  // largest term where the terms are scaled, and of the amounts' power of
  // two where they carry one; 0 where neither.
  double excess = 0;
  double derivative = 0;  // of the same, by the rate
  // The exact excess (of the typed decimals, at the same scale) lies within
  // this of `excess`; infinite where the doubles cannot tell.
  double bound = std::numeric_limits<double>::infinity();
  double logScale = 0;
};

class DoubleExcessAt {
 public:
  // The sums at their dates (each cut to a double) and the price.
  DoubleExcessAt(const std::vector<TypedDate>& dates, double price);

  // The value less the price at `rate` (above -100%); its derivative only
  // where asked (else 0).
  DoubleExcess at(double rate, bool withDerivative = false) const;

 private:
  // By run: its first date, and its amounts, the same times their dates,
  // their sizes, and their sizes times their steps k, as doubles.
  std::vector<double> first_;
  std::vector<std::vector<double>> amounts_, weighted_, sizes_, stepSizes_;
  bool inRange_ = true;  // every amount within the range the bound covers
  int binaryScale_ = 0;  // the amounts are kept times 2^-binaryScale_
  // Room for the runs' sizes, logarithms and factors at one rate, kept from
  // one rate to the next.
  mutable std::vector<double> size_, logSize_;
  mutable std::vector<std::optional<double>> factors_, boundFactors_, stepFactors_;
};

// Where every date of the terms (lessPrice) is a whole number of periods of
// 1 / q years from the earliest, q at most kMostDivisions and kMostPeriods
// periods in all, the present value less the price is d^e P(d) for
// d = (1 + r)^(-1 / q), e the earliest date in periods and P a polynomial
// of its sums: its side in some D multiplications (Horner's rule), where
// the bound on their rounding tells it. Where it does not, P(1 + y) in
// powers of y = d - 1, its coefficients shifted exactly: amounts that
// cancel near 0% (1e+5 times 1, -19, 171, ... a year apart leave
// 1e+5 r^19 / (1 + r)^20) leave few terms there, and those small.
class PeriodicSide {
 public:
  static constexpr long kMostDivisions = 12;
  static constexpr long kMostPeriods = 128;
  // Nothing where the dates are not such, or a sum lies beyond 2^+-300.
  static std::optional<PeriodicSide> of(const std::vector<TypedDate>& terms);
  // 1 or -1 where the bound tells the side at `rate` (above -100%), else 0.
  int at(double rate) const;

  // A polynomial by power: its coefficients, their sizes, and their sizes
  // times the powers.
  struct Basis {
    explicit Basis(const std::vector<double>& coefficients);
    std::vector<double> c, sizes, weighted;
  };

 private:
  // P, and P shifted (times a whole number, so that its coefficients are
  // whole), where none lies beyond the doubles' range.
  std::optional<Basis> raw_, shifted_;
  double divisions_ = 1;
};
