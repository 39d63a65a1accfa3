#include "calc/loans/loan_shop_results.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "calc/common/bracketed_root.h"
#include "calc/loans/loan_math.h"
#include "core/decimal_round.h"
#include "core/numeric.h"
#include "core/rational_rounding.h"
#include "core/typed_rational.h"
#include "core/typed_value.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kAmountBox = 1;
constexpr Int64 kRateBox = 2;
constexpr Int64 kYearsBox = 3;
constexpr Int64 kPerYearBox = 4;
constexpr Int64 kFeesBox = 5;
constexpr Int64 kPenaltyBox = 6;

// The most payments a year the eight-character box can be given.
constexpr double kMaxPerYear = 99999999.0;
// The most payments: that many a year for 100 years.
constexpr Int64 kMaxPayments = 9999999900;
// Rates above this many times the periodic rate of 100% are not searched.
constexpr double kHighestRate = 1e12;
// Newton's method settles within a few steps from the previous horizon's
// rate; one that has not after this many is searched again in a bracket,
// with this many more at most.
constexpr int kOwnSteps = 100;
constexpr int kBracketedSteps = 400;

using Check = std::optional<Refusal>;

Check inputCheck(const LoanShopEntries& e, Int64 perYear) {
  const double boxes[] = {e.amount, e.ratePercent, e.years, e.perYear, e.fees, e.penalty};
  for (Int64 box = kAmountBox; box <= kPenaltyBox; ++box) {
    if (Check r = refuseNotFinite(box, boxes[static_cast<std::size_t>(box - 1)])) return r;
  }
  if (e.amount <= 0) return Refusal{kAmountBox, "The size of the loan must be a positive number."};
  if (e.ratePercent <= -100) return Refusal{kRateBox, "Please choose a loan rate larger than -100%."};
  if (e.years <= 0) return Refusal{kYearsBox, "Please choose a positive value for the length of the mortgage."};
  if (e.years > 100) return Refusal{kYearsBox, "Please choose a mortgage of no more than 100 years."};
  if (perYear <= 0) {
    return Refusal{kPerYearBox, "Please choose a positive value for the number of payments each year."};
  }
  if (e.perYear >= kMaxPerYear + 1) {
    return Refusal{kPerYearBox, "Please choose at most 99,999,999 payments each year."};
  }
  return std::nullopt;
}

// What the payments of `payment` up to horizon j and the final payment
// `last` there are worth at the periodic rate r.
long double worthAt(long double payment, long double last, double j, long double r) {
  const long double d = std::log1p(r);
  long double v = payment == 0 ? 0 : payment * annuityFactor(j, d);
  if (last != 0) v += last * std::exp(-j * d);
  return v;
}

// The periodic rate at which the payments and the final payment are worth
// `target`: Newton's method from `start` (the previous horizon's rate),
// stopped within 0.1% of the target. Its own steps (in long double) are kept
// while they stay where the worth can be computed and settle within the step
// bound; otherwise the search runs again inside a bracket above -100% where
// the worth changes sign, bisecting where a step leaves it.
std::optional<long double> horizonRate(long double payment, long double last, double j, long double target,
                                       long double start) {
  const auto value = [&](long double r) { return worthAt(payment, last, j, r) - target; };
  const auto slope = [&](long double r) {
    // At r = 0 the slope is taken at 0.1%: minus the sum of t payment (1 +
    // q)^-(t + 1) and j last (1 + q)^-(j + 1).
    const long double d = std::log1p(r == 0 ? 0.001L : r);
    return -std::exp(-d) * (payment * timeWeightedAnnuity(j, d) + j * last * std::exp(-j * d));
  };
  const long double tolerance = 0.001L * target;
  const auto accepted = [tolerance](long double f) { return std::fabs(f) <= tolerance; };
  // (1 + r)^-j no larger than e^600, and 1 + r itself no smaller than e^-36.
  const Interval domain{std::expm1(std::max(-600.0 / j, -36.0)), kHighestRate};
  if (const std::optional<long double> r = newtonRun<long double>(
          {.value = value, .slope = slope, .accepted = accepted, .lo = domain.lo, .hi = domain.hi, .maxSteps = kOwnSteps},
          start)) {
    return r;
  }

  BracketedSearch s;
  s.value = [&value](double r) { return static_cast<double>(value(r)); };
  s.next = [&value, &slope](double r) { return static_cast<double>(r - value(r) / slope(r)); };
  s.accepted = [&accepted](double, double f) { return accepted(f); };
  s.bracket = {domain.lo, findUpperBracket(s.value, domain.lo, 1, kHighestRate)};
  if (std::isnan(s.bracket.hi)) return std::nullopt;
  const BracketedRoot root = bracketedRoot(s, static_cast<double>(start),
                                           {.maxSteps = kBracketedSteps, .maxOwnRun = kLoanNewtonRunLimit});
  if (!root.found) return std::nullopt;
  return root.x;
}

// The whole number of payments in `years` at `perYear` payments a year, from
// the decimal typed for the years: the product's floor, 0 beyond
// kMaxPayments.
Int64 paymentCount(Int64 perYear, double years) {
  const mpz_class whole = flooredWhole(mpz_class(perYear) * typedRational(years));
  if (sgn(whole) < 0 || whole > kMaxPayments) return 0;
  return whole.get_si();
}

}  // namespace

LoanShopEntries loanShopEntries(const MainWindow& w) {
  return {.amount = w.gBoxVal(kAmountBox),
          .ratePercent = w.gBoxVal(kRateBox),
          .years = w.gBoxVal(kYearsBox),
          .perYear = w.gBoxVal(kPerYearBox),
          .fees = w.gBoxVal(kFeesBox),
          .penalty = w.gBoxVal(kPenaltyBox)};
}

std::vector<Int64> repaymentHorizons(Int64 m, Int64 n) {
  std::vector<Int64> x;
  if (m < 1) return x;
  x.push_back(m);
  Int64 step = m;
  if (n > 20 * m) {
    for (Int64 year : {2, 3, 4, 5, 7, 9, 11, 13, 15}) x.push_back(year * m);
    // The smallest multiple of five years' payments that is at least a tenth
    // of the payments left after year 15.
    const Int64 left = n - x.back();
    step = 5 * m * std::max<Int64>(1, (left + 50 * m - 1) / (50 * m));
  }
  while (x.back() < n) x.push_back(x.back() + step);
  if (x.back() > n) x.pop_back();
  if (n > 0 && (x.empty() || x.back() < n)) x.push_back(n);
  return x;
}

Outcome<LoanShopTable> shopLoan(const LoanShopEntries& e) {
  const Int64 perYear = truncToInt64(e.perYear);
  if (Check r = inputCheck(e, perYear)) return *r;

  const double m = static_cast<double>(perYear);
  // m times the years as typed, exactly: 93,031,800 a year for 22.4 years
  // are 2,083,912,320 payments, though the doubles' product falls short.
  // The checks above keep it within kMaxPayments.
  const Int64 n = paymentCount(perYear, e.years);
  if (n < 1) return Refusal{kYearsBox, "Please choose a loan that lasts at least one payment period."};
  // The amount received must be positive.
  if (e.fees >= e.amount) return Refusal{kFeesBox, "The fees must be smaller than the amount borrowed."};

  const long double amount = typedValue(e.amount);
  const long double i = typedValue(e.ratePercent) / (100.0L * m);
  const long double d = std::log1p(i);
  const double payment = toCents(static_cast<double>(amount / annuityFactor(static_cast<long double>(n), d)));
  if (!std::isfinite(m * payment)) {
    return Refusal{kAmountBox, "The payments of this loan are too large to compute."};
  }

  std::vector<Int64> horizons = repaymentHorizons(perYear, n);
  if (horizons.size() > static_cast<std::size_t>(kMaxHorizons)) horizons.resize(kMaxHorizons);
  LoanShopTable table{.perYear = perYear, .rows = {}};
  table.rows.reserve(horizons.size());
  const long double fees = typedValue(e.fees), penalty = typedValue(e.penalty);
  const long double target = amount - fees;
  long double start = i + (fees + penalty) / (100.0L * m * amount);
  for (const Int64 j : horizons) {
    long double balance = 0;
    long double last = 0;
    if (j < n) {
      if (i != 0) {
        balance = payment == 0 ? 0 : payment * annuityFactor(static_cast<long double>(n - j), d);
      } else {
        // The amount less j payments, from their decimals.
        balance = nearestLongDouble(typedRational(e.amount) - mpz_class(j) * typedRational(payment));
      }
      last = balance + penalty;
    }
    const std::optional<long double> rate = horizonRate(payment, last, static_cast<double>(j), target, start);
    if (rate) start = *rate;
    table.rows.push_back({.payments = j,
                          .annualPayment = m * payment,
                          .balance = static_cast<double>(balance),
                          .ratePercent = rate ? std::optional(static_cast<double>(100 * m * *rate)) : std::nullopt});
  }
  return table;
}
