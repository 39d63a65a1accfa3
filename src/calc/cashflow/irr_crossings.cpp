#include "calc/cashflow/irr_crossings.h"

#include <mpfi.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "calc/cashflow/irr_typed_dates.h"
#include "core/mpfi_var.h"
#include "core/typed_rational.h"

namespace {

// The interval that shows a level keeping its side over a bracket: its
// width there comes from the bracket's spread of rates, which 64 bits
// resolve; where they do not, bisection goes on.
constexpr mpfr_prec_t kKeepBits = 64;

using Terms = std::vector<TypedDate>;

// f_0: the amounts summed at their dates, the price due today.
Terms termsLessPrice(const FlowList& flows, double price) {
  Terms terms = typedDates(flows);
  if (price == 0) return terms;
  const auto today = std::find_if(terms.begin(), terms.end(), [](const TypedDate& d) { return d.years >= 0; });
  if (today != terms.end() && today->years == 0) {
    today->sum -= typedRational(price);
    if (sgn(today->sum) == 0) terms.erase(today);
  } else {
    terms.insert(today, {.years = 0, .yearsTyped = 0, .sum = -typedRational(price)});
  }
  return terms;
}

// f_(k+1) from f_k: its first term gone, each other's coefficient times
// (t_k - t_j).
Terms derived(const Terms& level) {
  Terms next(level.begin() + 1, level.end());
  for (TypedDate& d : next) d.sum *= level.front().yearsTyped - d.yearsTyped;
  return next;
}

int signChanges(const Terms& level) {
  int changes = 0;
  for (std::size_t j = 1; j < level.size(); ++j) changes += sgn(level[j].sum) != sgn(level[j - 1].sum) ? 1 : 0;
  return changes;
}

// One level with what shows it keeping a side over a bracket.
class Level {
 public:
  explicit Level(Terms terms) : terms_(std::move(terms)) {}
  const Terms& terms() const { return terms_; }

  // Whether the level lies strictly on `side` at every rate from a to b:
  // each term e^(ln|a_j| - t_j ln(1 + r) - c) over the bracket as an
  // interval, c the largest exponent at its mid-point (a common positive
  // factor, to keep the exponentials in range). Tried only where the same
  // in doubles, each term taken at its least and most, says so.
  bool keepsSide(double a, double b, int side) {
    const double mid = a + (b - a) / 2;
    const double la = std::log1p(a), lb = std::log1p(b), lm = std::log1p(mid);
    double c = -std::numeric_limits<double>::infinity();
    for (const TypedDate& d : terms_) c = std::max(c, logSize(d) - d.years * lm);
    double least = 0, most = 0;
    for (const TypedDate& d : terms_) {
      const double s = sgn(d.sum);
      const double x = s * std::exp(logSize(d) - d.years * la - c), y = s * std::exp(logSize(d) - d.years * lb - c);
      least += std::min(x, y);
      most += std::max(x, y);
    }
    if (!(side > 0 ? least > 0 : most < 0)) return false;
    prepare();
    MpfiVar rates(kKeepBits), logGrowth(kKeepBits), term(kKeepBits), total(kKeepBits);
    mpfi_interv_d(rates, a, b);
    mpfi_log1p(logGrowth, rates);
    mpfi_set_ui(total, 0);
    for (std::size_t j = 0; j < terms_.size(); ++j) {
      mpfi_mul(term, dates_[j], logGrowth);
      mpfi_sub(term, logSizes_[j], term);
      mpfi_sub_d(term, term, c);
      mpfi_exp(term, term);
      if (sgn(terms_[j].sum) > 0) {
        mpfi_add(total, total, term);
      } else {
        mpfi_sub(total, total, term);
      }
    }
    return side > 0 ? mpfi_is_strictly_pos(total) > 0 : mpfi_is_strictly_neg(total) > 0;
  }

 private:
  static double logSize(const TypedDate& d) {
    long power = 0;
    const double mantissa = mpz_get_d_2exp(&power, d.sum.get_num_mpz_t());
    long denominatorPower = 0;
    const double denominator = mpz_get_d_2exp(&denominatorPower, d.sum.get_den_mpz_t());
    return std::log(std::abs(mantissa / denominator)) + static_cast<double>(power - denominatorPower) * std::log(2.0);
  }
  // The dates and ln|a_j| as intervals, the first time they are needed.
  void prepare() {
    if (!dates_.empty()) return;
    for (const TypedDate& d : terms_) {
      mpfi_set_q(dates_.emplace_back(kKeepBits), d.yearsTyped.get_mpq_t());
      MpfiVar& size = logSizes_.emplace_back(kKeepBits);
      const mpq_class magnitude = abs(d.sum);
      mpfi_set_q(size, magnitude.get_mpq_t());
      mpfi_log(size, size);
    }
  }

  Terms terms_;
  std::vector<MpfiVar> dates_, logSizes_;
};

// A rate strictly between a and b, 0 where it is one (a crossing of every
// level at 0% is found there exactly), else the mid-point; none between
// neighbouring doubles.
std::optional<double> between(double a, double b) {
  const double m = a < 0 && 0 < b ? 0.0 : a + (b - a) / 2;
  if (!(a < m && m < b)) return std::nullopt;
  return m;
}

// Where f_(k+1) (`slope`) changes side between p and q and f_k (`level`,
// `value`) turns there: a rate between them beyond which f_k crosses 0 at
// most once on either side, where one is needed.
std::optional<double> turnOf(RateEvaluator& value, Level& level, RateEvaluator& slope, double p, double q) {
  const int sp = slope.at(p, false).sign, sq = slope.at(q, false).sign;
  if (sp * sq >= 0) return std::nullopt;  // monotone from p to q
  // e^(t_k s) f_k falls while f_(k+1) is below 0: it turns toward sp's side.
  const int toward = sp;
  if (value.at(p, false).sign == toward || value.at(q, false).sign == toward) return std::nullopt;
  double a = p, b = q;
  for (;;) {
    const std::optional<double> m = between(a, b);
    if (!m) return std::nullopt;
    if (value.at(*m, false).sign != -toward) return m;
    const int sm = slope.at(*m, false).sign;
    if (sm == 0) return std::nullopt;  // it turns at m, on the far side of 0
    (sm == sp ? a : b) = *m;
    if (level.keepsSide(a, b, -toward)) return std::nullopt;
  }
}

}  // namespace

std::vector<double> crossingParts(RateEvaluator& value, const FlowList& flows, double price, double low,
                                  double high) {
  std::vector<Level> levels;
  levels.emplace_back(termsLessPrice(flows, price));
  while (signChanges(levels.back().terms()) > 1) levels.emplace_back(derived(levels.back().terms()));
  // The top level crosses 0 once at most between the ends.
  std::vector<double> rates{low, high};
  for (std::size_t k = levels.size() - 1; k-- > 0;) {
    RateEvaluator slope(levels[k + 1].terms());
    std::optional<RateEvaluator> own;
    if (k > 0) own.emplace(levels[k].terms());
    RateEvaluator& at = k > 0 ? *own : value;
    std::vector<double> parted{rates.front()};
    for (std::size_t i = 0; i + 1 < rates.size(); ++i) {
      if (const std::optional<double> m = turnOf(at, levels[k], slope, rates[i], rates[i + 1])) parted.push_back(*m);
      parted.push_back(rates[i + 1]);
    }
    rates = std::move(parted);
  }
  return {rates.begin() + 1, rates.end() - 1};
}
