"""Amortized Loans with the payments per year solved, where the whole number
of payments a year leaves the payments repaying far more than the amount:
the last payment carries the balance left, a large negative one, and the
duration

    (sum over t < n of t payment v^t + n (amount - payment sum over t < n of v^t)) / amount,

v = 1 / (1 + i), i the annual rate over the payments a year, is 0 or below.
Worked in exact fractions, term by term (the counts here are small); the
whole number of payments a year is loan_model's (the nearer whole number to
the root, found by bisection in exact arithmetic).

Prints:
- rows {amount, rate %, count, payment, payments a year, duration in years}:
  a duration of 0 or below is refused at the payment box;
- rows {amount, rate %, payments a year, count, payment, sign}: the sign of
  the duration of the loan as given (the doubles next to where it is 0);
- rows {amount, rate %, count, payment where the payments a year change from
  2 to 1, payment where the duration is 0 at 1 a year, payment where the root
  is half a payment a year}, the boundaries of the sweeps of the screens' test.
"""
# checked in: tests/calc/loans/amortized_results_test.cpp tests/calc/loans/loan_duration_sign_test.cpp tests/calc/loans/amortized_screens_test.cpp

from fractions import Fraction

from exact import literal
from loan_model import Refused, solve_per_year

# (amount, rate %, count, payment): the payments a year solved.
SOLVED = [
    ("1000", "5", 60, "100"),  # 1 a year: -20.25 years
    ("1000", "5", 60, "74.76"),  # on either side of a duration of 0
    ("1000", "5", 60, "74.77"),
    ("0.1", "0", 3, "0.09"),  # at 0%: 0.09, 0.09, -0.08
    ("0.1", "0", 3, "0.1"),  # at 0%: exactly 0
    ("1000", "-90", 3, "22"),  # at -90% a year the powers of 1 + i are exact
    ("1000", "-90", 3, "25"),  # exactly 0 again
    ("1000", "-90", 3, "28"),
]

# (amount, rate %, payments a year, count, payment as a double's shortest text)
SIGNS = [
    ("1000", "5", 1, 60, "74.7677601243638"),  # the doubles on either side of a duration of 0
    ("1000", "5", 1, 60, "74.76776012436382"),
    ("0.1", "1e-200", 1, 3, "0.1"),  # sums that cancel to 10^-400 of their terms
    ("0.1", "-1e-200", 1, 3, "0.1"),
    ("0.1", "0", 1, 3, "0.1"),
    ("1000", "-90", 1, 3, "25"),
]

# (amount, rate %, count): the sweeps of the screens' test.
SWEPT = [("1000", "10", 10), ("1000", "5", 60)]


def duration_periods(amount, rate, per_year, count, payment):
    v = 1 / (1 + rate / (100 * per_year))
    before = sum(t * payment * v**t for t in range(1, count))
    last = amount - sum(payment * v**t for t in range(1, count))
    return (before + count * last) / amount


def sign(q):
    return (q > 0) - (q < 0)


def worth(payment, count, i):
    return payment * (1 - (1 + i) ** -count) / i


def payment_worth(amount, rate, count, m):
    """The payment whose `count` payments at m a year are worth the amount."""
    return amount / worth(Fraction(1), count, rate / (100 * m))


def main():
    for a, r, n, x in SOLVED:
        amount, rate, payment = Fraction(a), Fraction(r), Fraction(x)
        try:
            k = solve_per_year(amount, rate, n, payment)
        except Refused as e:
            raise SystemExit("%s: refused (%s)" % ((a, r, n, x), e.why))
        years = duration_periods(amount, rate, k, n, payment) / k
        print("{%s, %s, %d, %s, %d, %s}," % (a, r, n, x, k, literal(years, 16)))
    for a, r, k, n, x in SIGNS:
        s = sign(duration_periods(Fraction(a), Fraction(r), k, n, Fraction(x)))
        print("{%s, %s, %d, %d, %s, %d}," % (a, r, k, n, x, s))
    for a, r, n in SWEPT:
        amount, rate = Fraction(a), Fraction(r)
        i = rate / 100
        # The duration at 1 a year is n + (payment / amount) C: 0 at -n amount / C.
        c = (1 + i) * (1 - (1 + i) ** -n) / i**2 - Fraction(n) / i
        print("{%s, %s, %d, %s, %s, %s}," % (a, r, n, literal(payment_worth(amount, rate, n, Fraction(3, 2)), 16),
                                            literal(-n * amount / c, 16),
                                            literal(payment_worth(amount, rate, n, Fraction(1, 2)), 16)))


if __name__ == "__main__":
    main()
