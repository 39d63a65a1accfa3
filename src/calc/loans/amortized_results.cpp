#include "calc/loans/amortized_results.h"

#include <cmath>

#include "calc/common/period_word.h"
#include "calc/loans/loan_math.h"
#include "flow/compute_step.h"
#include "input/boxes.h"
#include "render/decimal_round.h"
#include "render/numeric.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kAmountBox = 1;
constexpr Int64 kRateBox = 2;
constexpr Int64 kPerYearBox = 3;
constexpr Int64 kCountBox = 4;
constexpr Int64 kPaymentBox = 5;

const char* const kRateTooLarge = "The annual interest rate is larger than 10,000%!";

bool wholeCountPasses(MainWindow& w, Int64 box, double v, const char* notPositive, const char* notWhole,
                      const char* tooMany) {
  if (!finiteOrRefuse(w, box, v)) return false;
  if (v <= 0) return refuseEntry(w, box, notPositive);
  if (v > std::floor(v)) return refuseEntry(w, box, notWhole);
  if (v > kMaxLoanCount) return refuseEntry(w, box, tooMany);
  return true;
}

// Input checks on the boxes read, in box order; the first failure refuses.
bool inputsPass(MainWindow& w, double m, double n) {
  const Int64 c = w.gChoice;
  if (c != kSolveAmount) {
    if (!finiteOrRefuse(w, kAmountBox, w.gPV)) return false;
    if (w.gPV <= 0) return refuseEntry(w, kAmountBox, "The amount borrowed must be a positive number.");
  }
  if (c != kSolveRate) {
    if (!finiteOrRefuse(w, kRateBox, w.gR)) return false;
    if (w.gR <= -100) return refuseEntry(w, kRateBox, "Please choose an interest rate that is larger than -100%.");
  }
  if (c != kSolvePerYear &&
      !wholeCountPasses(w, kPerYearBox, m, "Please choose a positive value for the number of payments per year.",
                        "The number of payments per year must be an integer (whole) number.",
                        "Please choose at most 9,999,999,999 payments per year.")) {
    return false;
  }
  if (c != kSolveCount &&
      !wholeCountPasses(w, kCountBox, n, "Please choose a positive value for the total number of payments.",
                        "The total number of payments must be an integer (whole) number.",
                        "Please choose at most 9,999,999,999 payments.")) {
    return false;
  }
  if (c != kSolvePayment) {
    if (!finiteOrRefuse(w, kPaymentBox, w.gX)) return false;
    if (w.gX <= 0) return refuseEntry(w, kPaymentBox, "The periodic loan payments must be positive.");
  }
  return true;
}

// The tests of the chosen solve all run; a later one that fires replaces the
// message of an earlier one. True when none fired.
bool solvable(MainWindow& w, double n) {
  const double pv = w.gPV, rate = w.gR, x = w.gX;
  const double k = static_cast<double>(w.gK);
  switch (w.gChoice) {
    case kSolveRate: {
      // The amount lies below what the payments are worth at 10,000% a year.
      const double a = k * x / 100;
      if (a > pv && std::log(a - pv) > std::log(a) - growthLog(n, 100 / k)) refuseEntry(w, kPaymentBox, kRateTooLarge);
      break;
    }
    case kSolveAmount:
    case kSolvePayment: {
      const double growth = growthLog(n, 0.01 * rate / k);
      if (growth > kLoanGrowthLogLimit) refuseEntry(w, kRateBox, "Please choose a smaller interest rate.");
      if (-growth > kLoanGrowthLogLimit) refuseEntry(w, kRateBox, "Please choose a larger interest rate.");
      break;
    }
    case kSolveCount:
      if (0.01 * rate * pv >= k * x) {
        refuseEntry(w, kPaymentBox,
                    "These payments don't cover the interest and thus are not large enough to ever pay off this loan!");
      }
      break;
    case kSolvePerYear:
      if (rate >= 0 && pv > n * x) {
        refuseEntry(w, kCountBox,
                    "Unless the loan rate is negative, the sum of the payments cannot be less than the amount borrowed!");
      }
      if (rate >= 0 && n * x == pv) {
        refuseEntry(w, kCountBox,
                    "Because the sum of the payments equals the amount borrowed, this loan must be repaid immediately!");
      }
      if (rate == 0 && roundHalfAway(pv) != roundHalfAway(n * x)) {
        refuseEntry(w, kCountBox, "If the interest rate is 0%, the sum of the payments must equal the amount borrowed!");
      }
      // The rate itself as the periodic rate of one payment in 100 years.
      if (1 + rate > 0 && x > rate * pv && std::log(1 - rate * pv / x) > -growthLog(n, rate)) {
        refuseEntry(w, kCountBox,
                    "The payments are so large relative to the amount borrowed that you must wait more than 100 years "
                    "between payments!");
      }
      break;
    default:
      break;
  }
  return w.gCheck < 0;
}

bool solveAmount(MainWindow& w, double n, double i) {
  const double pv = w.gR == 0 ? n * w.gX : toCents(w.gX * annuityFactor(n, i));
  if (!std::isfinite(pv)) return refuseEntry(w, kPaymentBox, "The amount borrowed is too large to compute.");
  if (pv == 0) {
    return refuseEntry(w, kPaymentBox, "The amount borrowed rounds to $0.00: its duration cannot be computed.");
  }
  w.gPV = pv;
  return true;
}

bool solveRate(MainWindow& w, double n) {
  const LoanSolve s = solveLoanRate(w.gPV, w.gX, n, static_cast<double>(w.gK));
  switch (s.outcome) {
    case LoanSearch::Found:
      break;
    case LoanSearch::Above:
      return refuseEntry(w, kPaymentBox, kRateTooLarge);
    case LoanSearch::None:
    case LoanSearch::Below:
      return refuseEntry(w, kPaymentBox, "No interest rate above -100% makes these payments repay the loan.");
    case LoanSearch::NotSettled:
      return refuseEntry(w, kPaymentBox, "The interest rate of this loan could not be found.");
  }
  w.gR = 100 * s.value * static_cast<double>(w.gK);
  return true;
}

bool solvePerYear(MainWindow& w, double n) {
  if (w.gR == 0) {
    w.gK = 1;
    return true;
  }
  const double j = 0.01 * w.gR;
  const LoanSolve s = wholePaymentsPerYear(w.gPV, w.gX, n, j);
  switch (s.outcome) {
    case LoanSearch::Found:
      break;
    case LoanSearch::None:
      return refuseEntry(w, kCountBox,
                         "At a negative rate the payments must sum to less than the amount!");
    case LoanSearch::Below:
      return refuseEntry(w, kCountBox,
                         "The payments would have to be more than two years apart!");
    case LoanSearch::Above:
      return refuseEntry(w, kCountBox,
                         "More than 9,999,999,999 payments a year would be needed!");
    case LoanSearch::NotSettled:
      return refuseEntry(w, kCountBox, "The number of payments per year could not be found for these values.");
  }
  // Above -100% a year, every whole number of payments a year leaves the
  // periodic rate above -100%.
  w.gK = truncToInt64(s.value);
  return true;
}

bool solveCount(MainWindow& w, double i) {
  const double v = w.gR == 0 ? w.gPV / w.gX
                             : -std::log1p(-0.01 * w.gPV * w.gR / (static_cast<double>(w.gK) * w.gX)) / std::log1p(i);
  const double count = std::ceil(v);
  if (!(count <= kMaxLoanCount)) {
    return refuseEntry(w, kPaymentBox,
                       "More than 9,999,999,999 payments would be needed to repay this loan!");
  }
  w.graphModule.gN = truncToInt64(count);
  return true;
}

bool solvePayment(MainWindow& w, double n, double i) {
  const double x = w.gR == 0 ? toCents(w.gPV / n) : toCents(w.gPV / annuityFactor(n, i));
  if (!std::isfinite(x)) return refuseEntry(w, kAmountBox, "The payments of this loan are too large to compute.");
  w.gX = x;
  return true;
}

// The value of the solved attribute, as its box holds it.
double solvedValue(const MainWindow& w) {
  switch (w.gChoice) {
    case kSolveAmount:
      return w.gPV;
    case kSolveRate:
      return w.gR;
    case kSolvePerYear:
      return static_cast<double>(w.gK);
    case kSolveCount:
      return static_cast<double>(w.graphModule.gN);
    default:
      return w.gX;
  }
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

// The duration of the solved loan must be a number.
bool representable(MainWindow& w, double duration) {
  if (!std::isfinite(duration)) return refuseEntry(w, sizeBox(w.gChoice), "The duration of this loan is too large to compute.");
  return true;
}

}  // namespace

void loanResults(MainWindow& w) {
  const Int64 c = w.gChoice;
  if (c < kSolveAmount || c > kSolvePayment) {
    refuseEntry(w, kAmountBox, "Please select the attribute you want calculated.");
    return;
  }
  if (c != kSolveAmount) w.gPV = w.gBoxVal(kAmountBox);
  if (c != kSolveRate) w.gR = w.gBoxVal(kRateBox);
  const double m = c != kSolvePerYear ? w.gBoxVal(kPerYearBox) : 0;
  const double n = c != kSolveCount ? w.gBoxVal(kCountBox) : 0;
  if (c != kSolvePayment) w.gX = w.gBoxVal(kPaymentBox);
  w.gCheck = -1;

  if (!inputsPass(w, m, n)) return;
  w.gK = truncToInt64(m);
  w.graphModule.gN = truncToInt64(n);
  if (!solvable(w, n)) return;

  const double i = c == kSolvePerYear ? 0 : 0.01 * w.gR / static_cast<double>(w.gK);
  bool solved = false;
  switch (c) {
    case kSolveAmount:
      solved = solveAmount(w, n, i);
      break;
    case kSolveRate:
      solved = solveRate(w, n);
      break;
    case kSolvePerYear:
      solved = solvePerYear(w, n);
      break;
    case kSolveCount:
      solved = solveCount(w, i);
      break;
    default:
      solved = solvePayment(w, n, i);
      break;
  }
  if (!solved) return;

  const double k = static_cast<double>(w.gK);
  const double periods =
      loanDurationPeriods(static_cast<double>(w.graphModule.gN), 0.01 * w.gR / k, w.gX, w.gPV);
  if (!representable(w, periods / k)) return;
  w.gDuration = periods / k;
  w.gName1 = periodWord(w.gK);
  writeSolvedBox(w, c + 1, solvedValue(w));
}
