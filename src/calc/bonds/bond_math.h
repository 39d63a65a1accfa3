#pragma once
// Pure arithmetic of a level-coupon bond: its price at a periodic rate, the
// slope of that price, its Macaulay duration and the start value of the yield
// search. Powers are taken as exp(t * log1p(y)), so prices of long bonds at
// high or negative rates neither overflow early nor lose accuracy near 0.

#include <cmath>

#include "core/int64.h"

// A bond paying `coupon` at the end of each of `coupons` periods (one period
// is 1 / perYear year) and `face` together with the last coupon.
struct BondTerms {
  Int64 perYear = 1;
  Int64 coupons = 1;
  double coupon = 0;
  double face = 0;
};

// ln(10^30): a compounding factor (1 + i)^n beyond 10^30 or below 10^-30 is
// out of range for every rate the bond screens accept.
inline const double kCompoundingLogLimit = std::log(std::pow(10.0, 30));

// Price at the periodic rate e^x - 1, given x = ln(1 + y). Exact at x = 0
// (n * coupon + face). Where the true value exceeds the double range the
// result is +-infinity with the sign of the true value; NaN only when the
// inputs themselves are huge enough to cancel infinities.
double bondPriceAtLogRate(const BondTerms& b, double x);

// Price at the periodic rate y (> -1); NaN for y <= -1.
double bondPrice(const BondTerms& b, double y);

// d(price)/dy at the periodic rate y (y != 0, y > -1); not finite where the
// slope cannot be formed, which the yield search treats as "bisect instead".
double bondPriceSlope(const BondTerms& b, double y);

// Macaulay duration in years at the periodic rate y for the price `price`,
// the coupons' discounted times summed as a series (in a few dozen steps for
// any number of coupons); infinity or NaN when it cannot be represented (the
// caller refuses those).
double bondDuration(const BondTerms& b, double y, double price);

// The first guess of the periodic yield for a price: the coupon plus the
// gain to the maturation value spread over all coupons, over the mean of
// price and maturation value. NaN where that guess is unusable (a zero
// divisor, a guess of exactly 0, a guess at or below -1, not finite).
double yieldStartValue(const BondTerms& b, double price);
