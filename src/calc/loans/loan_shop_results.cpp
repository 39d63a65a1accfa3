#include "calc/loans/loan_shop_results.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "calc/common/bracketed_root.h"
#include "calc/loans/loan_math.h"
#include "core/decimal_round.h"
#include "core/numeric.h"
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

// What the payments up to horizon j and the final payment `last` there are
// worth at the periodic rate r.
double worthAt(double payment, double last, double j, double r) {
  if (r == 0) return j * payment + last;
  double v = payment == 0 ? 0 : payment * annuityFactor(j, r);
  if (last != 0) v += last * std::exp(-growthLog(j, r));
  return v;
}

struct RowRate {
  bool found = false;
  double r = 0;
};

// The periodic rate at which the payments and the final payment are worth
// `target`: Newton's method from `start` (the previous horizon's rate),
// stopped within 0.1% of the target. Its own steps are kept while they stay
// where the worth can be computed and settle within the step bound;
// otherwise the search runs again inside a bracket above -100% where the
// worth changes sign, bisecting where a step leaves it.
RowRate horizonRate(double payment, double last, double j, double target, double start) {
  BracketedSearch s;
  s.value = [&](double r) { return worthAt(payment, last, j, r) - target; };
  s.next = [&](double r) {
    // At r = 0 the slope is taken at 0.1%.
    const double q = r == 0 ? 0.001 : r;
    const double g = growthLog(j, q);
    const double discount = std::exp(-(g + std::log1p(q)));  // (1 + q)^-(j + 1)
    const double slope = j * (payment / q) * discount - payment / (q * q) * -std::expm1(-g) - j * last * discount;
    return r - s.value(r) / slope;
  };
  const double tolerance = 0.001 * target;
  s.accepted = [tolerance](double, double f) { return std::abs(f) <= tolerance; };
  // (1 + r)^-j no larger than e^600, and 1 + r itself no smaller than e^-36.
  s.domain = {std::expm1(std::max(-600.0 / j, -36.0)), kHighestRate};
  const RootSolved root = solveRoot(
      s, start,
      [&s, start]() -> Bracketing {
        const double hi = findUpperBracket(s.value, s.domain.lo, 1, kHighestRate);
        if (std::isnan(hi)) return {};
        return {.brackets = {{s.domain.lo, hi}}, .start = start};
      },
      {.ownSteps = kOwnSteps, .bracketed = {.maxSteps = kBracketedSteps}});
  return {root.found, root.x};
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
  const Int64 n = truncToInt64(m * e.years + 1e-9);
  if (n < 1) return Refusal{kYearsBox, "Please choose a loan that lasts at least one payment period."};
  // The amount received must be positive.
  if (e.fees >= e.amount) return Refusal{kFeesBox, "The fees must be smaller than the amount borrowed."};

  const double i = e.ratePercent / (100 * m);
  const double count = static_cast<double>(n);
  const double payment = toCents(i == 0 ? e.amount / count : e.amount / annuityFactor(count, i));
  if (!std::isfinite(m * payment)) {
    return Refusal{kAmountBox, "The payments of this loan are too large to compute."};
  }

  std::vector<Int64> horizons = repaymentHorizons(perYear, n);
  if (horizons.size() > static_cast<std::size_t>(kMaxHorizons)) horizons.resize(kMaxHorizons);
  LoanShopTable table{.perYear = perYear, .rows = {}};
  table.rows.reserve(horizons.size());
  const double target = e.amount - e.fees;
  double start = i + (e.fees + e.penalty) / (100 * m * e.amount);
  for (const Int64 j : horizons) {
    double balance = 0;
    double last = 0;
    if (j < n) {
      if (i != 0) {
        balance = payment == 0 ? 0 : payment * annuityFactor(static_cast<double>(n - j), i);
      } else {
        balance = e.amount - static_cast<double>(j) * payment;
      }
      last = balance + e.penalty;
    }
    const RowRate rate = horizonRate(payment, last, static_cast<double>(j), target, start);
    if (rate.found) start = rate.r;
    table.rows.push_back({.payments = j,
                          .annualPayment = m * payment,
                          .balance = balance,
                          .rated = rate.found,
                          .ratePercent = rate.found ? 100 * m * rate.r : 0});
  }
  return table;
}
