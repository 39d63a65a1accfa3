#pragma once
// Level-payment loan arithmetic shared by Amortized Loans and the Loan
// Shopper: what n payments are worth, what they lose to discounting and
// their time-weighted worth, all as geometric series (calc/common/
// geometric_series) of the period's log growth d = ln(1 + i), in long
// double, so that neither a tiny rate nor a long loan costs digits; and the
// searches for the periodic rate and for the number of payments per year.
//
// The differences of entries that cancel (n payments less the amount) come
// from the decimals typed, exactly (GMP's rationals), and are rounded once:
// LevelLoan holds them.

#include <gmpxx.h>

#include "calc/common/numeric_rules.h"
#include "core/int64.h"

// The most payments (in total, or a year) a loan may have: what a box of ten
// digits holds.
inline constexpr double kMaxLoanCount = 9999999999.0;

// The sum over t = 1..n of e^(-t d): what n payments of 1 are worth at the
// periodic rate whose log is d (n at d = 0). +infinity beyond the range.
long double annuityFactor(long double n, long double d);

// n - annuityFactor(n, d), the sum over t = 1..n of 1 - e^(-t d): what the
// payments lose to discounting (a gain, negative, at a negative rate),
// without the cancellation of the difference.
long double annuityShortfall(long double n, long double d);

// The sum over t = 1..n of t e^(-t d).
long double timeWeightedAnnuity(long double n, long double d);

// A loan of `amount` repaid by `count` payments of `payment`, with
// count x payment - amount, and the same for the payments before the last,
// worked out from their decimals exactly.
struct LevelLoan {
  long double amount = 0, payment = 0, count = 0;
  long double excess = 0;            // count x payment - amount
  long double excessBeforeLast = 0;  // (count - 1) x payment - amount
  mpq_class typedAmount, typedPayment;  // the decimals in the boxes, exactly
};

// From the entries as their boxes hold them.
LevelLoan levelLoan(double amount, double payment, Int64 count);

// The stop test of the searches for a loan's rate and for its payments a
// year: the payments repay the amount to within a millionth of it. It is
// the calculators' own rule, which the figures they show follow: in long
// double as the searches take it, and here exactly from the decimals typed
// for the exact look at a rate (LoanRateLook).
mpq_class exactLoanStopTolerance(const LevelLoan& loan);

// The most Newton steps a bracketed search for a loan's rate takes in a
// row while the bracket has not halved; the step after them bisects. Far
// from the root the steps crawl: on a long loan e^-nd changes by a factor
// e with each, and toward a rate far above the start at horizon j each
// grows it by only about 1/j of itself.
inline constexpr int kLoanNewtonRunLimit = 3;

enum class LoanSearch {
  Found,
  None,        // no value in the searched range solves it
  Below,       // the solution lies below the searched range
  Above,       // the solution lies above the searched range
  NotSettled,  // the step bound ran out or a value could not be evaluated
};

struct LoanSolve {
  LoanSearch outcome = LoanSearch::NotSettled;
  // At long double precision where it was found so, else a double.
  long double value = 0;
};

// The periodic rate r > -1 at which the payments are worth the amount (both
// positive). The zero rate when count x payment is within 0.0001 of the
// amount; otherwise Newton's method from payment / amount, kept as the
// result when (1 + r)^count already exceeds 10^30 there, stopped by
// the stop test: in long double (newtonRun) while the
// steps stay inside the bracket from -1 to the periodic rate of 20,000% a
// year, else in that bracket from just above -1, bisecting where a step
// leaves it. In that bracket the iterates are doubles: each Newton step is
// the double nearest the exact one, and the stop test, the side of the
// bracket and whether a value lies beyond the long double range are the
// exact value's (LoanRateLook); where even that cannot settle them, the
// search is not settled.
// None: even a rate just above -100% leaves the payments worth less than the
// amount. Above: the rate exceeds 20,000% a year.
LoanSolve solveLoanRate(const LevelLoan& loan, double perYear);

// The number of payments per year m at which the payments at the nominal
// annual rate j (a fraction, not 0) are worth the amount, by bisection
// stopped by the stop test. None: no m solves it (at a negative rate the
// payments must sum to less than the amount, at a positive one to more).
// Below: m lies below 0.5. Above: m exceeds kMaxLoanCount.
LoanSolve solvePaymentsPerYear(const LevelLoan& loan, long double j);

// The whole number of payments a year nearest that m, a half going up:
// settled by the side of the root on which each half count lies, so that a
// root of 236.494 gives 236 however close to the amount the search stopped.
// The outcomes of solvePaymentsPerYear; Above also when the count exceeds
// kMaxLoanCount.
LoanSolve wholePaymentsPerYear(const LevelLoan& loan, long double j);
