#include "calc/cashflow/irr_evaluator.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr mpfr_prec_t kFirstWideBits = 128;

}  // namespace

RateEvaluator::RateEvaluator(const FlowList& flows, double price)
    : doubles_(flows, price),
      wide_(flows, price),
      whole_(WholeYearsExcess::of(flows, price)),
      everywhere_(wide_.signEverywhere()) {}

RateLook RateEvaluator::at(double rate, bool withStep) {
  if (rate == rate_ && (withStep_ || !withStep)) return look_;
  rate_ = rate;
  withStep_ = withStep;
  look_ = RateLook{};
  if (everywhere_) {
    // No step leads anywhere: the value does not move.
    look_.sign = *everywhere_;
    look_.exact = *everywhere_ == 0;
    return look_;
  }
  // Where the doubles tell the side, their step; elsewhere a step of the
  // doubles that are finite is still a guess worth taking.
  const auto fromDoubles = [&](const DoubleExcess& d) {
    if (withStep && d.derivative != 0 && std::isfinite(d.derivative) && std::isfinite(d.excess)) {
      look_.step = -d.excess / d.derivative;
    }
    if (!(std::abs(d.excess) > d.bound)) return false;
    look_.sign = d.excess > 0 ? 1 : -1;
    return true;
  };
  if (fromDoubles(doubles_.plain(rate))) return look_;
  if (whole_) {
    look_.sign = whole_->side(rate);
    look_.exact = look_.sign == 0;
    if (withStep) look_.step = whole_->step(rate);
    return look_;
  }
  if (fromDoubles(doubles_.scaled(rate))) return look_;
  if (rate == 0) {
    look_.sign = wide_.signAtZero();
    look_.exact = look_.sign == 0;
    return look_;
  }
  const mpfr_prec_t needed = wide_.neededBits();
  for (mpfr_prec_t bits = std::min(kFirstWideBits, needed);; bits = std::min(2 * bits, needed)) {
    const WidePresentValue::Look w = wide_.at(rate, bits, withStep);
    if (std::isfinite(w.step)) look_.step = w.step;
    look_.sign = w.sign;
    if (w.sign != 0 || bits == needed) break;
  }
  return look_;
}
