#include "calc/equity/stock_div_results.h"

#include <cmath>
#include <optional>

#include "core/numeric.h"
#include "core/rational_rounding.h"
#include "core/typed_rational.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kPerYearBox = 1;
constexpr Int64 kDividendBox = 2;
constexpr Int64 kGrowthBox = 3;
constexpr Int64 kReturnBox = 4;
constexpr Int64 kPriceBox = 5;

// The most dividends a year the eight-character field can hold.
constexpr double kMaxPerYear = 99999999;

const char* const kInfiniteValue = "The value is infinite if the required return is not larger than the growth rate.";

// The checks in order; the first failure refuses.
std::optional<Refusal> checkEntries(const DividendGrowthEntries& e) {
  if (auto r = wholeCountRefusal(kPerYearBox, e.perYear, kMaxPerYear,
                                 "Please choose a positive value for the number of dividends per year.",
                                 "The number of dividends per year must be an integer (whole) number.",
                                 "Please choose at most 99,999,999 dividends per year.")) {
    return r;
  }
  if (auto r = refuseNotFinite(kDividendBox, e.dividend)) return r;
  if (e.dividend < 0) return Refusal{kDividendBox, "Dividends cannot be negative."};
  if (e.dividend == 0) {
    return Refusal{kDividendBox, "The intrinsic value of a stock that never pays dividends is zero."};
  }
  const char* growthTooLow = "Please choose a growth rate that is larger than -100%.";
  if (e.solve != kSolveGrowth) {
    if (auto r = rateRefusal(kGrowthBox, e.growthPercent, growthTooLow)) return r;
  }
  const char* returnTooLow = "Please choose a required return that is larger than -100%.";
  if (e.solve != kSolveReturn) {
    if (auto r = rateRefusal(kReturnBox, e.returnPercent, returnTooLow)) return r;
  }
  const bool priceSolved = e.solve != kSolveGrowth && e.solve != kSolveReturn;
  if (priceSolved && e.growthPercent >= e.returnPercent) return Refusal{kReturnBox, kInfiniteValue};
  if (e.solve == kSolvePrice) return std::nullopt;
  return positiveRefusal(kPriceBox, e.price, "The stock's price must be a positive number.");
}

// The figures of a valuation from the typed decimals. With n dividends a
// year and the annual percentages G and R, the rates a period are r =
// R / (100 n) and g = G / (100 n), so that
//   price P = D / (r - g) = 100 n D / (R - G),
//   growth G = R - 100 n D / P, required return R = 100 n D / P + G,
//   duration (1 + r) / (r - g) / n = (100 n + R) / ((R - G) n) years,
// where R - G is 100 n D / P when a rate is solved. Each is worked out from
// the typed decimals exactly and rounded once, so a growth rate typed beside
// the required return (9.9999995 and 10) prices the share by the digits it
// differs in, not by the last binary digits of the two; a figure beyond the
// double range is infinite. The checks leave a positive price and dividend,
// and a growth rate below the return: no divisor is 0.
DividendGrowthValuation valuation(const DividendGrowthEntries& e) {
  const Int64 perYear = truncToInt64(e.perYear);
  const mpz_class n(perYear);
  const mpq_class hundredN = 100 * n;
  const mpq_class dividend = typedRational(e.dividend);
  mpq_class growth = typedRational(e.growthPercent);
  mpq_class required = typedRational(e.returnPercent);
  mpq_class price = typedRational(e.price);
  // R - G: the dividend yield in percent a year times 100 n.
  mpq_class spread;
  if (e.solve == kSolveGrowth || e.solve == kSolveReturn) {
    spread = hundredN * dividend / price;
    if (e.solve == kSolveGrowth) {
      growth = required - spread;
    } else {
      required = spread + growth;
    }
  } else {
    spread = required - growth;
    price = hundredN * dividend / spread;
  }
  const auto shown = [](const mpq_class& x) { return static_cast<double>(nearestLongDouble(x)); };
  return {.solved = e.solve == kSolveGrowth || e.solve == kSolveReturn ? e.solve : kSolvePrice,
          .perYear = perYear,
          .dividend = e.dividend,
          .growthPercent = shown(growth),
          .returnPercent = shown(required),
          .price = shown(price),
          .durationYears = shown((hundredN + required) / (spread * n))};
}

}  // namespace

DividendGrowthEntries dividendGrowthEntries(const MainWindow& w) {
  return {.solve = w.gChoice,
          .perYear = w.gBoxVal(kPerYearBox),
          .dividend = w.gBoxVal(kDividendBox),
          .growthPercent = w.gBoxVal(kGrowthBox),
          .returnPercent = w.gBoxVal(kReturnBox),
          .price = w.gBoxVal(kPriceBox)};
}

Outcome<DividendGrowthValuation> valueDividendGrowth(const DividendGrowthEntries& e) {
  if (std::optional<Refusal> refusal = checkEntries(e)) return *refusal;

  const DividendGrowthValuation v = valuation(e);
  if (v.solved == kSolvePrice) {
    if (!std::isfinite(v.price) || !std::isfinite(v.durationYears)) {
      return Refusal{kDividendBox, "The price of this stock is too large to compute."};
    }
  } else if (!std::isfinite(v.solved == kSolveGrowth ? v.growthPercent : v.returnPercent)) {
    return Refusal{kPriceBox, v.solved == kSolveGrowth
                                  ? "The dividend is too large beside this price to compute the growth rate."
                                  : "The dividend is too large beside this price to compute the required return."};
  } else if (!std::isfinite(v.durationYears)) {
    // The duration is (1 + r) P / D periods: beyond the range of doubles for
    // a dividend many orders of magnitude below the price.
    return Refusal{kPriceBox, "The dividend is too small beside this price to compute the stock's duration."};
  }
  return v;
}
