#include "calc/bonds/term_structure_results.h"

#include <algorithm>
#include <cmath>

#include "window/main_window.h"

namespace {

const char* const kZeroYears = "The number of years until maturity cannot be zero.";
const char* const kNegativeYears = "The number of years until maturity cannot be negative.";
const char* const kRateAboveMinus100 = "Please choose an interest rate that is larger than -100%.";

using Check = std::optional<Refusal>;

Check maturityCheck(Int64 box, double t) {
  if (Check r = refuseNotFinite(box, t)) return r;
  if (t == 0) return Refusal{box, kZeroYears};
  if (t < 0) return Refusal{box, kNegativeYears};
  return std::nullopt;
}

Check rateCheck(Int64 box, double r) {
  if (Check c = refuseNotFinite(box, r)) return c;
  if (r <= -100) return Refusal{box, kRateAboveMinus100};
  return std::nullopt;
}

}  // namespace

ZeroPair termStructureEntries(const MainWindow& w) {
  return {.years1 = w.gBoxVal(1), .rate1 = w.gBoxVal(2), .years2 = w.gBoxVal(3), .rate2 = w.gBoxVal(4)};
}

std::optional<double> impliedForwardRate(double t1, double r1, double t2, double r2) {
  // ln of the growth factors (1 + r/100)^T; the longer bond's over the
  // shorter one's, spread over the years between them.
  const double g1 = t1 * std::log1p(0.01 * r1);
  const double g2 = t2 * std::log1p(0.01 * r2);
  const double perYear = t1 > t2 ? (g1 - g2) / (t1 - t2) : (g2 - g1) / (t2 - t1);
  const double rate = 100 * std::expm1(perYear);
  if (!std::isfinite(rate)) return std::nullopt;
  return rate;
}

Outcome<ForwardRate> computeForwardRate(const ZeroPair& e) {
  const double t1 = e.years1, r1 = e.rate1, t2 = e.years2, r2 = e.rate2;
  for (const Check& c : {maturityCheck(1, t1), rateCheck(2, r1), maturityCheck(3, t2), rateCheck(4, r2)}) {
    if (c) return *c;
  }
  if (t1 == t2) return Refusal{3, "The two bonds must have different maturities."};
  const std::optional<double> forward = impliedForwardRate(t1, r1, t2, r2);
  if (!forward) return Refusal{3, "The two maturities are too close together for these interest rates."};
  return ForwardRate{.bonds = e,
                     .gapYears = t1 > t2 ? t1 - t2 : t2 - t1,
                     .startYears = std::min(t1, t2),
                     .ratePercent = *forward};
}
