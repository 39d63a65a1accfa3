#pragma once
// The dates of a cash flow with the amounts due at each summed exactly, as
// they were typed (GMP's rationals): amounts that cancel at one date
// (9,999,999,999 and -9,999,999,999) leave the others whole, and a date
// whose amounts cancel is gone.

#include <gmpxx.h>

#include <limits>
#include <optional>
#include <vector>

#include "calc/cashflow/irr_search.h"

// What a look at the present value less the price at one rate tells.
struct RateLook {
  // The side of the price: 1 above, -1 below; 0 where the value is the price
  // exactly (`exact`), or where even the bits the data need leave the side
  // open (a rate where the value meets the price, or comes closer to it
  // than they tell).
  int sign = 0;
  bool exact = false;
  // Newton's step from the rate, -(value - price) / derivative; NaN where
  // there is none or it was not asked for.
  double step = std::numeric_limits<double>::quiet_NaN();
};

struct TypedDate {
  double years = 0;
  mpq_class yearsTyped;
  mpq_class sum;  // not 0
};

// log2 |q| to within 1, q not 0: its numerator's bits less its
// denominator's.
long bitsOf(const mpq_class& q);

// A run's amounts c_k, due k periods after its first date, at its first
// date: sum c_k v^k for v the discount of one period, by Horner's rule, in
// any number type (doubles, long doubles, intervals).
template <typename Number>
Number runSum(const std::vector<Number>& c, const Number& v) {
  Number h = c.back();
  for (std::size_t k = c.size() - 1; k-- > 0;) {
    h *= v;
    h += c[k];
  }
  return h;
}

// The present value less the price, each term relative to one scale: the
// sum over the runs g of runSum(c_g, v) f_g, v = 1 / (1 + r) and f_g the
// discount of run g's first date over the scale, both at the caller's
// precision; a run without a factor is left out. With the runs' amounts it
// is the value, with the amounts times their dates -(1 + r) times its
// derivative, and with their sizes the sum of the terms' sizes, on which
// rounding bounds are taken.
template <typename Number>
Number discountedRuns(const std::vector<std::vector<Number>>& c, const Number& v,
                      const std::vector<std::optional<Number>>& factors, Number total) {
  for (std::size_t g = 0; g < c.size(); ++g) {
    if (factors[g]) total += runSum(c[g], v) * *factors[g];
  }
  return total;
}

// Dates a whole number of years apart (up to kRunYears) form a run,
// discounted together by Horner's rule in 1 / (1 + r) from the run's first
// date: one exponential a run, however many dates it holds. Each date joins
// the earliest run it lies a whole number of years after, within kRunYears
// of its first date; whole years from today up to kRunYears join the run of
// today. The price, where it is not 0, is taken as a run of its own, the
// last.
struct DateRun {
  static constexpr long kRunYears = 64;

  double first = 0;  // years; 0 for the run of whole years from today
  mpq_class firstTyped;
  // Due `first` + k years from now, k = 0, 1, ...: the date's place in the
  // dates, where there is one.
  std::vector<std::optional<std::size_t>> dates;
};
// Runs of at most `span` years (at most kRunYears).
std::vector<DateRun> dateRuns(const std::vector<TypedDate>& dates, long span = DateRun::kRunYears);

// The dates in increasing order.
std::vector<TypedDate> typedDates(const FlowList& flows);

// The terms of the present value less `price`: the same dates, the price
// taken from today's sum, or due today on a date of its own.
std::vector<TypedDate> lessPrice(std::vector<TypedDate> dates, const mpq_class& price);
