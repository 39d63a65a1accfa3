#pragma once
// The present value of dated amounts, less a price, and its derivative at
// one rate, in doubles and, where their rounding could decide where the
// rate search goes, wider.

#include <cstdint>
#include <limits>
#include <optional>

#include "calc/cashflow/irr_search.h"
#include "calc/cashflow/irr_wide_value.h"
#include "calc/common/compensated_sum.h"
#include "core/big_float.h"
#include "window/array1.h"

// The present value and its derivative at one rate, kept for the steps that
// ask about the same rate again. An amount whose discount exponent
// t ln(1 + r) is within 1 in size is added as itself and its change,
// a expm1(-t ln(1 + r)): amounts a year apart that cancel to high order near
// 0% (1e+22, -4e+22, 6e+22, -4e+22 and 1e+22, which leave 1e+22 r^4) cancel
// exactly there, and only their changes, some 1e+22 r, carry rounding,
// where each whole discounted amount would carry some 1e+6. The amounts,
// their changes and the amounts discounted whole are three compensated
// sums: amounts of 1e+99 and -1e+99 at one date cancel exactly in each and
// leave the amounts entered between them, which a plain sum loses. Where
// the value leaves the range of doubles, the terms are added again in long
// double: the amounts' own sum can leave it where the present value does
// not (1.7976931348623157e+308 and 1e+300 today beside -1 in 12,556,418.4
// years, which meets them at -0.00565%), and an amount discounted beyond
// it gives the value its sign there, not an infinity less an infinity.
//
// Judged against a price, the value is worked wide (`workWide`) where the
// terms' rounding could decide where the search goes: amounts that cancel
// to high order near another rate (1e+22 times 1, -4.4, 7.26, -5.324 and
// 1.4641 a year apart, which leave 1e+22 (r - 10%)^4 / (1 + r)^5) carry
// some 1e+7 of rounding at every rate near it, beside a price of 500,000,
// and only the typed amounts and dates discounted to the bits their sizes
// need meet it where it is met.
class RateEvaluator {
 public:
  explicit RateEvaluator(const FlowList& flows) : flows_(flows) {}

  // Sets the price and the tolerance the search tests the value against,
  // and how far the amounts and the price, as doubles, lie from the decimals
  // they were typed as: 6e+30 is 6.0000000000000001e+30 or so, and a
  // present value that cancels to 1e+3 of amounts near 1e+30 moves by that
  // difference beyond anything the arithmetic adds.
  void judgeAgainst(double price, double tolerance);

  // The value at `rate`; judged, worked wide where its rounding could
  // decide where the search goes.
  void at(double rate);
  double value() const { return value_; }
  // The value less the price it is judged against.
  double excess() const { return excess_; }
  double derivative() const { return derivative_; }
  // A bound on the rounding the value carries from its terms.
  double rounding() const { return rounding_; }
  // Whether the search's share of wide work ran out on a value in doubt.
  bool exhausted() const { return exhausted_; }

 private:
  // One flow at a rate: the amount discounted whole and, where its discount
  // exponent is within 1 in size (`split`), its change.
  struct Terms {
    double exponent = 0, factor = 0, discounted = 0, changeFactor = 0, change = 0;
    bool split = false;
  };
  static Terms termsOf(const DatedFlow& f, double logGrowth);

  // The amounts, their changes and the amounts discounted whole.
  template <typename Real>
  struct Parts {
    CompensatedSum<Real> amounts, changes, whole;
    void add(double amount, const Terms& t) {
      if (t.split) {
        amounts.add(amount);
        changes.add(t.change);
      } else {
        whole.add(t.discounted);
      }
    }
    Real value() const {
      CompensatedSum<Real> v;
      v.add(amounts.value());
      v.add(changes.value());
      v.add(whole.value());
      return v.value();
    }
  };

  // The same terms added in long double.
  long double wideValue(double logGrowth) const;

  // How far the rounding could move Newton's step from rate_, against the
  // step itself: infinite where it could turn the slope's sign.
  double stepDoubt() const;
  // Whether the rounding could decide where the search goes from rate_:
  // where it moves Newton's step by more than a sixteenth of the settling
  // step and by more than a quarter of the step itself. (Otherwise the
  // step, the side of the price the value lies on where it matters, and
  // the rate the search settles on are the exact value's, to within that
  // sixteenth; whether the value is within the tolerance of the price
  // decides nothing more, as the search settles only where its step is
  // below the settling step.)
  bool doubtful() const;

  // The value, its excess over the price and its derivative at rate_ from
  // the typed amounts, dates and price (WidePresentValue), worked until
  // nothing is in doubt: in pairs of doubles, which cost little; then with
  // the wide floating-point numbers, at the bits the doubt asks for, a few
  // times over where each pass shows more is needed. These as far as the
  // search's share of wide work holds (`kWideWork`: amounts of 1e+20 times
  // 1, -19, 171, ... a year apart, which cancel to the 19th order near 0%,
  // ask for it at a hundred rates and more on the way to a root); beyond
  // it a value still in doubt is no number (the search takes no step from
  // it) and the search is `exhausted`. Where the terms leave the range of
  // both, the doubles' value stays, with its rounding.
  void workWide();
  // The same in pairs of doubles alone; false where a term leaves their
  // range.
  bool workInPairs();
  // A wide value, its rounding and its slope's, as a `share` of their sizes.
  void take(const WideValue& v, double share);
  WidePresentValue& widePresentValue();

  // The amounts' shares of the terms' sizes. A date's first amount carries
  // the size of the amounts due then, summed (the rounding of their common
  // discount factor falls on that sum); each amount its own (its product's
  // rounding), but for amounts whose exact opposite is due at the same
  // date, whose products cancel exactly (1e+99 and -1e+99). Made when the
  // value is judged: an unjudged one (the profile chart's points) reads no
  // rounding.
  void shareTheDates();

  // |d - the decimal it was typed as|, near enough: none for a whole number
  // that a double holds exactly.
  static double offsetFromTyped(double d);

  // Beyond this discount exponent a term is 0 or infinite to any double,
  // and the wide exponentials are not asked for.
  static constexpr double kWideReach = 1e4;
  // The wide work one search may spend (as BigFloat::work counts it: some
  // 0.6 ms here), its pairs of doubles aside.
  static constexpr std::uint64_t kWideWork = 400'000;
  static constexpr int kWidePasses = 4;

  const FlowList& flows_;
  bool judged_ = false;
  double price_ = 0, tolerance_ = 0;
  double rate_ = std::numeric_limits<double>::quiet_NaN();
  double value_ = 0, excess_ = 0, derivative_ = 0, rounding_ = 0, size_ = 0, reach_ = 0;
  double slopeRounding_ = 0;
  Array1<double, FlowList::kRoom> amountOffset_;  // relative to the amount
  Array1<double, FlowList::kRoom> dateShare_, ownShare_;
  double priceOffset_ = 0;
  std::optional<WidePresentValue> wide_;
  std::uint64_t workStart_ = BigFloat::work();
  bool exhausted_ = false;
};

