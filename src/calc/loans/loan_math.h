#pragma once
// Level-payment loan arithmetic shared by Amortized Loans and the Loan
// Shopper: the annuity factor, which stays accurate for tiny rates and does
// not overflow early for long loans, the duration of a loan repaid by level
// payments, and the searches for the periodic rate and for the number of
// payments per year. Powers are taken as exp(n * log1p(i)).

#include <cmath>

// ln(10^30): a compounding factor (1 + i)^n beyond 10^30 or below 10^-30 is
// out of range for the closed forms of the amount and the payment.
inline const double kLoanGrowthLogLimit = std::log(std::pow(10.0, 30));

// The most payments (in total, or a year) a loan may have: what a box of ten
// digits holds.
inline constexpr double kMaxLoanCount = 9999999999.0;

// n ln(1 + i), for i > -1.
double growthLog(double n, double i);

// (1 - (1 + i)^-n) / i, n at i = 0: the present value of n payments of 1 at
// the periodic rate i > -1. +infinity where it exceeds the double range.
double annuityFactor(double n, double i);

// Duration in periods of `amount` lent now and repaid by n payments of
// `payment` at the periodic rate i, the last payment carrying whatever
// balance is left (smaller, or larger, than the others):
// n + (payment / amount) * sum over t of (t - n) (1 + i)^-t.
// At i = 0 that is n - (payment / amount) n (n - 1) / 2. Not finite where it
// cannot be represented.
double loanDurationPeriods(double n, double i, double payment, double amount);

enum class LoanSearch {
  Found,
  None,        // no value in the searched range solves it
  Below,       // the solution lies below the searched range
  Above,       // the solution lies above the searched range
  NotSettled,  // the step bound ran out or a value could not be evaluated
};

struct LoanSolve {
  LoanSearch outcome = LoanSearch::NotSettled;
  double value = 0;
};

// The periodic rate r > -1 at which n payments of `payment` are worth
// `amount` (both positive). The zero rate when n * payment is within 0.0001
// of the amount; otherwise Newton's method from payment / amount, kept as the
// result when (1 + r)^n already exceeds 10^30 there, stopped when the value
// is within 1e-6 of the amount, inside the bracket from just above -1 to the
// periodic rate of 20,000% a year, bisecting where a step leaves it.
// None: even a rate just above -100% leaves the payments worth less than the
// amount. Above: the rate exceeds 20,000% a year.
LoanSolve solveLoanRate(double amount, double payment, double n, double perYear);

// The number of payments per year m at which n payments of `payment` at the
// nominal annual rate j (a fraction, not 0) are worth `amount`, by bisection
// to within 1e-6 of the amount. None: no m solves it (at a negative rate the
// payments must sum to less than the amount, at a positive one to more).
// Below: m lies below 0.5. Above: m exceeds kMaxLoanCount.
LoanSolve solvePaymentsPerYear(double amount, double payment, double n, double j);

// The whole number of payments a year nearest that m, a half going up:
// settled by the side of the root on which each half count lies, so that a
// root of 236.494 gives 236 however close to the amount the search stopped.
// The outcomes of solvePaymentsPerYear; Above also when the count exceeds
// kMaxLoanCount.
LoanSolve wholePaymentsPerYear(double amount, double payment, double n, double j);
