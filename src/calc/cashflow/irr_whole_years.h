#pragma once
// Where every date is a whole number of years, all of them and today within
// kSpan years of one another, the present value less the price times
// (1 + r)^D (D the latest of the dates and today) is a polynomial in
// g = 1 + r of rational coefficients; and a rate, a double, makes g a
// rational whose denominator is a power of two. Its sign at any rate is then
// worked out exactly in integers (GMP), by Horner's rule with that
// denominator cleared: nothing is left in doubt, and a rate where the value
// meets the price exactly is seen as such (-100, 150 and -50 a year apart
// meet a price of 0 at -50% and 0%, both doubles).

#include <gmpxx.h>

#include <optional>
#include <vector>

#include "calc/cashflow/irr_typed_dates.h"

class WholeYearsExcess {
 public:
  static constexpr long kSpan = 64;

  // Nothing where the dates are not such.
  static std::optional<WholeYearsExcess> of(const std::vector<TypedDate>& dates, double price);

  // At `rate` (above -100%): the side, exactly, and Newton's step near its
  // exact value (NaN where the derivative is 0 or it was not asked for).
  RateLook at(double rate, bool withStep) const;

 private:
  // Sum over m of b_m N^m (2^s)^(E - m), for g = N / 2^s, E the degree, into
  // `h`.
  void horner(const std::vector<mpz_class>& b, const mpz_class& n, unsigned long s, mpz_class& h) const;

  // By power m of g, the denominators cleared by one common factor: the
  // value less the price, and the derivative times g.
  std::vector<mpz_class> value_, slope_;
  // Room for the sums, kept from one rate to the next.
  mutable mpz_class sum_, slopeSum_, term_;
};
