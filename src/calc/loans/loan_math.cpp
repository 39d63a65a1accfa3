#include "calc/loans/loan_math.h"

#include <algorithm>

#include "calc/common/bracketed_root.h"

namespace {

// Below this |n ln(1 + i)| the duration's sum is taken from its series in
// ln(1 + i): the closed form would lose digits to cancellation there.
constexpr double kSeriesSpan = 1e-3;

// sum over t = 1..n of (t - n) (1 + i)^-t.
double laterPaymentWeights(double n, double i) {
  const double d = std::log1p(i);
  if (std::abs(n * d) < kSeriesSpan) {
    // With (1 + i)^-t = e^(-d t): the sum of (-d)^k / k! (S(k+1) - n S(k)),
    // S(k) = 1^k + ... + n^k, to the fifth term.
    const double m = n - 1, p = n + 1;
    const double terms[5] = {
        -n * m / 2,
        -n * p * m / 6,
        -n * n * p * m / 12,
        -n * p * m * (3 * n * n - 2) / 60,
        -n * n * p * m * (2 * n * n - 3) / 60,
    };
    double sum = 0, power = 1;
    for (int k = 0; k < 5; ++k) {
      sum += power * terms[k];
      power *= -d / (k + 1);
    }
    return sum;
  }
  return ((1 + i) * annuityFactor(n, i) - n) / i;
}

// What n payments of `payment` at m payments a year and the nominal annual
// rate j repay beyond `amount`.
double overRepaid(double amount, double payment, double n, double j, double m) {
  return payment * annuityFactor(n, j / m) - amount;
}

}  // namespace

double growthLog(double n, double i) { return n * std::log1p(i); }

double annuityFactor(double n, double i) {
  if (i == 0) return n;
  return -std::expm1(-growthLog(n, i)) / i;
}

double loanDurationPeriods(double n, double i, double payment, double amount) {
  return n + (payment / amount) * laterPaymentWeights(n, i);
}

LoanSolve solveLoanRate(double amount, double payment, double n, double perYear) {
  if (std::abs(amount - n * payment) < 0.0001) return {LoanSearch::Found, 0};
  const double start = payment / amount;
  // Where the payments are worth their perpetuity already, no step is taken.
  if (growthLog(n, start) > kLoanGrowthLogLimit) return {LoanSearch::Found, start};

  const auto worth = [&](double r) { return payment * annuityFactor(n, r); };
  BracketedSearch s;
  s.value = [&](double r) { return worth(r) - amount; };
  s.next = [&](double r) {
    const double g = growthLog(n, r);
    const double slope =
        (payment / r) * n * std::exp(-(g + std::log1p(r))) - payment * -std::expm1(-g) / (r * r);
    return r + (amount - worth(r)) / slope;
  };
  const double tolerance = 1e-6 * amount;
  s.accepted = [tolerance](double, double f) { return std::abs(f) <= tolerance; };
  s.bracket = {std::nextafter(-1.0, 0.0), 200 / perYear};

  if (!(s.value(s.bracket.lo) > 0)) return {LoanSearch::None, 0};
  if (s.value(s.bracket.hi) > 0) return {LoanSearch::Above, 0};
  const BracketedRoot root = bracketedRoot(s, start);
  if (!root.found) return {LoanSearch::NotSettled, 0};
  return {LoanSearch::Found, root.x};
}

LoanSolve solvePaymentsPerYear(double amount, double payment, double n, double j) {
  const double sum = n * payment;
  // The amount repaid rises with m toward n * payment at a positive rate and
  // falls toward it at a negative one.
  if (j > 0 ? amount >= sum : amount <= sum) return {LoanSearch::None, 0};

  BracketedSearch s;
  s.value = [&](double m) { return overRepaid(amount, payment, n, j, m); };
  const double tolerance = 1e-6 * amount;
  s.accepted = [tolerance](double, double f) { return std::abs(f) <= tolerance; };
  s.bracket.lo = std::max(0.5, -j);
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

LoanSolve wholePaymentsPerYear(double amount, double payment, double n, double j) {
  const LoanSolve root = solvePaymentsPerYear(amount, payment, n, j);
  if (root.outcome != LoanSearch::Found) return root;
  // The count K whose half counts K - 1/2 and K + 1/2 enclose the root (a
  // root at a half count itself goes up), told by the sign of the amount
  // over-repaid there: the search's tolerance on the amount leaves the root
  // itself too far off to round. Below the search's low end the root cannot
  // lie.
  const double lowEnd = std::max(0.5, -j);
  const auto notAboveRoot = [&](double k) {
    const double m = k - 0.5;
    if (m <= lowEnd) return true;
    const double f = overRepaid(amount, payment, n, j, m);
    return j > 0 ? !(f > 0) : !(f < 0);
  };
  const double k = lastWholeHolding(notAboveRoot, root.value + 0.5, 1, kMaxLoanCount + 1);
  if (k > kMaxLoanCount) return {LoanSearch::Above, 0};
  return {LoanSearch::Found, k};
}
