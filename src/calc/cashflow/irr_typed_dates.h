#pragma once
// The dates of a cash flow with the amounts due at each summed exactly, as
// they were typed (GMP's rationals): amounts that cancel at one date
// (9,999,999,999 and -9,999,999,999) leave the others whole, and a date
// whose amounts cancel is gone.

#include <gmpxx.h>

#include <vector>

#include "calc/cashflow/irr_search.h"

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

// The dates in increasing order.
std::vector<TypedDate> typedDates(const FlowList& flows);

// The terms of the present value less `price`: the same dates, the price
// taken from today's sum, or due today on a date of its own.
std::vector<TypedDate> lessPrice(std::vector<TypedDate> dates, const mpq_class& price);
