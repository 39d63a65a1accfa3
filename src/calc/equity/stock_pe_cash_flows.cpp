#include "calc/equity/stock_pe_cash_flows.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/common/geometric_series.h"
#include "calc/common/numeric_rules.h"
#include "calc/equity/stock_pe_results.h"
#include "core/mpfi_var.h"
#include "core/rational_rounding.h"
#include "core/typed_rational.h"
#include "core/typed_value.h"

namespace {

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

// e^x is 0 in a long double below about -11400 and infinite above 11357.
constexpr long double kPowerBelowRange = -12000;
constexpr long double kPowerAboveRange = 12000;

// e^x, with the values beyond the long double range given directly: an exp
// that underflows or overflows takes the library's slow error path, and the
// search over a long horizon meets such powers at each of its many steps.
long double expOrLimit(long double x) {
  if (x < kPowerBelowRange) return 0;
  if (x > kPowerAboveRange) return kInfinity;
  return std::exp(x);
}

// p / 100 and 1 + p / 100 for a typed percentage p, exactly.
mpq_class typedRate(double percent) { return typedRational(percent) / 100; }
mpq_class growthFactor(double percent) { return 1 + typedRate(percent); }

// ln |g| for a growth factor g = 1 + p / 100 (g != 0), from the typed
// percentage: by log1p of p / 100 near 1, where ln g keeps every digit of a
// small rate.
long double logGrowth(double percent) {
  const long double rate = nearestLongDouble(typedRate(percent));
  const auto logOfFactor = [percent] { return std::log(std::fabs(nearestLongDouble(growthFactor(percent)))); };
  return rate < 1 ? logFromExcess(rate, AtHalf::ByQuotient, logOfFactor) : logOfFactor();
}

// The sign and log of 1 - s e^L for s = 1 or -1: 1 - |q|^n or 1 + |q|^n
// of the sums below, beyond the long double range where |q|^n is.
SignedLog oneLess(int s, long double logPower) {
  if (s < 0) {
    return {1, logPower > 0 ? logPower + std::log1p(expOrLimit(-logPower)) : std::log1p(expOrLimit(logPower))};
  }
  if (logPower == 0) return {};
  if (logPower < 0) return {1, std::log(-std::expm1(logPower))};
  return {-1, logPower + std::log(-std::expm1(-logPower))};
}

// The sums over k = 0 .. n - 1 of q^k and of (k + 1) q^k for a ratio q <= 0
// (dividends that change sign each year, or none after the first at q = 0,
// ln|q| = -infinity, where both sums are 1), as signed logs: 1 - q is 1 or
// more, and only 1 - q^n, and 1 - q^n ((n + 1) - n q) for the weighted sum,
// cancel, taken from ln|q|.
struct AlternatingSums {
  SignedLog level;
  SignedLog weighted;
};

AlternatingSums alternatingSums(long double q, long double logAbsQ, long double n) {
  const int s = std::fmod(n, 2.0L) == 0 ? 1 : -1;  // the sign of q^n
  const long double logOneLessQ = std::log1p(-q);
  SignedLog level = oneLess(s, n * logAbsQ);
  level.log -= logOneLessQ;
  SignedLog weighted = oneLess(s, n * logAbsQ + std::log((n + 1) - n * q));
  weighted.log -= 2 * logOneLessQ;
  return {level, weighted};
}

// A sum of terms sign e^log, taken relative to its largest so that terms
// beyond the long double range, of either sign, leave their difference:
// infinity with its sign only where the sum itself lies beyond it.
class LogSum {
 public:
  void add(int sign, long double log) {
    if (sign == 0 || log == -kInfinity) return;
    terms_[count_++] = {sign, log};
  }
  long double total() const {
    long double top = -kInfinity;
    for (int i = 0; i < count_; ++i) top = std::max(top, terms_[i].log);
    if (top == -kInfinity) return 0;
    // Beyond the range only the infinite terms count, each as 1 (the others
    // as e^-infinity, 0), and the sum is their net sign times infinity: NaN
    // where they cancel.
    long double scaled = 0;
    for (int i = 0; i < count_; ++i) {
      scaled += terms_[i].sign * (terms_[i].log == top ? 1 : expOrLimit(terms_[i].log - top));
    }
    return scaled * expOrLimit(top);
  }

 private:
  SignedLog terms_[3];
  int count_ = 0;
};

// meanTermNumber(x, n), without asking exp for a power q^n = e^(n x) that is
// 0 in a long double: there the mean is 1 / (1 - q), exactly as the closed
// form gives it.
long double meanTerm(long double x, long double n) {
  if (n > 1 && n * x < kPowerBelowRange) return -1 / std::expm1(x);
  return meanTermNumber(x, n);
}

}  // namespace

PeValuation::PeValuation(const PriceEarningsEntries& e, SignedLog end)
    : endPrice_(end),
      horizon_(typedValue(e.horizonYears)),
      whole_(std::floor(horizon_)),
      logHorizon_(std::log(horizon_)) {
  const long double d = typedValue(e.yieldPercent);
  logD_ = std::log(d);
  logLastShare_ = std::log((horizon_ - whole_) * d);
  const mpq_class growthRate = typedRate(e.dividendGrowthPercent);
  const mpq_class onePlusGrowth = 1 + growthRate;
  growthRate_ = nearestWithRest(growthRate);
  onePlusGrowth_ = nearestLongDouble(onePlusGrowth);
  growthSign_ = sgn(onePlusGrowth);
  if (growthSign_ <= 0) logGrowth_ = logGrowth(e.dividendGrowthPercent);
}

IndexValue PeValuation::operator()(double r) const {
  const long double logV = std::log1p(static_cast<long double>(r));  // ln(1 + r)
  const long double v = 1 + static_cast<long double>(r);
  // ln q for q = (1 + gd)/(1 + r) > 0: by log1p of q - 1 = (gd - r)/(1 + r),
  // with gd - r to its last digit however close the rate comes to gd. The
  // sums read x through H x (H below 10^8 years), where what the split of gd
  // leaves of it, 2^-128 of gd, stays far below the digits shown.
  long double x = 0;
  if (growthSign_ > 0) {
    const long double excess = differenceFrom(growthRate_, r) / v;
    x = logFromExcess(excess, AtHalf::ByQuotient, [&] { return std::log(onePlusGrowth_ / v); });
  }

  LogSum present;
  LogSum falling;  // -dV/dr
  if (whole_ >= 1) {
    // d / (1 + r) times the sum of q^k, k = 0 .. W - 1; the slope is
    // -d / (1 + r)^2 times the sum of (k + 1) q^k.
    if (growthSign_ > 0) {
      const long double logLevel = logD_ - logV + logGeometricSum(x, whole_);
      present.add(1, logLevel);
      falling.add(1, logLevel - logV + std::log(meanTerm(x, whole_)));
    } else {
      const long double q = onePlusGrowth_ / v;
      const AlternatingSums s = alternatingSums(q, logGrowth_ - logV, whole_);
      present.add(s.level.sign, logD_ - logV + s.level.log);
      falling.add(s.weighted.sign, logD_ - 2 * logV + s.weighted.log);
    }
  }
  if (horizon_ > whole_ && growthSign_ > 0) {
    // (H - W) d (1 + gd)^(H - 1) / (1 + r)^H = (H - W) d q^(H - 1) / (1 + r).
    const long double logLast = logLastShare_ + (horizon_ - 1) * x - logV;
    present.add(1, logLast);
    falling.add(1, logLast + logHorizon_ - logV);
  }
  if (endPrice_.sign != 0) {
    const long double logEnd = endPrice_.log - horizon_ * logV;
    present.add(endPrice_.sign, logEnd);
    falling.add(endPrice_.sign, logEnd + logHorizon_ - logV);
  }
  return {present.total(), -falling.total()};
}

std::optional<SignedLog> endPrice(const PriceEarningsEntries& e) {
  if (e.endRatio == 0) return SignedLog{};
  const int growthSign = sgn(growthFactor(e.benchmarkGrowthPercent));
  if (growthSign == 0) return SignedLog{};  // 0^H for H > 0
  const long double h = typedValue(e.horizonYears);
  const bool whole = h == std::floor(h);
  if (growthSign < 0 && !whole) return std::nullopt;
  // 100 e / c |g|^H, and the sign of g^H for a negative g.
  const long double logMagnitude = std::log(100.0L) + std::log(typedValue(e.endRatio)) -
                                   std::log(typedValue(e.currentRatio)) + h * logGrowth(e.benchmarkGrowthPercent);
  return SignedLog{growthSign < 0 && std::fmod(h, 2.0L) != 0 ? -1 : 1, logMagnitude};
}

std::optional<int> powerSign(const mpq_class& rho, unsigned long n, const mpq_class& target) {
  // rho = p/q in lowest terms: rho^n = p^n/q^n is in lowest terms too, so it
  // can equal target only where p^n and q^n are target's own numerator and
  // denominator, whose bits bound n unless rho is 1. Below that bound the
  // power is taken exactly.
  const size_t targetBits = mpz_sizeinbase(target.get_num_mpz_t(), 2) + mpz_sizeinbase(target.get_den_mpz_t(), 2);
  if (rho == 1 || n <= targetBits) {
    mpz_class num, den;
    mpz_pow_ui(num.get_mpz_t(), rho.get_num_mpz_t(), n);
    mpz_pow_ui(den.get_mpz_t(), rho.get_den_mpz_t(), n);
    return sgn(mpq_class(num, den) - target);
  }
  // Not equal: n ln rho - ln target is not 0, and intervals narrow enough
  // leave 0 outside.
  return intervalSign([&](mpfr_prec_t bits) { return n * log(MpfiVar(bits, rho)) - log(MpfiVar(bits, target)); });
}

std::optional<int> signNearMinusOne(const PriceEarningsEntries& e) {
  const long double h = typedValue(e.horizonYears);
  // A fractional horizon: every flow is 0 or more, the first dividend above.
  if (h != std::floor(h)) return 1;
  // At the last year W: the end price 100 e / c beta^W and the dividend
  // d gamma^(W - 1), gamma^0 being 1.
  const auto w = static_cast<unsigned long>(h);
  const mpq_class beta = growthFactor(e.benchmarkGrowthPercent);
  const mpq_class gamma = growthFactor(e.dividendGrowthPercent);
  const auto signOfPower = [](int base, unsigned long n) {
    if (n == 0) return 1;
    return base < 0 && n % 2 == 0 ? 1 : base;
  };
  const int endSign = e.endRatio == 0 ? 0 : signOfPower(sgn(beta), w);
  const int dividendSign = signOfPower(sgn(gamma), w - 1);
  // No flow at W: a dividend growth of -100% leaves the first year's.
  if (endSign == 0 && dividendSign == 0) return 1;
  if (endSign * dividendSign >= 0) return endSign + dividendSign > 0 ? 1 : -1;
  // |end| / |dividend| = rho^(W - 1) / target with rho = |beta / gamma| and
  // target = c d / (100 e |beta|); gamma is not 0 past the first year, where
  // its power has a sign, and at the first its power is 1.
  const mpq_class absBeta = abs(beta);
  const mpq_class target = typedRational(e.currentRatio) * typedRational(e.yieldPercent) /
                           (100 * typedRational(e.endRatio) * absBeta);
  const std::optional<int> larger = powerSign(w == 1 ? mpq_class(1) : mpq_class(absBeta / abs(gamma)), w - 1, target);
  if (!larger) return std::nullopt;
  if (*larger != 0) return *larger > 0 ? endSign : dividendSign;
  // They cancel: the dividend of the year before, d gamma^(W - 2), if any.
  return w == 1 ? 0 : signOfPower(sgn(gamma), w - 2);
}

std::optional<int> signAboveIndex(const PriceEarningsEntries& e, double r) {
  const mpq_class h = typedRational(e.horizonYears);
  mpz_class wholeYears;
  mpz_fdiv_q(wholeYears.get_mpz_t(), h.get_num_mpz_t(), h.get_den_mpz_t());
  const auto w = static_cast<long>(wholeYears.get_si());  // at most the 10^8 years the horizon box takes
  const mpq_class fraction = h - mpq_class(wholeYears);
  const mpq_class d = typedRational(e.yieldPercent);
  const mpq_class g = growthFactor(e.dividendGrowthPercent);
  const mpq_class b = growthFactor(e.benchmarkGrowthPercent);
  const mpq_class endScale = 100 * typedRational(e.endRatio) / typedRational(e.currentRatio);
  const mpq_class v = 1 + mpq_class(r);  // exact: a double is a rational
  if (!(abs(g) < v) || (sgn(b) < 0 && sgn(fraction) != 0)) return std::nullopt;
  return intervalSign([&](mpfr_prec_t bits) {
    const MpfiVar onePlusRate(bits, v);
    const MpfiVar logRate = log(onePlusRate);
    MpfiVar value(bits, 0L);
    if (w >= 1) {
      // d / (1 + r) times the sum of q^k, k = 0 .. W - 1, for q = (1 + gd) /
      // (1 + r) within (-1, 1): (1 - q^W) / (1 - q); at q = 0, 1.
      const MpfiVar q = MpfiVar(bits, g) / onePlusRate;
      const int qSign = sgn(g);
      const MpfiVar qw = qSign == 0 ? MpfiVar(bits, 0L)
                                    : (qSign < 0 && w % 2 != 0 ? -1 : 1) * pow(abs(q), w);
      value += d * ((1 - qw) / (1 - q)) / onePlusRate;
    }
    if (sgn(fraction) != 0 && sgn(g) > 0) {
      // (H - W) d (1 + gd)^(H - 1) / (1 + r)^H.
      value += mpq_class(fraction * d) * exp(mpq_class(h - 1) * log(MpfiVar(bits, g)) - h * logRate);
    }
    if (sgn(endScale) != 0 && sgn(b) != 0) {
      // 100 e / c (1 + gb)^H / (1 + r)^H; a negative 1 + gb only with a whole H.
      const MpfiVar growth = sgn(b) > 0 ? exp(h * log(MpfiVar(bits, b)))
                                        : (w % 2 != 0 ? -1 : 1) * pow(abs(MpfiVar(bits, b)), w);
      value += endScale * growth * exp(-(h * logRate));
    }
    return value - 100L;
  });
}

long double fromSignedLog(SignedLog x) { return x.sign == 0 ? 0 : x.sign * expOrLimit(x.log); }
