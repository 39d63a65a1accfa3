#include "core/mpfi_var.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// `v` holds the rational q.
bool holds(const MpfiVar& v, const mpq_class& q) { return mpfi_is_inside_q(q.get_mpq_t(), v) > 0; }

mpq_class lowerEnd(const MpfiVar& v) {
  mpq_class q;
  mpfr_get_q(q.get_mpq_t(), v.lower());
  return q;
}
mpq_class upperEnd(const MpfiVar& v) {
  mpq_class q;
  mpfr_get_q(q.get_mpq_t(), v.upper());
  return q;
}

// 2^k as a rational.
mpq_class twoTo(long k) {
  mpq_class q = 1;
  if (k >= 0) mpq_mul_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(k));
  if (k < 0) mpq_div_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(-k));
  return q;
}

TEST(MpfiVar, MixedArithmeticEnclosesTheExactValues) {
  const MpfiVar three(128, 3L);
  const mpq_class half(1, 2);
  struct Case {
    MpfiVar value;
    mpq_class exact;
  };
  const Case cases[] = {
      {1 - three, -2},
      {2.0 / three, mpq_class(2, 3)},
      {mpz_class(10) / three, mpq_class(10, 3)},
      {half - three, mpq_class(-5, 2)},
      {three * half + 1UL, mpq_class(5, 2)},
      {-three / 7L, mpq_class(-3, 7)},
      {three - mpz_class(5), -2},
      {three * three / (three + three), mpq_class(3, 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exact.get_str());
    EXPECT_TRUE(holds(c.value, c.exact));
    EXPECT_EQ(c.value.precision(), 128);
    // Outward by at most a unit of the last place or two.
    EXPECT_LE(upperEnd(c.value) - lowerEnd(c.value), twoTo(-120));
  }
  // Between intervals, the larger precision; compound assignment the same.
  MpfiVar sum = MpfiVar(64, 1L) + MpfiVar(256, mpq_class(1, 3));
  EXPECT_EQ(sum.precision(), 256);
  EXPECT_LE(upperEnd(sum) - lowerEnd(sum), twoTo(-250));
  sum -= MpfiVar(512, mpq_class(1, 3));
  EXPECT_EQ(sum.precision(), 512);
  EXPECT_TRUE(holds(sum, 1));
  sum *= 3;
  sum /= mpq_class(3, 2);
  EXPECT_TRUE(holds(sum, 2));
}

TEST(MpfiVar, HoldsALongDoubleExactly) {
  // 1 + 2^-63 needs 64 bits: a point at 64, an interval of two doubles at 53.
  const long double x = 1.0L + std::ldexp(1.0L, -63);
  const MpfiVar wide(64, x), narrow(53, x);
  EXPECT_EQ(certainSign(wide - 1L), 1);
  EXPECT_EQ(lowerEnd(wide), 1 + twoTo(-63));
  EXPECT_EQ(upperEnd(wide), 1 + twoTo(-63));
  EXPECT_EQ(lowerEnd(narrow), 1);
  EXPECT_EQ(upperEnd(narrow), 1 + twoTo(-52));
}

TEST(MpfiVar, CopiesAreDeepAndMovesKeepTheValue) {
  MpfiVar a(128, mpq_class(1, 3));
  MpfiVar b = a;
  b += 1;
  EXPECT_TRUE(holds(a, mpq_class(1, 3)));
  EXPECT_TRUE(holds(b, mpq_class(4, 3)));
  MpfiVar c = std::move(b);
  EXPECT_TRUE(holds(c, mpq_class(4, 3)));
  b = a;  // a variable moved from takes a value again
  EXPECT_TRUE(holds(b, mpq_class(1, 3)));
  a = MpfiVar(256, 5L);
  EXPECT_EQ(a.precision(), 256);
  EXPECT_TRUE(holds(a, 5));
  // Storage freed and made again: not a number until set.
  { const MpfiVar gone(128, 7L); }
  EXPECT_TRUE(mpfi_nan_p(MpfiVar(128)));
}

TEST(MpfiVar, Log1pOfATinyNumberKeepsItsSquareTerm) {
  // log(1 + x) for x = 10^-20 lies between the alternating series' partial
  // sums x - x^2/2 + x^3/3 - x^4/4 and x - x^2/2 + x^3/3: below x by 5e-41,
  // which the double log1p(1e-20) = 1e-20 does not show.
  const mpq_class x(1, mpz_class("100000000000000000000"));
  const MpfiVar v = log1p(MpfiVar(128, x));
  const mpq_class atMost = x - x * x / 2 + x * x * x / 3, atLeast = atMost - x * x * x * x / 4;
  EXPECT_LE(lowerEnd(v), atLeast);
  EXPECT_GE(upperEnd(v), atMost);
  EXPECT_LT(upperEnd(v), x);
  EXPECT_LE(upperEnd(v) - lowerEnd(v), x * twoTo(-126));
  EXPECT_EQ(std::log1p(1e-20), 1e-20);
  // expm1 undoes it; exp, log, sqrt and abs hold their exact values.
  EXPECT_TRUE(holds(expm1(v), x));
  EXPECT_TRUE(holds(log(exp(MpfiVar(128, 2L))), 2));
  EXPECT_TRUE(holds(sqrt(MpfiVar(128, mpq_class(9, 4))), mpq_class(3, 2)));
  EXPECT_TRUE(holds(abs(MpfiVar(128, -2.5)), mpq_class(5, 2)));
}

TEST(MpfiVar, PowersRoundOutwardAndFollowTheBase) {
  // 3^-40 = 1 / 12157665459056928801 is no number of 128 bits: the two
  // neighbours around it.
  const mpq_class third40(1, mpz_class("12157665459056928801"));
  const MpfiVar p = pow(MpfiVar(128, 3L), -40L);
  EXPECT_TRUE(holds(p, third40));
  MpfrVariable next(128);
  mpfr_set(next, p.lower(), MPFR_RNDN);
  mpfr_nextabove(next);
  EXPECT_TRUE(mpfr_equal_p(next, p.upper()));
  EXPECT_EQ(pow(MpfiVar(128, mpz_class(3)), -40L).precision(), 128);

  // An interval base: increasing powers above 0, decreasing below.
  MpfiVar base(64);
  mpfi_interv_si(base, 2, 4);
  const MpfiVar up = pow(base, 3L), down = pow(base, -3L);
  EXPECT_EQ(lowerEnd(up), 8);
  EXPECT_EQ(upperEnd(up), 64);
  EXPECT_EQ(lowerEnd(down), mpq_class(1, 64));
  EXPECT_EQ(upperEnd(down), mpq_class(1, 8));

  // (1 + 1/N)^N for N = 2^40 lies between e (1 - 1/N) and e, e within
  // 2.718281828459045235360287471352 and ...353.
  const mpq_class n = twoTo(40);
  const MpfiVar e = pow(1L + MpfiVar(128, 1 / n), n.get_num().get_si());
  const mpq_class eLow("2718281828459045235360287471352/1000000000000000000000000000000");
  EXPECT_GT(lowerEnd(e), eLow * (1 - 1 / n));
  EXPECT_LT(upperEnd(e), eLow);
  EXPECT_LE(upperEnd(e) - lowerEnd(e), twoTo(-100));

  // A base that reaches 0 or below: not a number.
  mpfi_interv_si(base, -1, 2);
  EXPECT_FALSE(certainSign(pow(base, 2L)));
}

TEST(MpfiVar, SignsAndNearestDoubles) {
  // (1 + 2^-100)(1 - 2^-100) - 1 = -2^-200: 0 in doubles, open at 128 bits
  // (the product needs 200), -1 at 256.
  const auto product = [](mpfr_prec_t bits) {
    const MpfiVar small(bits, twoTo(-100));
    return (1L + small) * (1L - small) - 1L;
  };
  EXPECT_EQ((1 + 0x1p-100) * (1 - 0x1p-100) - 1, 0.0);
  EXPECT_FALSE(certainSign(product(kFirstExactBits)));
  EXPECT_EQ(certainSign(product(2 * kFirstExactBits)), -1);
  EXPECT_EQ(intervalSign(product), -1);
  // An exact 0 through roundings never shows; one without them does.
  const auto squareOfRoot = [](mpfr_prec_t bits) {
    const MpfiVar root = sqrt(MpfiVar(bits, 2L));
    return root * root - 2L;
  };
  for (mpfr_prec_t bits = kFirstExactBits; bits <= 4096; bits *= 2) EXPECT_FALSE(certainSign(squareOfRoot(bits)));
  EXPECT_EQ(intervalSign([](mpfr_prec_t bits) { return MpfiVar(bits, mpq_class(1, 2)) * 4L - 2L; }), 0);
  // A formula undefined at its operands is refused at once, not narrowed
  // for ever: the logarithm of -1, of an interval reaching below 0 (one end
  // NaN), and a sum with such a logarithm.
  const auto logOf = [](long low, long high) {
    return [low, high](mpfr_prec_t bits) {
      MpfiVar v(bits);
      mpfi_interv_si(v, low, high);
      return log(v);
    };
  };
  EXPECT_FALSE(intervalSign(logOf(-1, -1)));
  EXPECT_FALSE(intervalSign(logOf(-1, 2)));
  EXPECT_FALSE(intervalSign([&](mpfr_prec_t bits) { return logOf(-3, -2)(bits) + 1L; }));
  EXPECT_EQ(intervalSign(logOf(2, 3)), 1);
  EXPECT_EQ(certainSign(MpfiVar(128, -1e-300)), -1);

  EXPECT_EQ(nearestDouble(MpfiVar(128, mpq_class(1, 10))), 0.1);
  // 1 + 2^-53, halfway between 1 and the next double: a tie to the even 1
  // as a point, no one double where the interval reaches past it.
  EXPECT_EQ(nearestDouble(MpfiVar(128, 1 + twoTo(-53))), 1.0);
  EXPECT_FALSE(nearestDouble(MpfiVar(128, 1 + twoTo(-53) + twoTo(-200))));
  EXPECT_FALSE(nearestDouble(MpfiVar(128)));  // not a number
}

// The narrowing ends at kMostExactBits: an exact 0 through roundings is
// undecided there rather than searched for ever, and so is a value too
// near 0 for that many bits, while one just within them is decided.
TEST(MpfiVar, IntervalSignUndecidedPastTheMostBits) {
  const auto squareOfRoot = [](mpfr_prec_t bits) {
    const MpfiVar root = sqrt(MpfiVar(bits, 2L));
    return root * root - 2L;
  };
  EXPECT_FALSE(intervalSign(squareOfRoot));
  // (1 + 2^-e)(1 - 2^-e) - 1 = -2^-2e: the product 1 - 2^-2e takes 2e
  // bits, so the sign shows from 2e bits on and at no fewer.
  const auto product = [](long e) {
    return [e](mpfr_prec_t bits) {
      const MpfiVar small(bits, twoTo(-e));
      return (1L + small) * (1L - small) - 1L;
    };
  };
  EXPECT_EQ(intervalSign(product(kMostExactBits / 2)), -1);
  EXPECT_FALSE(intervalSign(product(kMostExactBits / 2 + 1)));
}

}  // namespace
