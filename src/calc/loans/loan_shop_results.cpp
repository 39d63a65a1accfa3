#include "calc/loans/loan_shop_results.h"

#include <algorithm>
#include <cmath>

#include "calc/common/bracketed_root.h"
#include "calc/loans/loan_math.h"
#include "flow/compute_step.h"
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

struct Inputs {
  double amount, rate, years, fees, penalty;
  Int64 perYear;
};

bool inputsPass(MainWindow& w, const Inputs& in, double perYearBox) {
  for (Int64 box = kAmountBox; box <= kPenaltyBox; ++box) {
    if (!finiteOrRefuse(w, box, w.gBoxVal(box))) return false;
  }
  if (in.amount <= 0) return refuseEntry(w, kAmountBox, "The size of the loan must be a positive number.");
  if (in.rate <= -100) return refuseEntry(w, kRateBox, "Please choose a loan rate larger than -100%.");
  if (in.years <= 0) return refuseEntry(w, kYearsBox, "Please choose a positive value for the length of the mortgage.");
  if (in.years > 100) return refuseEntry(w, kYearsBox, "Please choose a mortgage of no more than 100 years.");
  if (in.perYear <= 0) {
    return refuseEntry(w, kPerYearBox, "Please choose a positive value for the number of payments each year.");
  }
  if (perYearBox >= kMaxPerYear + 1) {
    return refuseEntry(w, kPerYearBox, "Please choose at most 99,999,999 payments each year.");
  }
  return true;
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
  s.lo = std::expm1(std::max(-600.0 / j, -36.0));
  s.hi = kHighestRate;
  s.maxSteps = kOwnSteps;
  const BracketedRoot own = ownIteration(s, start);
  if (own.found) return {true, own.x};

  s.hi = findUpperBracket(s.value, s.lo, 1, kHighestRate);
  if (std::isnan(s.hi)) return {};
  s.maxSteps = kBracketedSteps;
  const BracketedRoot root = bracketedRoot(s, start);
  return {root.found, root.x};
}

}  // namespace

Int64 loanShopPerYear(const MainWindow& w) { return truncToInt64(w.gBoxVal(kPerYearBox)); }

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

void prepayDates(MainWindow& w, Int64 m, Int64 n) {
  GraphModule& gm = w.graphModule;
  const std::vector<Int64> horizons = repaymentHorizons(m, n);
  gm.gFirstObs = 1;
  gm.gLastObs = 0;
  for (Int64 h : horizons) {
    if (gm.gLastObs == kMaxHorizons) break;
    ++gm.gLastObs;
    gm.gXToGraph(gm.gLastObs, 1) = static_cast<double>(h);
  }
}

void loanShopResults(MainWindow& w) {
  const Inputs in{w.gBoxVal(kAmountBox), w.gBoxVal(kRateBox),   w.gBoxVal(kYearsBox),
                  w.gBoxVal(kFeesBox),   w.gBoxVal(kPenaltyBox), loanShopPerYear(w)};
  w.gCheck = -1;
  if (!inputsPass(w, in, w.gBoxVal(kPerYearBox))) return;

  const double m = static_cast<double>(in.perYear);
  const Int64 n = truncToInt64(m * in.years + 1e-9);
  if (n < 1) {
    refuseEntry(w, kYearsBox, "Please choose a loan that lasts at least one payment period.");
    return;
  }
  // The amount received must be positive.
  if (in.fees >= in.amount) {
    refuseEntry(w, kFeesBox, "The fees must be smaller than the amount borrowed.");
    return;
  }

  const double i = in.rate / (100 * m);
  const double count = static_cast<double>(n);
  const double payment = toCents(i == 0 ? in.amount / count : in.amount / annuityFactor(count, i));
  if (!std::isfinite(m * payment)) {
    refuseEntry(w, kAmountBox, "The payments of this loan are too large to compute.");
    return;
  }

  prepayDates(w, in.perYear, n);
  GraphModule& gm = w.graphModule;
  const double target = in.amount - in.fees;
  double start = i + (in.fees + in.penalty) / (100 * m * in.amount);
  for (Int64 k = gm.gFirstObs; k <= gm.gLastObs; ++k) {
    const Int64 j = truncToInt64(gm.gXToGraph(k, 1));
    double balance = 0;
    double last = 0;
    if (j < n) {
      if (i != 0) {
        balance = payment == 0 ? 0 : payment * annuityFactor(static_cast<double>(n - j), i);
      } else {
        balance = in.amount - static_cast<double>(j) * payment;
      }
      last = balance + in.penalty;
    }
    gm.gYToGraph(k, 1) = m * payment;
    gm.gYToGraph(k + kLoanShopStride, 1) = balance;
    const RowRate rate = horizonRate(payment, last, static_cast<double>(j), target, start);
    gm.gXToGraph(k + kLoanShopStride, 1) = rate.found ? 1 : 0;
    gm.gYToGraph(k + 2 * kLoanShopStride, 1) = rate.found ? 100 * m * rate.r : 0;
    if (rate.found) {
      start = rate.r;
      w.gR = rate.r;
      w.gPV = worthAt(payment, last, static_cast<double>(j), rate.r);
    }
  }
}
