#include "calc/cashflow/irr_whole_years.h"

#include <algorithm>
#include <cmath>

#include "core/typed_rational.h"

std::optional<WholeYearsExcess> WholeYearsExcess::of(const std::vector<TypedDate>& dates, double price) {
  long earliest = 0, latest = 0;
  for (const TypedDate& d : dates) {
    if (d.yearsTyped.get_den() != 1 || std::abs(d.years) > kSpan) return std::nullopt;
    const long t = d.yearsTyped.get_num().get_si();
    earliest = std::min(earliest, t);
    latest = std::max(latest, t);
  }
  if (latest - earliest > kSpan) return std::nullopt;
  // The amount due in t years times g^(latest - t); its derivative by r,
  // -t times the amount g^(-t - 1), times g^(latest + 1).
  const auto degree = static_cast<std::size_t>(latest - earliest);
  std::vector<mpq_class> value(degree + 1), slope(degree + 1);
  for (const TypedDate& d : dates) {
    const long t = d.yearsTyped.get_num().get_si();
    value[static_cast<std::size_t>(latest - t)] += d.sum;
    slope[static_cast<std::size_t>(latest - t)] -= t * d.sum;
  }
  value[static_cast<std::size_t>(latest)] -= typedRational(price);
  mpz_class common = 1;
  for (const std::vector<mpq_class>* list : {&value, &slope}) {
    for (const mpq_class& q : *list) mpz_lcm(common.get_mpz_t(), common.get_mpz_t(), q.get_den_mpz_t());
  }
  WholeYearsExcess w;
  for (std::size_t m = 0; m <= degree; ++m) {
    w.value_.push_back(mpz_class(value[m] * common));
    w.slope_.push_back(mpz_class(slope[m] * common));
  }
  return w;
}

void WholeYearsExcess::horner(const std::vector<mpz_class>& b, const mpz_class& n, unsigned long s,
                              mpz_class& h) const {
  const std::size_t degree = b.size() - 1;
  h = b[degree];
  for (std::size_t m = degree; m-- > 0;) {
    h *= n;
    mpz_mul_2exp(term_.get_mpz_t(), b[m].get_mpz_t(), s * (degree - m));
    h += term_;
  }
}

RateLook WholeYearsExcess::at(double rate, bool withStep) const {
  // g = 1 + rate exactly, in lowest terms: its numerator, and the power of
  // two its denominator is (a double's fraction has no other).
  const mpq_class g = mpq_class(rate) + 1;
  const auto shift = static_cast<unsigned long>(mpz_scan1(g.get_den_mpz_t(), 0));
  RateLook look;
  horner(value_, g.get_num(), shift, sum_);
  look.sign = sgn(sum_);
  look.exact = look.sign == 0;
  if (!withStep) return look;
  horner(slope_, g.get_num(), shift, slopeSum_);
  if (sgn(slopeSum_) == 0) return look;
  // f / f' = g (value) / (slope), the common factors cancelling: the two
  // sums as mantissas and powers of two, far beyond any double as they may
  // be.
  long valuePower = 0, slopePower = 0;
  const double valueMantissa = mpz_get_d_2exp(&valuePower, sum_.get_mpz_t());
  const double slopeMantissa = mpz_get_d_2exp(&slopePower, slopeSum_.get_mpz_t());
  look.step = -std::ldexp(valueMantissa / slopeMantissa, static_cast<int>(std::clamp(valuePower - slopePower, -4000L, 4000L))) *
              (1 + rate);
  return look;
}
