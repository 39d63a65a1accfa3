#include "calc/equity/option_results.h"

#include <cmath>
#include <optional>

#include "calc/common/bracketed_root.h"
#include "core/numeric.h"
#include "core/typed_value.h"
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
// The implied standard deviation search halves its step from 32 down to
// 0.015625; this bounds the valuations of the whole search. The longest
// search that ends (a price equal to the stock's for a one-day option) needs
// about 4,700.
constexpr int kMaxOptionValuations = 10000;

const char* const kTooLarge = "This option cannot be valued with numbers this large.";

// The checks in box order; the first failure refuses.
std::optional<Refusal> checkEntries(const OptionEntries& e, const OptionTerms& t) {
  if (auto r = positiveRefusal(kStockBox, t.stock, "The stock's price must be a positive number.")) return r;
  const char* strikeNotPositive = "Please choose a positive value for the option's exercise price.";
  if (auto r = positiveRefusal(kStrikeBox, t.strike, strikeNotPositive)) return r;
  if (t.days <= 0) {
    return Refusal{kDaysBox, "Please choose a positive value for the number of days until the option expires."};
  }
  const char* rateTooLow = "Please choose an interest rate that is larger than -100%.";
  if (auto r = rateRefusal(kRateBox, t.ratePercent, rateTooLow)) return r;
  // The put discounts the exercise price at simple interest over the
  // option's life, which must leave a positive factor.
  if (!putDiscountFactorPositive(t)) {
    return Refusal{kRateBox, "The interest rate times the years until expiration must be above -100%."};
  }
  if (e.solve == kSolveCall) {
    return positiveRefusal(kDeviationBox, e.deviationPercent,
                           "Please choose a positive value for the standard deviation.");
  }
  if (e.solve == kSolveDeviation) {
    const double price = e.callPrice;
    const char* priceNotPositive = "Please choose a positive value for the price of the option.";
    if (auto r = positiveRefusal(kCallBox, price, priceNotPositive)) return r;
    // No standard deviation values the call above S, nor below S - K; the
    // call only nears S as the deviation grows without end.
    if (price > t.stock) {
      return Refusal{kCallBox, "The price of a call option cannot be higher than the stock's price."};
    }
    if (price == t.stock) {
      return Refusal{kCallBox, "The price of a call option must be lower than the stock's price."};
    }
    if (compareWithIntrinsicValue(t, price) < 0) {
      return Refusal{kCallBox,
                     "The price of a call option cannot be lower than the stock's price less the exercise price."};
    }
  }
  return std::nullopt;
}

// Walks the standard deviation from 0 in stages of 32, 16, ... 0.015625:
// each stage values the call where the last one stopped and, unless that
// matches the price exactly, moves in one direction until the value reaches
// or passes the price. A deviation of 0 or below values the call at
// max(S - K, 0), the exercise price not discounted, which is compared with
// the typed price decimal for decimal. The hedge ratio is that of the last
// valuation at a positive deviation, or its limit at 0 where there was none.
Outcome<OptionValuation> searchDeviation(const OptionTerms& t, double target) {
  const long double price = typedValue(target);
  int valuations = 0;
  std::optional<double> hedge;
  const CallPricer call(t);
  // The sign of the call at sd less the price; none once the values stop
  // being numbers or the valuations run out.
  auto compare = [&](double sd) -> std::optional<int> {
    if (++valuations > kMaxOptionValuations) return std::nullopt;
    if (sd <= 0) return -compareWithIntrinsicValue(t, target);
    const CallValue v = call(sd);
    if (!std::isfinite(v.call) || !std::isfinite(v.hedge)) return std::nullopt;
    hedge = static_cast<double>(v.hedge);
    return v.call < price ? -1 : (v.call > price ? 1 : 0);
  };
  const std::optional<double> sd = halvingWalk(compare, 0, kFirstStep, kLastStep);
  if (!sd) return Refusal{kCallBox, "No standard deviation gives this price of the option."};
  const double put = static_cast<double>(putValue(t, target));
  if (!std::isfinite(put)) return Refusal{kStrikeBox, kTooLarge};
  return OptionValuation{.solved = kSolveDeviation,
                         .terms = t,
                         .deviationPercent = *sd,
                         .hedge = hedge ? *hedge : call.hedgeWithoutDeviation(),
                         .call = target,
                         .put = put};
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

  if (e.solve == kSolveDeviation) return searchDeviation(t, e.callPrice);
  // The checks leave a positive deviation: the valuation has its hedge ratio.
  const CallValue call = CallPricer(t)(e.deviationPercent);
  const OptionValuation v{.solved = kSolveCall,
                          .terms = t,
                          .deviationPercent = e.deviationPercent,
                          .hedge = static_cast<double>(call.hedge),
                          .call = static_cast<double>(call.call),
                          .put = static_cast<double>(call.put)};
  if (!std::isfinite(v.call) || !std::isfinite(v.hedge)) return Refusal{kDeviationBox, kTooLarge};
  if (!std::isfinite(v.put)) return Refusal{kStrikeBox, kTooLarge};
  return v;
}
