#include "calc/bonds/term_structure_results.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "calc/common/rate_fixer.h"
#include "core/rational_rounding.h"
#include "core/typed_value.h"
#include "window/main_window.h"

namespace {

using Check = std::optional<Refusal>;

Check maturityCheck(Int64 box, double t) {
  if (Check r = refuseNotFinite(box, t)) return r;
  if (t == 0) return Refusal{box, "The number of years until maturity cannot be zero."};
  if (t < 0) return Refusal{box, "The number of years until maturity cannot be negative."};
  return std::nullopt;
}

// The annual forward rate, in percent, between the longer bond (maturity tl
// at rate rl) and the shorter one (ts < tl, at rs; rates above -100): the
// rate at which the shorter bond, reinvested until the longer maturity,
// grows as much as the longer bond; nothing where it is beyond the double
// range.
std::optional<double> impliedForwardRate(double tl, double rl, double ts, double rs) {
  // The longer bond over the shorter one:
  // ((1 + rl/100)^tl / (1 + rs/100)^ts)^(1 / (tl - ts)) is e^g, with
  // g = ln(1 + rl/100) + ts ln((100 + rl) / (100 + rs)) / (tl - ts).
  // Written so, g cancels nothing where the maturities or the rates lie
  // close together: the gap tl - ts and the differences of the rates are
  // taken from the typed decimals (typedDifference, logRatioOfRates), and
  // the logs from log1p of the small quotients.
  const long double g =
      annualLogFactor(rl) + typedValue(ts) * logRatioOfRates(rl, rs) / typedDifference(tl, ts);
  const double rate = static_cast<double>(100 * std::expm1(g));
  if (!std::isfinite(rate)) return std::nullopt;
  return rate;
}

}  // namespace

ZeroPair termStructureEntries(const MainWindow& w) {
  return {.years1 = w.gBoxVal(1), .rate1 = w.gBoxVal(2), .years2 = w.gBoxVal(3), .rate2 = w.gBoxVal(4)};
}

Outcome<ForwardRate> computeForwardRate(const ZeroPair& e) {
  const double t1 = e.years1, r1 = e.rate1, t2 = e.years2, r2 = e.rate2;
  const char* aboveMinus100 = "Please choose an interest rate that is larger than -100%.";
  for (const Check& c : {maturityCheck(1, t1), rateRefusal(2, r1, aboveMinus100), maturityCheck(3, t2),
                         rateRefusal(4, r2, aboveMinus100)}) {
    if (c) return *c;
  }
  if (t1 == t2) return Refusal{3, "The two bonds must have different maturities."};
  const std::optional<double> forward =
      t1 > t2 ? impliedForwardRate(t1, r1, t2, r2) : impliedForwardRate(t2, r2, t1, r1);
  if (!forward) return Refusal{3, "The two maturities are too close together for these interest rates."};
  return ForwardRate{.bonds = e,
                     .gapYears = std::abs(t1 - t2),
                     .startYears = std::min(t1, t2),
                     .ratePercent = *forward};
}
