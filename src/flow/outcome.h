#pragma once
// What a calculator's computation gives back: its result, or the refusal of
// the first entry that fails its checks. A computation takes its entries (box
// values and choices) and touches no window, so it is tested on its own.

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "core/int64.h"

// The box to correct and the warning line's text.
struct Refusal {
  Int64 box = 0;
  std::string message;
};

// The refusal of a box whose value is not a finite number.
inline constexpr const char* kNotFiniteMessage = "Please enter a finite number.";

// A refusal of `box` with kNotFiniteMessage where `value` is not finite.
inline std::optional<Refusal> refuseNotFinite(Int64 box, double value) {
  if (std::isfinite(value)) return std::nullopt;
  return Refusal{box, kNotFiniteMessage};
}

// The checks of one typed entry, each refusing `box` with kNotFiniteMessage
// where the value is not finite and otherwise with the calculator's own
// message where it fails: an amount must be above 0, a rate in percent above
// -100%.
inline std::optional<Refusal> positiveRefusal(Int64 box, double amount, const char* message) {
  if (auto r = refuseNotFinite(box, amount)) return r;
  if (amount > 0) return std::nullopt;
  return Refusal{box, message};
}

inline std::optional<Refusal> rateRefusal(Int64 box, double percent, const char* message) {
  if (auto r = refuseNotFinite(box, percent)) return r;
  if (percent > -100) return std::nullopt;
  return Refusal{box, message};
}

// A count must be above 0 (else `notPositive`), whole (else `notWhole`) and
// at most `most` (else `tooMany`).
inline std::optional<Refusal> wholeCountRefusal(Int64 box, double count, double most, const char* notPositive,
                                                const char* notWhole, const char* tooMany) {
  if (auto r = refuseNotFinite(box, count)) return r;
  if (count <= 0) return Refusal{box, notPositive};
  if (count > std::floor(count)) return Refusal{box, notWhole};
  if (count > most) return Refusal{box, tooMany};
  return std::nullopt;
}

template <class R>
class Outcome {
 public:
  Outcome(R result) : value_(std::move(result)) {}         // NOLINT: a result converts
  Outcome(Refusal refusal) : value_(std::move(refusal)) {}  // NOLINT: so does a refusal

  bool refused() const { return std::holds_alternative<Refusal>(value_); }
  const Refusal& refusal() const { return std::get<Refusal>(value_); }
  const R& result() const { return std::get<R>(value_); }

 private:
  std::variant<R, Refusal> value_;
};
