#include "calc/loans/loan_math.h"

#include <algorithm>
#include <limits>

#include "calc/common/bracketed_root.h"
#include "calc/common/geometric_series.h"
#include "calc/loans/loan_rate_look.h"
#include "core/rational_rounding.h"
#include "core/typed_rational.h"
#include "core/typed_value.h"

namespace {

constexpr long double kEndless = std::numeric_limits<long double>::infinity();

// The share of the amount within which the searches stop: a millionth.
constexpr long kLoanStopFraction = 1000000;

long double loanStopTolerance(const LevelLoan& loan) { return (1.0L / kLoanStopFraction) * loan.amount; }

// What the payments repay beyond the amount at the periodic rate of log d.
// Over a short span of growth the worth is close to count x payment, and the
// exact excess less the small shortfall keeps every digit; beyond it the
// shortfall is close to the count itself, and the worth is taken as it is.
long double repaidBeyond(const LevelLoan& loan, long double d) {
  if (std::fabs(loan.count * d) <= 1) return loan.excess - loan.payment * annuityShortfall(loan.count, d);
  return loan.payment * annuityFactor(loan.count, d) - loan.amount;
}

// What the payments repay beyond the amount at m payments a year and the
// nominal annual rate j. At m = -j, where a rate of -100% a period makes
// them worth without bound, the double m may fall a hair short of the long
// double -j: the rate is then taken as -100%.
long double repaidBeyondAt(const LevelLoan& loan, long double j, double m) {
  const long double r = j / m;
  return r <= -1 ? kEndless : repaidBeyond(loan, std::log1p(r));
}

}  // namespace

// At a rate of -100% (d = -infinity) payments are worth without bound, at an
// infinite one nothing.
long double annuityFactor(long double n, long double d) {
  if (d == 0 || n <= 0) return n;
  if (std::isinf(d)) return d > 0 ? 0 : kEndless;
  // e^-d (1 + e^-d + ... + e^-(n-1)d)
  return std::exp(-d) * geometricSum(-d, n);
}

long double annuityShortfall(long double n, long double d) {
  if (d == 0 || n <= 0) return 0;
  if (std::isinf(d)) return d > 0 ? n : -kEndless;
  // The sum of 1 - e^-td is (1 - e^-d) times the sum over s = 0..n-1 of
  // (n - s) e^-sd: every term of one sign.
  const long double lost = -std::expm1(-d);
  // At a positive rate, as (n + 1) G - W of ratio e^-d: the mean term number
  // of those weights is at most (n + 1) / 2, so nothing cancels.
  if (d > 0) return lost * geometricSum(-d, n) * (n + 1 - meanTermNumber(-d, n));
  // At a negative rate, counted from the last term: e^-(n-1)d times the
  // weighted sum of ratio e^d < 1.
  return lost * std::exp(-(n - 1) * d) * weightedSum(d, n);
}

long double timeWeightedAnnuity(long double n, long double d) {
  if (std::isinf(d) || n <= 0) return d > 0 || n <= 0 ? 0 : kEndless;
  return std::exp(-d) * weightedSum(-d, n);
}

LevelLoan levelLoan(double amount, double payment, Int64 count) {
  const mpq_class lent = typedRational(amount), each = typedRational(payment);
  return {.amount = typedValue(amount),
          .payment = typedValue(payment),
          .count = static_cast<long double>(count),
          .excess = nearestLongDouble(mpz_class(count) * each - lent),
          .excessBeforeLast = nearestLongDouble(mpz_class(count - 1) * each - lent),
          .typedAmount = lent,
          .typedPayment = each};
}

mpq_class exactLoanStopTolerance(const LevelLoan& loan) { return loan.typedAmount / kLoanStopFraction; }

LoanSolve solveLoanRate(const LevelLoan& loan, double perYear) {
  if (std::fabs(loan.excess) < 0.0001L) return {LoanSearch::Found, 0};
  const long double quotient = loan.payment / loan.amount;
  // Where the payments are worth their perpetuity already, no step is taken.
  if (loan.count * std::log1p(quotient) > kCompoundingLogLimit) {
    return {LoanSearch::Found, quotient};
  }

  const auto value = [&loan](long double r) { return repaidBeyond(loan, std::log1p(r)); };
  // The slope of the payments' worth: -payment times the sum of t (1 +
  // r)^-(t + 1).
  const auto slope = [&loan](long double r) {
    const long double d = std::log1p(r);
    return -loan.payment * std::exp(-d) * timeWeightedAnnuity(loan.count, d);
  };
  const long double tolerance = loanStopTolerance(loan);
  const auto accepted = [tolerance](long double f) { return std::fabs(f) <= tolerance; };
  const long double highest = 200.0L / perYear;
  if (const std::optional<long double> r = newtonRun<long double>(
          {.value = value, .slope = slope, .accepted = accepted, .lo = -1, .hi = highest}, quotient)) {
    return {LoanSearch::Found, *r};
  }

  // Newton's step left the bracket: the same steps inside it, bisecting
  // after three that have not halved it (far from the root of a long loan
  // Newton's steps crawl, e^-nd changing by a factor e with each). On
  // doubles, each decision the exact value's.
  LoanRateLook look(loan);
  BracketedSearch s;
  s.value = [&look](double r) { return look.at(r).value; };
  s.next = [&look](double r) { return look.at(r).next; };
  s.accepted = [&look](double r, double) { return look.at(r).accepted; };
  s.bracket = {std::nextafter(-1.0, 0.0), static_cast<double>(highest)};
  const double atLo = s.value(s.bracket.lo), atHi = s.value(s.bracket.hi);
  if (look.unsettled()) return {LoanSearch::NotSettled, 0};
  if (!(atLo > 0)) return {LoanSearch::None, 0};
  if (atHi > 0) return {LoanSearch::Above, 0};
  const BracketedRoot root = bracketedRoot(s, static_cast<double>(quotient), {.maxOwnRun = kLoanNewtonRunLimit});
  if (!root.found || look.unsettled()) return {LoanSearch::NotSettled, 0};
  return {LoanSearch::Found, root.x};
}

LoanSolve solvePaymentsPerYear(const LevelLoan& loan, long double j) {
  // The amount repaid rises with m toward count x payment at a positive rate
  // and falls toward it at a negative one.
  if (j > 0 ? !(loan.excess > 0) : !(loan.excess < 0)) return {LoanSearch::None, 0};

  BracketedSearch s;
  s.value = [&loan, j](double m) { return static_cast<double>(repaidBeyondAt(loan, j, m)); };
  const double tolerance = static_cast<double>(loanStopTolerance(loan));
  s.accepted = [tolerance](double, double f) { return std::abs(f) <= tolerance; };
  s.bracket.lo = std::max(0.5, static_cast<double>(-j));
  const double atLo = s.value(s.bracket.lo);
  if (std::isnan(atLo)) return {LoanSearch::NotSettled, 0};
  // The solution lies between -j and 0.5 (or, at a positive rate, below 0.5).
  if (j > 0 ? atLo > 0 : atLo < 0) return {LoanSearch::Below, 0};
  if (atLo == 0) return {LoanSearch::Found, s.bracket.lo};

  s.bracket.hi = findUpperBracket(s.value, s.bracket.lo, std::max(1.0, s.bracket.lo), kMaxLoanCount);
  if (std::isnan(s.bracket.hi)) return {LoanSearch::Above, 0};
  const BracketedRoot root = bracketedRoot(s, 1);
  if (!root.found) return {LoanSearch::NotSettled, 0};
  return {LoanSearch::Found, root.x};
}

LoanSolve wholePaymentsPerYear(const LevelLoan& loan, long double j) {
  const LoanSolve root = solvePaymentsPerYear(loan, j);
  if (root.outcome != LoanSearch::Found) return root;
  // The count K whose half counts K - 1/2 and K + 1/2 enclose the root (a
  // root at a half count itself goes up), told by the sign of the amount
  // over-repaid there: the search's tolerance on the amount leaves the root
  // itself too far off to round. Below the search's low end the root cannot
  // lie.
  const double lowEnd = std::max(0.5, static_cast<double>(-j));
  const auto notAboveRoot = [&](double k) {
    const double m = k - 0.5;
    if (m <= lowEnd) return true;
    const long double f = repaidBeyondAt(loan, j, m);
    return j > 0 ? !(f > 0) : !(f < 0);
  };
  const double k = lastWholeHolding(notAboveRoot, static_cast<double>(root.value) + 0.5, 1, kMaxLoanCount + 1);
  if (k > kMaxLoanCount) return {LoanSearch::Above, 0};
  return {LoanSearch::Found, k};
}
