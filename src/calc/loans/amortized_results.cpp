#include "calc/loans/amortized_results.h"

#include <cmath>
#include <optional>

#include "calc/common/period_word.h"
#include "calc/loans/loan_math.h"
#include "core/decimal_round.h"
#include "core/numeric.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kAmountBox = 1;
constexpr Int64 kRateBox = 2;
constexpr Int64 kPerYearBox = 3;
constexpr Int64 kCountBox = 4;
constexpr Int64 kPaymentBox = 5;

const char* const kRateTooLarge = "The annual interest rate is larger than 10,000%!";

using Check = std::optional<Refusal>;

Check refuse(Int64 box, const char* message) { return Refusal{box, message}; }

Check wholeCountCheck(Int64 box, double v, const char* notPositive, const char* notWhole, const char* tooMany) {
  if (Check r = refuseNotFinite(box, v)) return r;
  if (v <= 0) return refuse(box, notPositive);
  if (v > std::floor(v)) return refuse(box, notWhole);
  if (v > kMaxLoanCount) return refuse(box, tooMany);
  return std::nullopt;
}

// Input checks on the boxes read, in box order; the first failure refuses.
Check inputCheck(const LoanEntries& e) {
  const Int64 c = e.solve;
  if (c != kSolveAmount) {
    if (Check r = refuseNotFinite(kAmountBox, e.amount)) return r;
    if (e.amount <= 0) return refuse(kAmountBox, "The amount borrowed must be a positive number.");
  }
  if (c != kSolveRate) {
    if (Check r = refuseNotFinite(kRateBox, e.ratePercent)) return r;
    if (e.ratePercent <= -100) return refuse(kRateBox, "Please choose an interest rate that is larger than -100%.");
  }
  if (c != kSolvePerYear) {
    if (Check r = wholeCountCheck(kPerYearBox, e.perYear,
                                  "Please choose a positive value for the number of payments per year.",
                                  "The number of payments per year must be an integer (whole) number.",
                                  "Please choose at most 9,999,999,999 payments per year.")) {
      return r;
    }
  }
  if (c != kSolveCount) {
    if (Check r = wholeCountCheck(kCountBox, e.count, "Please choose a positive value for the total number of payments.",
                                  "The total number of payments must be an integer (whole) number.",
                                  "Please choose at most 9,999,999,999 payments.")) {
      return r;
    }
  }
  if (c != kSolvePayment) {
    if (Check r = refuseNotFinite(kPaymentBox, e.payment)) return r;
    if (e.payment <= 0) return refuse(kPaymentBox, "The periodic loan payments must be positive.");
  }
  return std::nullopt;
}

// The tests of the chosen solve all run; a later one that fires replaces the
// refusal of an earlier one.
Check solvableCheck(Int64 c, const LoanTerms& t, double n) {
  const double pv = t.amount, rate = t.rate, x = t.payment;
  const double k = static_cast<double>(t.perYear);
  Check last;
  switch (c) {
    case kSolveRate: {
      // The amount lies below what the payments are worth at 10,000% a year.
      const double a = k * x / 100;
      if (a > pv && std::log(a - pv) > std::log(a) - growthLog(n, 100 / k)) last = refuse(kPaymentBox, kRateTooLarge);
      break;
    }
    case kSolveAmount:
    case kSolvePayment: {
      const double growth = growthLog(n, 0.01 * rate / k);
      if (growth > kLoanGrowthLogLimit) last = refuse(kRateBox, "Please choose a smaller interest rate.");
      if (-growth > kLoanGrowthLogLimit) last = refuse(kRateBox, "Please choose a larger interest rate.");
      break;
    }
    case kSolveCount:
      if (0.01 * rate * pv >= k * x) {
        last = refuse(kPaymentBox,
                      "These payments don't cover the interest and thus are not large enough to ever pay off this loan!");
      }
      break;
    case kSolvePerYear:
      if (rate >= 0 && pv > n * x) {
        last = refuse(kCountBox,
                      "Unless the loan rate is negative, the sum of the payments cannot be less than the amount borrowed!");
      }
      if (rate >= 0 && n * x == pv) {
        last = refuse(kCountBox,
                      "Because the sum of the payments equals the amount borrowed, this loan must be repaid immediately!");
      }
      if (rate == 0 && std::round(pv) != std::round(n * x)) {
        last = refuse(kCountBox, "If the interest rate is 0%, the sum of the payments must equal the amount borrowed!");
      }
      // The rate itself as the periodic rate of one payment in 100 years.
      if (1 + rate > 0 && x > rate * pv && std::log(1 - rate * pv / x) > -growthLog(n, rate)) {
        last = refuse(kCountBox,
                      "The payments are so large relative to the amount borrowed that you must wait more than 100 years "
                      "between payments!");
      }
      break;
    default:
      break;
  }
  return last;
}

Check solveAmount(LoanTerms& t, double n, double i) {
  const double pv = t.rate == 0 ? n * t.payment : toCents(t.payment * annuityFactor(n, i));
  if (!std::isfinite(pv)) return refuse(kPaymentBox, "The amount borrowed is too large to compute.");
  if (pv == 0) return refuse(kPaymentBox, "The amount borrowed rounds to $0.00: its duration cannot be computed.");
  t.amount = pv;
  return std::nullopt;
}

Check solveRate(LoanTerms& t, double n) {
  const LoanSolve s = solveLoanRate(t.amount, t.payment, n, static_cast<double>(t.perYear));
  switch (s.outcome) {
    case LoanSearch::Found:
      break;
    case LoanSearch::Above:
      return refuse(kPaymentBox, kRateTooLarge);
    case LoanSearch::None:
    case LoanSearch::Below:
      return refuse(kPaymentBox, "No interest rate above -100% makes these payments repay the loan.");
    case LoanSearch::NotSettled:
      return refuse(kPaymentBox, "The interest rate of this loan could not be found.");
  }
  t.rate = 100 * s.value * static_cast<double>(t.perYear);
  return std::nullopt;
}

Check solvePerYear(LoanTerms& t, double n) {
  if (t.rate == 0) {
    t.perYear = 1;
    return std::nullopt;
  }
  const double j = 0.01 * t.rate;
  const LoanSolve s = wholePaymentsPerYear(t.amount, t.payment, n, j);
  switch (s.outcome) {
    case LoanSearch::Found:
      break;
    case LoanSearch::None:
      return refuse(kCountBox, "At a negative rate the payments must sum to less than the amount!");
    case LoanSearch::Below:
      return refuse(kCountBox, "The payments would have to be more than two years apart!");
    case LoanSearch::Above:
      return refuse(kCountBox, "More than 9,999,999,999 payments a year would be needed!");
    case LoanSearch::NotSettled:
      return refuse(kCountBox, "The number of payments per year could not be found for these values.");
  }
  // Above -100% a year, every whole number of payments a year leaves the
  // periodic rate above -100%.
  t.perYear = truncToInt64(s.value);
  return std::nullopt;
}

// How far past a whole count of payments the closed form may land by binary
// noise alone, relative to the count.
constexpr double kBinaryNoise = 1e-9;

// The balance left right after n payments; positive while the loan is not
// repaid.
double balanceAfter(const LoanTerms& t, double n, double i) {
  return (t.amount - t.payment * annuityFactor(n, i)) * std::exp(growthLog(n, i));
}

Check solveCount(LoanTerms& t, double i) {
  const double v = t.rate == 0 ? t.amount / t.payment
                               : -std::log1p(-0.01 * t.amount * t.rate / (static_cast<double>(t.perYear) * t.payment)) /
                                     std::log1p(i);
  double count = std::ceil(v);
  // Where the payments repay the loan exactly, the closed form lands on
  // either side of the whole count by its last binary digits. Just above a
  // whole count, that count is decided in cents: it is enough when it leaves
  // less than half a cent.
  const double whole = std::floor(v);
  if (whole >= 1 && v - whole <= kBinaryNoise * whole && count <= kMaxLoanCount &&
      balanceAfter(t, whole, i) < kHalfCent) {
    count = whole;
  }
  if (!(count <= kMaxLoanCount)) {
    return refuse(kPaymentBox, "More than 9,999,999,999 payments would be needed to repay this loan!");
  }
  t.payments = truncToInt64(count);
  return std::nullopt;
}

Check solvePayment(LoanTerms& t, double n, double i) {
  const double x = t.rate == 0 ? toCents(t.amount / n) : toCents(t.amount / annuityFactor(n, i));
  if (!std::isfinite(x)) return refuse(kAmountBox, "The payments of this loan are too large to compute.");
  t.payment = x;
  return std::nullopt;
}

// The box to correct when the solved loan itself cannot be represented.
Int64 sizeBox(Int64 choice) {
  switch (choice) {
    case kSolvePayment:
      return kAmountBox;
    case kSolveRate:
    case kSolvePerYear:
      return kCountBox;
    default:
      return kPaymentBox;
  }
}

}  // namespace

LoanEntries loanEntries(const MainWindow& w) {
  const Int64 c = w.gChoice;
  auto known = [&w, c](Int64 box) { return c + 1 != box ? w.gBoxVal(box) : 0.0; };
  return {.solve = c,
          .amount = known(kAmountBox),
          .ratePercent = known(kRateBox),
          .perYear = known(kPerYearBox),
          .count = known(kCountBox),
          .payment = known(kPaymentBox)};
}

double SolvedLoan::solvedValue() const {
  switch (solved) {
    case kSolveAmount:
      return terms.amount;
    case kSolveRate:
      return terms.rate;
    case kSolvePerYear:
      return static_cast<double>(terms.perYear);
    case kSolveCount:
      return static_cast<double>(terms.payments);
    default:
      return terms.payment;
  }
}

Outcome<SolvedLoan> solveLoan(const LoanEntries& e) {
  const Int64 c = e.solve;
  if (c < kSolveAmount || c > kSolvePayment) return Refusal{kAmountBox, "Please select the attribute you want calculated."};
  if (Check r = inputCheck(e)) return *r;
  SolvedLoan loan;
  loan.solved = c;
  LoanTerms& t = loan.terms;
  t.amount = e.amount;
  t.rate = e.ratePercent;
  t.perYear = truncToInt64(e.perYear);
  t.payments = truncToInt64(e.count);
  t.payment = e.payment;
  const double n = e.count;
  if (Check r = solvableCheck(c, t, n)) return *r;

  const double i = c == kSolvePerYear ? 0 : 0.01 * t.rate / static_cast<double>(t.perYear);
  Check failed;
  switch (c) {
    case kSolveAmount:
      failed = solveAmount(t, n, i);
      break;
    case kSolveRate:
      failed = solveRate(t, n);
      break;
    case kSolvePerYear:
      failed = solvePerYear(t, n);
      break;
    case kSolveCount:
      failed = solveCount(t, i);
      break;
    default:
      failed = solvePayment(t, n, i);
      break;
  }
  if (failed) return *failed;

  const double k = static_cast<double>(t.perYear);
  const double periods = loanDurationPeriods(static_cast<double>(t.payments), 0.01 * t.rate / k, t.payment, t.amount);
  // The duration of the solved loan must be a number.
  if (!std::isfinite(periods / k)) return Refusal{sizeBox(c), "The duration of this loan is too large to compute."};
  loan.durationYears = periods / k;
  loan.periodWord = periodWord(t.perYear);
  return loan;
}
