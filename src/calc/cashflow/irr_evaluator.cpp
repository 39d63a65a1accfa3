#include "calc/cashflow/irr_evaluator.h"

#include <algorithm>
#include <cmath>

#include "calc/cashflow/irr_typed_dates.h"
#include "core/typed_rational.h"

namespace {

constexpr mpfr_prec_t kFirstWideBits = 128;

}  // namespace

RateEvaluator::Exact::Exact(const std::vector<TypedDate>& dates, double price, const std::vector<TypedDate>& terms)
    : wide(dates, price), whole(WholeYearsExcess::of(dates, price)) {
  // No date but today's has an amount left: the value is the same at every
  // rate.
  if (terms.empty() || (terms.size() == 1 && terms.front().years == 0)) {
    everywhere = terms.empty() ? 0 : sgn(terms.front().sum);
  }
}

RateEvaluator::RateEvaluator(const FlowList& flows, double price)
    : flowDates_(typedDates(flows)), dates_(flowDates_), price_(price), doubles_(dates_, price) {}

RateEvaluator::RateEvaluator(const std::vector<TypedDate>& dates) : dates_(dates), price_(0), doubles_(dates, 0) {}

const std::vector<TypedDate>& RateEvaluator::terms() {
  if (!terms_) terms_ = lessPrice(dates_, typedRational(price_));
  return *terms_;
}

const PeriodicSide* RateEvaluator::periodic() {
  if (!periodic_) periodic_.emplace(PeriodicSide::of(terms()));
  return *periodic_ ? &**periodic_ : nullptr;
}

const RateEvaluator::Exact& RateEvaluator::exact() {
  if (!exact_) exact_.emplace(dates_, price_, terms());
  return *exact_;
}

RateLook RateEvaluator::at(double rate, bool withStep) {
  if (rate == rate_ && (withStep_ || !withStep)) return look_;
  rate_ = rate;
  withStep_ = withStep;
  look_ = RateLook{};
  // Where the doubles tell the side, their step; elsewhere a step of the
  // doubles that are finite is still a guess worth taking.
  const DoubleExcess d = doubles_.at(rate, withStep);
  if (withStep && d.derivative != 0 && std::isfinite(d.derivative) && std::isfinite(d.excess)) {
    look_.step = -d.excess / d.derivative;
  }
  if (std::abs(d.excess) > d.bound) {
    look_.sign = d.excess > 0 ? 1 : -1;
  } else {
    settleExactly(rate, withStep);
  }
  return look_;
}

int RateEvaluator::signAtZero() {
  if (!atZero_) {
    // Every amount counts whole at 0%: the side is that of their sum.
    mpq_class sum = -typedRational(price_);
    for (const TypedDate& d : dates_) sum += d.sum;
    atZero_ = sgn(sum);
  }
  return *atZero_;
}

void RateEvaluator::settle(int side) {
  look_.sign = side;
  look_.exact = side == 0;
}

void RateEvaluator::settleExactly(double rate, bool withStep) {
  // Without a step, only the side is asked: at 0% the amounts' sum tells
  // it, elsewhere Horner's rule over the dates' periods may, before any
  // exact way is made.
  if (!withStep) {
    if (rate == 0) return settle(signAtZero());
    if (const PeriodicSide* p = periodic(); p != nullptr && (look_.sign = p->at(rate)) != 0) return;
  }
  const Exact& e = exact();
  if (e.everywhere) {
    // No step leads anywhere: the value does not move.
    look_.step = std::numeric_limits<double>::quiet_NaN();
    return settle(*e.everywhere);
  }
  if (e.whole) {
    look_ = e.whole->at(rate, withStep);
    return;
  }
  if (rate == 0) return settle(signAtZero());
  const mpfr_prec_t needed = e.wide.neededBits();
  for (mpfr_prec_t bits = std::min(kFirstWideBits, needed);; bits = std::min(2 * bits, needed)) {
    const RateLook w = e.wide.at(rate, bits, withStep);
    if (std::isfinite(w.step)) look_.step = w.step;
    look_.sign = w.sign;
    if (w.sign != 0 || bits == needed) return;
  }
}
