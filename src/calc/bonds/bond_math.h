#pragma once
// Pure arithmetic of a level-coupon bond: its price at a periodic rate, its
// Macaulay duration and the start value of the yield search. Powers are
// taken as exp(t * ln(1 + y)) and the coupons' sums as the series of
// calc/common/geometric_series, all in long double from the typed decimals
// of the coupon, the maturation value and the price, and rounded to double
// once: prices of long bonds at high or negative rates neither overflow
// early nor lose their last digits, near 0 or over 99,999,999 coupons.

#include "core/int64.h"

// A bond paying `coupon` at the end of each of `coupons` periods (one period
// is 1 / perYear year) and `face` together with the last coupon.
struct BondTerms {
  Int64 perYear = 1;
  Int64 coupons = 1;
  double coupon = 0;
  double face = 0;
};

// The payments of a bond as the arithmetic takes them: the count of coupons,
// and the coupon and maturation value as the decimals typed for them.
struct BondPayments {
  long double coupons = 1;
  long double coupon = 0;
  long double face = 0;
};

BondPayments typedPayments(const BondTerms& b);

// n C + F - price, the undiscounted payments less the price, from the
// decimals typed for the coupon, the maturation value and the price:
// exact before it is rounded once to long double, so exactly 0 where the
// price is the payments' sum (4 x 1904.45 + 0 against 7617.8), however
// closely the binary values would cancel.
long double undiscountedExcess(const BondTerms& b, double price);

// The price at the periodic rate e^x - 1, given x = ln(1 + y): the coupons'
// geometric sum times the coupon, and the maturation value discounted.
// Exactly n * coupon + face at x = 0. Beyond the long double range the result
// is +-infinity with the sign of the true value, never a NaN from
// infinities the inputs do not hold.
long double bondValue(const BondPayments& p, long double x);

// Price at the periodic rate y (> -1) as the nearest double (+-infinity
// beyond the double range); NaN for y <= -1.
double bondPrice(const BondPayments& p, double y);

// Macaulay duration in years at x = ln(1 + y) for the price `price`: the
// coupons' discounted times summed as a series (in a few dozen steps for any
// number of coupons), over the price and the coupons a year. Infinity or NaN
// when it cannot be represented (the caller refuses those).
long double bondDuration(const BondPayments& p, long double perYear, long double x, long double price);

// The first guess of the periodic yield for a price: the coupon plus the
// gain to the maturation value spread over all coupons, over the mean of
// price and maturation value. NaN where that guess is unusable (a zero
// divisor, a guess of exactly 0, a guess at or below -1, not finite).
double yieldStartValue(const BondTerms& b, double price);
