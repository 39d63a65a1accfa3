#pragma once
// Reinvested coupons: the reinvestment rate typed on the bond's results
// screen, and one row of the horizon table that follows the bond coupon by
// coupon at that rate.

#include <optional>
#include <string>

#include "calc/bonds/bond_math.h"

// Outcome of a typed reinvestment rate. `rate` is the rate rounded to
// hundredths of a percent, to keep and to show back in the field, also when
// refused.
struct ReinvestRate {
  bool accepted = false;
  double rate = 0;
  std::string warning;  // empty when accepted
};

// Checks the typed reinvestment rate (annual percent, compounded b.perYear
// times a year) for the bond b bought at `price`. Refused: a rate of -100%
// or less, and a rate at which a value of the horizon table is beyond the
// range of numbers. Large values are accepted: they are shown in exponent
// form.
ReinvestRate checkReinvestRate(double typed, const BondTerms& b, double price);

// Row t (1..n) of the horizon table at the annual reinvestment rate
// `ratePercent`. A value that has no real number (the realized rate when
// total / price is not positive) or that is too large to hold is
// std::nullopt, shown as "-"; a rate that checkReinvestRate accepts leaves
// only the first kind.
struct HorizonRow {
  Int64 coupon = 0;                   // t
  std::optional<double> futureValue;  // coupons 1..t reinvested, at date t
  std::optional<double> bondPrice;    // price at date t just after coupon t
  std::optional<double> total;        // bondPrice + futureValue
  std::optional<double> realizedRate; // annual percent R with price (1 + R/(100 m))^t = total
};

// `price` is the bond's price today. t outside 1..n is taken as the nearer end.
HorizonRow horizonRow(const BondTerms& b, double price, double ratePercent, Int64 t);
