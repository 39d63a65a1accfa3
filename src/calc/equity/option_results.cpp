#include "calc/equity/option_results.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/numeric.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kStockBox = 1;
constexpr Int64 kStrikeBox = 2;
constexpr Int64 kDaysBox = 3;
constexpr Int64 kRateBox = 4;
constexpr Int64 kDeviationBox = 5;
constexpr Int64 kCallBox = 6;

constexpr double kFirstStep = 32;
constexpr double kLastStep = 0.01;

const char* const kTooLarge = "This option cannot be valued with numbers this large.";

// Whether a typed call price is S - K up to the binary rounding of the three
// typed numbers (1.10 - 1 is 0.10000000000000009, not 0.1): within a few
// units in the last place of the larger of S and K. Only for S > K, where
// S - K is the value at a standard deviation of 0.
bool equalsStockLessStrike(double S, double K, double price) {
  if (!(S > K)) return false;
  const double scale = std::max(std::abs(S), std::abs(K));
  return std::abs(price - (S - K)) <= 4 * std::numeric_limits<double>::epsilon() * scale;
}

// The checks in box order; the first failure refuses.
std::optional<Refusal> checkEntries(const OptionEntries& e, const OptionTerms& t) {
  if (auto r = refuseNotFinite(kStockBox, t.stock)) return r;
  if (t.stock <= 0) return Refusal{kStockBox, "The stock's price must be a positive number."};
  if (auto r = refuseNotFinite(kStrikeBox, t.strike)) return r;
  if (t.strike <= 0) return Refusal{kStrikeBox, "Please choose a positive value for the option's exercise price."};
  if (t.days <= 0) {
    return Refusal{kDaysBox, "Please choose a positive value for the number of days until the option expires."};
  }
  if (auto r = refuseNotFinite(kRateBox, t.ratePercent)) return r;
  if (t.ratePercent <= -100) return Refusal{kRateBox, "Please choose an interest rate that is larger than -100%."};
  // The put discounts the exercise price at simple interest over the
  // option's life, which must leave a positive factor.
  if (!(putDiscountFactor(t) > 0)) {
    return Refusal{kRateBox, "The interest rate times the years until expiration must be above -100%."};
  }
  if (e.solve == kSolveCall) {
    if (auto r = refuseNotFinite(kDeviationBox, e.deviationPercent)) return r;
    if (e.deviationPercent <= 0) {
      return Refusal{kDeviationBox, "Please choose a positive value for the standard deviation."};
    }
  }
  if (e.solve == kSolveDeviation) {
    const double price = e.callPrice;
    if (auto r = refuseNotFinite(kCallBox, price)) return r;
    if (price <= 0) return Refusal{kCallBox, "Please choose a positive value for the price of the option."};
    // No standard deviation values the call above S, nor below S - K.
    if (price > t.stock) {
      return Refusal{kCallBox, "The price of a call option cannot be higher than the stock's price."};
    }
    if (t.stock > t.strike && price < t.stock - t.strike && !equalsStockLessStrike(t.stock, t.strike, price)) {
      return Refusal{kCallBox,
                     "The price of a call option cannot be lower than the stock's price less the exercise price."};
    }
  }
  return std::nullopt;
}

// The call and hedge ratio at one standard deviation. A deviation of 0 or
// below values the call at max(S - K, 0), the exercise price not discounted,
// and gives no hedge ratio.
struct Valued {
  double call = 0;
  std::optional<double> hedge;
};

Valued valueAt(const OptionTerms& t, double sdPercent) {
  if (sdPercent <= 0) return {std::max(t.stock - t.strike, 0.0), std::nullopt};
  const CallValue v = blackScholesCall(t.stock, t.strike, t.days, t.ratePercent, sdPercent);
  return {v.call, v.hedge};
}

// Steps the standard deviation from 0 in stages of 32, 16, ... 0.015625:
// each stage values the call where the last one stopped and, unless that
// matches the price exactly, moves in one direction until the value reaches
// or passes the price. At a standard deviation of 0 the value is S - K, which
// a typed price matches up to the rounding of the typed numbers. The hedge
// ratio is that of the last valuation at a positive deviation, or its limit
// at 0 where there was none.
Outcome<OptionValuation> searchDeviation(const OptionTerms& t, double target) {
  int valuations = 0;
  double sd = 0;
  double call = 0;
  std::optional<double> hedge;
  // One valuation at sd; false once the values stop being numbers or the
  // valuations run out.
  auto value = [&]() {
    const Valued v = valueAt(t, sd);
    ++valuations;
    call = v.call;
    if (v.hedge) hedge = v.hedge;
    return std::isfinite(call) && (!hedge || std::isfinite(*hedge)) && valuations <= kMaxOptionValuations;
  };
  const Refusal notFound{kCallBox, "No standard deviation gives this price of the option."};

  double step = kFirstStep;
  while (step > kLastStep) {
    if (!value()) return notFound;
    const bool matched = call == target || (sd <= 0 && equalsStockLessStrike(t.stock, t.strike, target));
    if (matched) {
      step = 0;
    } else if (call < target) {
      while (call < target) {
        sd += step;
        if (!value()) return notFound;
      }
    } else {
      while (call > target) {
        sd -= step;
        if (!value()) return notFound;
      }
    }
    step /= 2;
  }
  const double h = hedge ? *hedge : hedgeRatioWithoutDeviation(t.stock, t.strike, t.days, t.ratePercent);
  return OptionValuation{.solved = kSolveDeviation, .terms = t, .deviationPercent = sd, .hedge = h, .call = target};
}

}  // namespace

OptionEntries optionEntries(const MainWindow& w) {
  return {.solve = w.gChoice,
          .stock = w.gBoxVal(kStockBox),
          .strike = w.gBoxVal(kStrikeBox),
          .days = w.gBoxVal(kDaysBox),
          .ratePercent = w.gBoxVal(kRateBox),
          .deviationPercent = w.gBoxVal(kDeviationBox),
          .callPrice = w.gBoxVal(kCallBox)};
}

Outcome<OptionValuation> valueOption(const OptionEntries& e) {
  const OptionTerms t{.stock = e.stock, .strike = e.strike, .days = truncToInt64(e.days), .ratePercent = e.ratePercent};
  if (std::optional<Refusal> refusal = checkEntries(e, t)) return *refusal;

  OptionValuation v;
  if (e.solve == kSolveDeviation) {
    const Outcome<OptionValuation> searched = searchDeviation(t, e.callPrice);
    if (searched.refused()) return searched;
    v = searched.result();
  } else {
    // The checks leave a positive deviation: the valuation has its hedge ratio.
    const Valued call = valueAt(t, e.deviationPercent);
    const double hedge = call.hedge.value_or(0);
    if (!std::isfinite(call.call) || !std::isfinite(hedge)) return Refusal{kDeviationBox, kTooLarge};
    v = {.solved = kSolveCall, .terms = t, .deviationPercent = e.deviationPercent, .hedge = hedge, .call = call.call};
  }
  v.put = putValue(t, v.call);
  if (!std::isfinite(v.put)) return Refusal{kStrikeBox, kTooLarge};
  return v;
}
