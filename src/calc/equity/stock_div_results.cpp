#include "calc/equity/stock_div_results.h"

#include <cmath>
#include <optional>

#include "core/numeric.h"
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
  if (auto r = refuseNotFinite(kPerYearBox, e.perYear)) return r;
  if (e.perYear <= 0) {
    return Refusal{kPerYearBox, "Please choose a positive value for the number of dividends per year."};
  }
  if (e.perYear > std::floor(e.perYear)) {
    return Refusal{kPerYearBox, "The number of dividends per year must be an integer (whole) number."};
  }
  if (e.perYear > kMaxPerYear) return Refusal{kPerYearBox, "Please choose at most 99,999,999 dividends per year."};
  if (auto r = refuseNotFinite(kDividendBox, e.dividend)) return r;
  if (e.dividend < 0) return Refusal{kDividendBox, "Dividends cannot be negative."};
  if (e.dividend == 0) {
    return Refusal{kDividendBox, "The intrinsic value of a stock that never pays dividends is zero."};
  }
  if (e.solve != kSolveGrowth) {
    if (auto r = refuseNotFinite(kGrowthBox, e.growthPercent)) return r;
    if (e.growthPercent <= -100) return Refusal{kGrowthBox, "Please choose a growth rate that is larger than -100%."};
  }
  if (e.solve != kSolveReturn) {
    if (auto r = refuseNotFinite(kReturnBox, e.returnPercent)) return r;
    if (e.returnPercent <= -100) {
      return Refusal{kReturnBox, "Please choose a required return that is larger than -100%."};
    }
  }
  if (e.solve == kSolvePrice && e.growthPercent >= e.returnPercent) return Refusal{kReturnBox, kInfiniteValue};
  if (e.solve != kSolvePrice) {
    if (auto r = refuseNotFinite(kPriceBox, e.price)) return r;
    if (e.price <= 0) return Refusal{kPriceBox, "The stock's price must be a positive number."};
  }
  return std::nullopt;
}

// Per-period rate of an annual percentage.
double perPeriod(double annualPercent, Int64 perYear) { return (0.01 * annualPercent) / static_cast<double>(perYear); }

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

  DividendGrowthValuation v{.solved = e.solve,
                            .perYear = truncToInt64(e.perYear),
                            .dividend = e.dividend,
                            .growthPercent = e.growthPercent,
                            .returnPercent = e.returnPercent,
                            .price = e.price};
  const Int64 k = v.perYear;
  const double factor = static_cast<double>(100 * k);
  if (e.solve == kSolveGrowth) {
    v.growthPercent = factor * (perPeriod(v.returnPercent, k) - v.dividend / v.price);
  } else if (e.solve == kSolveReturn) {
    v.returnPercent = factor * (v.dividend / v.price + perPeriod(v.growthPercent, k));
  } else {
    v.solved = kSolvePrice;
    v.price = v.dividend / (perPeriod(v.returnPercent, k) - perPeriod(v.growthPercent, k));
  }
  const double r = perPeriod(v.returnPercent, k);
  const double g = perPeriod(v.growthPercent, k);
  v.durationYears = ((1 + r) / (r - g)) / static_cast<double>(k);

  if (v.solved == kSolvePrice) {
    // r > g was checked on the typed rates; the per-period rates of two
    // nearly equal ones can still coincide.
    if (!(r - g > 0)) return Refusal{kReturnBox, kInfiniteValue};
    if (!std::isfinite(v.price) || !std::isfinite(v.durationYears)) {
      return Refusal{kDividendBox, "The price of this stock is too large to compute."};
    }
  } else {
    // Solving a rate, r - g stands for the dividend yield D/P. A yield far
    // below the precision of the rates can leave nothing of it; whatever
    // positive difference is left gives the duration shown.
    if (!std::isfinite(v.growthPercent) || !std::isfinite(v.returnPercent) || !(r - g > 0) ||
        !std::isfinite(v.durationYears)) {
      return Refusal{kPriceBox, "The dividend is too small beside this price to compute the stock's duration."};
    }
  }
  return v;
}
