#include "calc/loans/amortized_results.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>

#include "calc/common/period_word.h"
#include "calc/loans/loan_duration_sign.h"
#include "calc/loans/loan_math.h"
#include "core/decimal_round.h"
#include "core/numeric.h"
#include "core/rational_rounding.h"
#include "core/typed_rational.h"
#include "core/typed_value.h"
#include "render/number_format.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kAmountBox = 1;
constexpr Int64 kRateBox = 2;
constexpr Int64 kCountBox = 4;
constexpr Int64 kPaymentBox = 5;

const char* const kRateTooLarge = "The annual interest rate is larger than 10,000%!";

// Half a cent as the long double nearest it, as an owed balance worked out
// in long double is: a balance of exactly half a cent is not less.
constexpr long double kHalfCentOwed = 0.005L;
// Half a cent exactly, for a balance worked out from the typed decimals.
const mpq_class kHalfCent(1, 200);

using Check = std::optional<Refusal>;

// What each box must hold when it is read: a number above 0 (the rate: above
// -100%), and for a count a whole one of at most kMaxLoanCount. By box.
struct BoxRule {
  double LoanEntries::*value;
  const char* notAbove;
  const char* notWhole = nullptr;  // for a count only
  const char* tooMany = nullptr;
};
constexpr BoxRule kBoxRules[] = {
    {&LoanEntries::amount, "The amount borrowed must be a positive number."},
    {&LoanEntries::ratePercent, "Please choose an interest rate that is larger than -100%."},
    {&LoanEntries::perYear, "Please choose a positive value for the number of payments per year.",
     "The number of payments per year must be an integer (whole) number.",
     "Please choose at most 9,999,999,999 payments per year."},
    {&LoanEntries::count, "Please choose a positive value for the total number of payments.",
     "The total number of payments must be an integer (whole) number.",
     "Please choose at most 9,999,999,999 payments."},
    {&LoanEntries::payment, "The periodic loan payments must be positive."},
};

constexpr const BoxRule& boxRule(Int64 box) { return kBoxRules[static_cast<std::size_t>(box - 1)]; }

// Input checks on the boxes read, in box order; the first failure refuses.
Check inputCheck(const LoanEntries& e) {
  for (Int64 box = kAmountBox; box <= kPaymentBox; ++box) {
    if (box == e.solve + 1) continue;
    const BoxRule& rule = boxRule(box);
    const double v = e.*rule.value;
    const Check r = rule.notWhole != nullptr
                        ? wholeCountRefusal(box, v, kMaxLoanCount, rule.notAbove, rule.notWhole, rule.tooMany)
                        : (box == kRateBox ? rateRefusal : positiveRefusal)(box, v, rule.notAbove);
    if (r) return r;
  }
  return std::nullopt;
}

// The loan's periodic rate, from the decimal typed for its annual rate.
long double periodicRate(const LoanTerms& t) {
  return typedValue(t.rate) / (100.0L * static_cast<long double>(t.perYear));
}

// What the loan's payments of 1 are worth at its rate.
long double paymentsWorth(const LoanTerms& t) {
  return annuityFactor(static_cast<long double>(t.payments), std::log1p(periodicRate(t)));
}

// payment - amount x i, from the decimals exactly: what the payment leaves
// once the first period's interest is paid.
long double paymentBeyondInterest(const LoanTerms& t) {
  // (100 perYear payment - amount rate) / (100 perYear): the difference
  // exact, and 100 perYear a whole number a long double holds.
  const mpz_class periods = 100 * mpz_class(t.perYear);
  const mpq_class beyond = periods * typedRational(t.payment) - typedRational(t.amount) * typedRational(t.rate);
  return nearestLongDouble(beyond) / (100.0L * static_cast<long double>(t.perYear));
}

mpq_class sumOfPayments(Int64 n, double payment) { return mpz_class(n) * typedRational(payment); }

// The tests of the chosen solve all run; a later one that fires replaces the
// refusal of an earlier one. Sums and products of the entries are compared
// by their decimals, exactly.
Check solvableCheck(Int64 c, const LoanTerms& t) {
  const mpq_class pv = typedRational(t.amount), x = typedRational(t.payment);
  const mpq_class rate = typedRational(t.rate);
  const long double count = static_cast<long double>(t.payments);
  Check last;
  switch (c) {
    case kSolveRate: {
      // The amount lies below what the payments are worth at 10,000% a year:
      // ln(a - pv) > ln(a) - n ln(1 + 100 / k), a = k x / 100.
      const mpq_class a = mpz_class(t.perYear) * x / 100;
      if (a > pv && std::log(nearestLongDouble(a - pv) / nearestLongDouble(a)) >
                        -count * std::log1p(100.0L / static_cast<long double>(t.perYear))) {
        last = Refusal{kPaymentBox, kRateTooLarge};
      }
      break;
    }
    case kSolveAmount:
    case kSolvePayment: {
      const long double growth = count * std::log1p(periodicRate(t));
      if (growth > kCompoundingLogLimit) last = Refusal{kRateBox, "Please choose a smaller interest rate."};
      if (-growth > kCompoundingLogLimit) last = Refusal{kRateBox, "Please choose a larger interest rate."};
      break;
    }
    case kSolveCount:
      // 0.01 rate pv >= k x
      if (rate * pv >= 100 * mpz_class(t.perYear) * x) {
        last = Refusal{kPaymentBox,
                       "These payments don't cover the interest and thus are not large enough to ever pay off this loan!"};
      }
      break;
    case kSolvePerYear: {
      const mpq_class sum = sumOfPayments(t.payments, t.payment);
      if (sgn(rate) >= 0 && pv > sum) {
        last = Refusal{kCountBox,
                       "Unless the loan rate is negative, the sum of the payments cannot be less than the amount borrowed!"};
      }
      if (sgn(rate) >= 0 && sum == pv) {
        last = Refusal{kCountBox,
                       "Because the sum of the payments equals the amount borrowed, this loan must be repaid immediately!"};
      }
      if (sgn(rate) == 0 && roundedWhole(pv) != roundedWhole(sum)) {
        last = Refusal{kCountBox, "If the interest rate is 0%, the sum of the payments must equal the amount borrowed!"};
      }
      // The rate itself as the periodic rate of one payment in 100 years:
      // ln(1 - rate pv / x) > -n ln(1 + rate), where x > rate pv.
      const mpq_class interest = rate * pv;
      if (1 + t.rate > 0 && x > interest &&
          std::log(nearestLongDouble(x - interest) / nearestLongDouble(x)) > -count * std::log1p(typedValue(t.rate))) {
        last = Refusal{kCountBox,
                       "The payments are so large relative to the amount borrowed that you must wait more than 100 years "
                       "between payments!"};
      }
      break;
    }
    default:
      break;
  }
  return last;
}

Check solveAmount(LoanTerms& t) {
  const double pv = t.rate == 0 ? static_cast<double>(nearestLongDouble(sumOfPayments(t.payments, t.payment)))
                                : toCents(static_cast<double>(typedValue(t.payment) * paymentsWorth(t)));
  if (!std::isfinite(pv)) return Refusal{kPaymentBox, "The amount borrowed is too large to compute."};
  if (pv == 0) return Refusal{kPaymentBox, "The amount borrowed rounds to $0.00: its duration cannot be computed."};
  t.amount = pv;
  return std::nullopt;
}

Check solveRate(LoanTerms& t, long double& periodic) {
  const LoanSolve s = solveLoanRate(levelLoan(t.amount, t.payment, t.payments), static_cast<double>(t.perYear));
  switch (s.outcome) {
    case LoanSearch::Found:
      break;
    case LoanSearch::Above:
      return Refusal{kPaymentBox, kRateTooLarge};
    case LoanSearch::None:
    case LoanSearch::Below:
      // Positive payments are worth more than any amount as the periodic
      // rate falls to -100%, so a rate always exists: here one nearer -100%
      // than the doubles next to it. The screen shows it a year, m times.
      return Refusal{kPaymentBox, "The annual interest rate on this loan is too close to -" +
                                      formatNumber(static_cast<double>(100 * t.perYear), 0) + "% to compute."};
    case LoanSearch::NotSettled:
      return Refusal{kPaymentBox, "The interest rate of this loan could not be found."};
  }
  periodic = s.value;
  t.rate = 100 * static_cast<double>(s.value) * static_cast<double>(t.perYear);
  return std::nullopt;
}

Check solvePerYear(LoanTerms& t) {
  if (t.rate == 0) {
    t.perYear = 1;
    return std::nullopt;
  }
  const LoanSolve s = wholePaymentsPerYear(levelLoan(t.amount, t.payment, t.payments), typedValue(t.rate) / 100);
  switch (s.outcome) {
    case LoanSearch::Found:
      break;
    case LoanSearch::None:
      return Refusal{kCountBox, "At a negative rate the payments must sum to less than the amount!"};
    case LoanSearch::Below:
      return Refusal{kCountBox, "The payments would have to be more than two years apart!"};
    case LoanSearch::Above:
      return Refusal{kCountBox, "More than 9,999,999,999 payments a year would be needed!"};
    case LoanSearch::NotSettled:
      return Refusal{kCountBox, "The number of payments per year could not be found for these values."};
  }
  // Above -100% a year, every whole number of payments a year leaves the
  // periodic rate above -100%.
  t.perYear = truncToInt64(static_cast<double>(s.value));
  return std::nullopt;
}

// The whole number of payments at no interest: amount / payment rounded up,
// or down where the payments before the last then leave less than half a
// cent. In decimals, exactly.
double countAtNoInterest(const LoanTerms& t) {
  const long double v = typedValue(t.amount) / typedValue(t.payment);
  if (!(v < kMaxLoanCount + 2)) return static_cast<double>(v);
  // The whole number of payments that do not exceed the amount, and what
  // they leave owed.
  const mpq_class pv = typedRational(t.amount), x = typedRational(t.payment);
  const mpz_class whole = flooredWhole(pv / x);
  const mpq_class owed = pv - whole * x;
  if (sgn(owed) == 0 || (whole >= 1 && owed < kHalfCent)) return whole.get_d();
  return mpz_class(whole + 1).get_d();
}

// The whole number of payments that repay the loan: v = ln(x / (x - pv i)) /
// ln(1 + i) rounded up, or down where the payments before the last then
// leave less than half a cent: a count of payments is decided in cents.
double countWithInterest(const LoanTerms& t) {
  const long double i = periodicRate(t);
  const long double d = std::log1p(i);
  const long double x = typedValue(t.payment);
  // 1 - pv i / x, the part of the payment left once the first period's
  // interest is paid: from its exact value where it is small.
  const long double share = paymentBeyondInterest(t) / x;
  const long double v = (share < 0.5L ? -std::log(share) : -std::log1p(-typedValue(t.amount) * i / x)) / d;
  if (!(v < kMaxLoanCount + 2)) return static_cast<double>(v);
  const long double whole = std::floor(v);
  if (whole >= 1 && whole < v) {
    // The balance after `whole` payments: x (1 - e^-(v - whole)d) / i.
    const long double owed = -x * std::expm1(-(v - whole) * d) / i;
    if (owed < kHalfCentOwed) return static_cast<double>(whole);
  }
  return static_cast<double>(std::ceil(v));
}

Check solveCount(LoanTerms& t) {
  const double count = t.rate == 0 ? countAtNoInterest(t) : countWithInterest(t);
  if (!(count <= kMaxLoanCount)) {
    return Refusal{kPaymentBox, "More than 9,999,999,999 payments would be needed to repay this loan!"};
  }
  t.payments = truncToInt64(count);
  return std::nullopt;
}

Check solvePayment(LoanTerms& t) {
  const double x = toCents(static_cast<double>(typedValue(t.amount) / paymentsWorth(t)));
  if (!std::isfinite(x)) return Refusal{kAmountBox, "The payments of this loan are too large to compute."};
  t.payment = x;
  return std::nullopt;
}

// The duration in years of the solved loan, the last payment carrying
// whatever balance is left (smaller, or larger, than the others): the sum
// over t of t times each payment's present value, over the amount, in
// periods, over the payments a year. `periodic` is the rate found when the
// rate was solved (NaN otherwise). Not finite where it cannot be
// represented.
double durationYears(const LoanTerms& t, long double periodic) {
  const LevelLoan loan = levelLoan(t.amount, t.payment, t.payments);
  const bool typed = std::isnan(periodic);
  const long double i = typed ? periodicRate(t) : periodic;
  const long double d = std::log1p(i);
  const long double n = loan.count, x = loan.payment, before = n - 1;
  // The last payment's present value: the amount less what the payments
  // before it are worth, the balance they leave, discounted. Over a short
  // span of growth from the exact excess and the shortfall; beyond it from
  // the payment less the first period's interest, (x e^-(n-1)d - (x -
  // amount i)) / i, where the excess would cancel: that difference exact
  // where the rate is typed.
  const long double beyondInterest = typed ? paymentBeyondInterest(t) : std::fma(-loan.amount, i, x);
  const long double last = std::fabs(before * d) <= 1 ? x * annuityShortfall(before, d) - loan.excessBeforeLast
                                                      : (x * std::exp(-before * d) - beyondInterest) / i;
  // (sum of t x e^-td over the payments before the last + n last) / amount:
  // every payment's present value weighed by its time, terms of one sign
  // (unless the last payment is negative, and then small).
  const long double periods = (x * timeWeightedAnnuity(before, d) + n * last) / loan.amount;
  return static_cast<double>(periods / static_cast<long double>(t.perYear));
}

// The whole number of payments a year nearest the root leaves the payments
// worth a little more or less than the amount, the last payment carrying
// the difference. Where they repay far more than the amount, that last
// payment is a large negative one whose weight outweighs all the others,
// and the duration is 0 or below. Refused unless the duration's exact sign
// shows it above 0 (a sign left in doubt is not) and the long double shown
// lies above 0 too.
Check repaidBeforeLast(const LoanTerms& t, double years) {
  if (durationSign(t) == 1 && !(years <= 0)) return std::nullopt;
  return Refusal{kPaymentBox,
                 "At the nearest whole number of payments a year, these payments repay the loan long before the last "
                 "of them!"};
}

// The box to correct when the solved loan itself cannot be represented, by
// the solved attribute.
constexpr Int64 kSizeBox[] = {kPaymentBox, kCountBox, kCountBox, kPaymentBox, kAmountBox};

}  // namespace

LoanEntries loanEntries(const MainWindow& w) {
  LoanEntries e{.solve = w.gChoice};
  for (Int64 box = kAmountBox; box <= kPaymentBox; ++box) {
    if (box != e.solve + 1) e.*boxRule(box).value = w.gBoxVal(box);
  }
  return e;
}

double SolvedLoan::solvedValue() const {
  const double values[] = {terms.amount, terms.rate, static_cast<double>(terms.perYear),
                           static_cast<double>(terms.payments), terms.payment};
  return values[static_cast<std::size_t>(solved)];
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
  if (Check r = solvableCheck(c, t)) return *r;

  long double periodic = std::nanl("");  // the periodic rate, when solved
  // By the solved attribute.
  const std::function<Check()> solvers[] = {[&t] { return solveAmount(t); },
                                            [&t, &periodic] { return solveRate(t, periodic); },
                                            [&t] { return solvePerYear(t); },
                                            [&t] { return solveCount(t); },
                                            [&t] { return solvePayment(t); }};
  if (Check failed = solvers[static_cast<std::size_t>(c)]()) return *failed;

  const double years = durationYears(t, periodic);
  if (c == kSolvePerYear) {
    if (Check r = repaidBeforeLast(t, years)) return *r;
  }
  if (!std::isfinite(years)) {
    return Refusal{kSizeBox[static_cast<std::size_t>(c)], "The duration of this loan is too large to compute."};
  }
  loan.durationYears = years;
  loan.periodWord = periodWord(t.perYear);
  return loan;
}
