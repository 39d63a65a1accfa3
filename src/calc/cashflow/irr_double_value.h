#pragma once
// The present value of dated amounts less a price at one rate, in doubles,
// with a bound on how far it lies from the same value of the decimals that
// were typed: the quick look of the rate search, which settles the sign of
// the value wherever the value lies beyond that bound. Elsewhere the search
// asks the wide value (irr_wide_value.h).
//
// The bound counts the typed decimals' own distance from their doubles (0.1
// is not a double), each library call's error (at most 2 units in the last
// place: glibc's exp, expm1, log and log1p keep within 1), the error of a
// discount exponent -t ln(1 + r) magnified by e^x, and the sums' rounding.

#include <limits>
#include <optional>
#include <vector>

#include "calc/cashflow/irr_search.h"
#include "calc/cashflow/irr_typed_dates.h"

struct DoubleExcess {
  // The value less the price; where `scaled`, that times e^-s for the
  // largest of the terms' logarithms s, so that terms beyond the doubles'
  // range keep their sizes relative to one another.
  double excess = 0;
  double derivative = 0;  // of the same, by the rate
  // The exact excess (of the typed decimals, at the same scale) lies within
  // this of `excess`; infinite where the doubles cannot tell.
  double bound = std::numeric_limits<double>::infinity();
  bool scaled = false;
  double logScale = 0;  // s, where scaled
};

class DoubleExcessAt {
 public:
  // The amounts due at one date are summed exactly first (where a date has
  // several), and rounded to a double once.
  DoubleExcessAt(const FlowList& flows, double price);
  // Exact sums at their dates, against a price of 0.
  explicit DoubleExcessAt(const std::vector<TypedDate>& dates);

  // The value less the price at `rate` (above -100%) as the sum of the
  // terms themselves.
  DoubleExcess plain(double rate) const;
  // The same scaled by the largest term: for terms beyond the range of
  // doubles, or below it.
  DoubleExcess scaled(double rate) const;

 private:
  void add(double amount, double offset, double years);
  // The flows, those due at one date summed (exactly) into one.
  FlowList flows_;
  double price_;
  // By flow: how far the amount may lie from its typed decimal (or sum),
  // the units of the exponent's error per unit of the exponent (7, or 6
  // where the date is its decimal exactly), and ln |amount|.
  Array1<double, FlowList::kRoom> offset_, exponentUnits_, logAmount_;
  double priceOffset_ = 0;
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

// The present value at `rate` (above -100%) as the profile chart draws it:
// the terms summed as doubles; where that sum leaves their range, the same
// terms added in long double.
double doublePresentValue(const FlowList& flows, double rate);
