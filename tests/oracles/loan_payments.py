"""Level-payment loans: the payment, amount, rate and count of payments of a
loan, and rows of its schedule in whole cents.

With i = rate / (100 m) a period, an amount A is repaid by n payments of
P = A i / (1 - (1 + i)^-n) (A / n at no rate); the duration is the payments'
present values' average time in years. Figures in 40-digit arithmetic; the
schedule as in amortization_schedule.py, from the payment rounded to the
cent. Prints the figures of tests/calc/loans/amortized_screens_test.cpp and
tests/qt/field_text_qt_test.cpp. To add one, add a loan to PAYMENTS or
SCHEDULES.

Then the sums behind every figure, at the counts and rates the boxes allow
(tests/calc/loans/loan_math_test.cpp): for n payments at the periodic rate
i, the worth of payments of 1, sum of (1 + i)^-t, what they lose to
discounting, n less that, and their time-weighted worth, sum of t (1 + i)^-t,
to 21 digits (SERIES); and the figures Amortized Loans shows for entries at
the extremes of its boxes (EXTREMES, worked out by loan_model.py: ten-digit
counts, 99,999,999 payments a year, rates in the thousands of percent and
of a billionth, amounts of $9,999,999,999, a count of payments
decided in cents).
"""
# checked in: tests/calc/loans/amortized_screens_test.cpp tests/calc/loans/loan_math_test.cpp

from decimal import Decimal, localcontext
from fractions import Fraction

from amortization_schedule import schedule
from exact import cents_text, decimal_text, literal, to_cents
from loan_exact import annuity, dec, expm1, log1p, near_boundary, shown_money, shown_number, weighted, work
from loan_model import amortized


def periodic(rate, per_year):
    return Decimal(rate) / 100 / per_year


def payment(amount, rate, per_year, n):
    i = periodic(rate, per_year)
    return Decimal(amount) / n if i == 0 else Decimal(amount) * i / (1 - (1 + i) ** -n)


def amount(level, rate, per_year, n):
    i = periodic(rate, per_year)
    return Decimal(level) * (1 - (1 + i) ** -n) / i


def count(principal, rate, per_year, level):
    i = periodic(rate, per_year)
    return -(1 - Decimal(principal) * i / Decimal(level)).ln() / (1 + i).ln()


def annual_rate(principal, per_year, n, level):
    lo, hi = Decimal("1e-9"), Decimal(1)
    for _ in range(150):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if Decimal(level) * (1 - (1 + mid) ** -n) / mid > Decimal(principal) else (lo, mid)
    return 100 * per_year * lo


def duration(rate, per_year, n):
    v = 1 / (1 + periodic(rate, per_year))
    weights = [v**k for k in range(1, n + 1)]
    return sum(k * w for k, w in enumerate(weights, 1)) / sum(weights) / per_year


def shortfall(n, i):
    """n less the worth of n payments of 1: the sum of 1 - (1 + i)^-t, from
    its series in i where n i is small (no cancellation)."""
    i = dec(i)
    d = -n * log1p(i)
    # n - (1 - e^d) / i with e^d - 1 = d + d^2/2 + ...: n + expm1(d) / i
    return n + expm1(d) / i


def dollars(q, places=2):
    return "$" + decimal_text(Fraction(q), places, grouped=True)


PAYMENTS = [("500", "14.25", 12, 60), ("100000", "6", 12, 360), ("100000", "7.125", 12, 360),
            ("100000", "7.13", 12, 360), ("1000", "6", 24, 24), ("500", "12", 12, 60)]
# (amount, rate, payments a year, payments, payment as typed or None, rows
# shown, whether the totals are)
SCHEDULES = [("500", "14.25", 12, 60, "11.70", [1, 2, 10, 59, 60], True),
             ("1200", "0", 12, 12, None, [1, 12], True),
             ("100000", "6", 12, 360, None, [359, 360], True),
             ("500", "12", 12, 60, None, [1], False)]


# (payments, periodic rate as typed)
SERIES = [(60, "0.011875"), (1, "0.5"), (360, "0.005"), (9999999999, "1e-20"), (9999999999, "2.43e-10"),
          (99999999, "3.652e-7"), (12, "-0.05"), (1000, "0.1"), (30, "-0.5"), (2, "4.7e11"), (100000, "-0.0001"),
          (5, "1.9e-4"), (5, "2.1e-4"), (16450, "0.25806451612903225")]

# (the attribute calculated, the five boxes as typed with the calculated one
# empty): amount, rate, payments a year, payments, payment.
EXTREMES = [
    (4, ["9999999999", "7.25", "99999999", "9999999999", ""]),
    (3, ["9999999999", "7.25", "99999999", "", "10"]),
    (4, ["9999999999", "3652.63", "365", "720", ""]),
    (0, ["", "2.43", "99999999", "9999999999", "1"]),
    (3, ["1000", ".00000038", "12", "", ".04"]),
    (3, ["1000.005", "0", "12", "", "100"]),
    (3, ["1.1", "0", "1", "", ".1"]),
    (1, ["9999999999", "", "99999999", "9999999999", "100.00001"]),
    (1, ["1000", "", "365", "36500", ".03"]),
    (2, ["100000", "6", "", "360", "599.55"]),
    (4, ["1000", "-99.99", "1", "1", ""]),
    (4, ["100000", ".000000001", "12", "360", ""]),
    # Newton's steps leave the bracket: searched in it on doubles, each step
    # the double nearest the exact one.
    (1, ["123343359", "", "59389163", "100000", "1"]),
]


def dollars_shown(q):
    s = shown_money(q)
    return "-$" + s[1:] if s.startswith("-") else "$" + s


def extreme_texts(choice, boxes):
    """The texts of the five attributes and the duration, each checked to lie
    clear of a rounding boundary."""
    loan = amortized(choice, boxes)
    amount = loan["exact"] if choice == 0 else loan["amount"]
    payment = loan["exact"] if choice == 4 else loan["payment"]
    figures = [(amount, dollars_shown), (loan["rate"], lambda q: shown_number(q) + "%"),
               (loan["perYear"], str), (loan["count"], str), (payment, dollars_shown),
               (loan["duration"], lambda q: shown_number(q) + " years")]
    texts = []
    for value, shown in figures:
        if shown is not str:
            assert not near_boundary(value, shown), (boxes, value)
        texts.append(shown(value))
    return texts


def main():
    with localcontext() as ctx:
        ctx.prec = 40
        print("// The loan of 60 monthly payments on $500 at 14.25%, each attribute solved")
        years = decimal_text(duration("14.25", 12, 60), 2) + " years"
        solved = [(0, "Amount borrowed:", dollars(amount("11.70", "14.25", 12, 60))),
                  (1, "Annual interest rate on loan:", decimal_text(annual_rate("500", 12, 60, "11.70"), 2) + "%"),
                  (3, "Total number of monthly payments:", decimal_text(count("500", "14.25", 12, "11.70"), 0)),
                  (4, "Size of monthly payments:", dollars(payment("500", "14.25", 12, 60)))]
        for choice, label, value in solved:
            print('{%d, "%s", "%s", "%s"},' % (choice, label, value, years))
        print("// Payments")
        for a, r, m, n in PAYMENTS:
            p = payment(a, r, m, n)
            print("// %s at %s%%, %d a year, %d payments: %s, shown %s" % (a, r, m, n, decimal_text(p, 4),
                                                                           dollars(p)))
        print("// Sums of n payments at a periodic rate: {n, rate, worth, shortfall, time-weighted worth}")
        for n, rate in SERIES:
            with localcontext() as wide:
                wide.prec = work(n, Fraction(Decimal(rate)))
                i = Decimal(rate)
                worth = annuity(n, i)
                short = shortfall(n, i)
                timed = weighted(n, i)
            print("{%d, %sL, %sL, %sL, %sL}," % (n, rate, literal(worth, 21), literal(short, 21), literal(timed, 21)))
        print("// Amortized Loans at the extremes of its boxes: {choice, {boxes}, {amount, rate, per year, count,"
              " payment, duration}}")
        for choice, boxes in EXTREMES:
            texts = extreme_texts(choice, boxes)
            print('{%d, {%s}, {%s}},' % (choice, ", ".join('"%s"' % b for b in boxes),
                                         ", ".join('"%s"' % t for t in texts)))
        print("// Schedule rows")
        for a, r, m, n, typed, shown, totals in SCHEDULES:
            level = Decimal(typed) if typed else payment(a, r, m, n)
            rows = schedule(float(a), float(r), m, n, float(to_cents(float(level)) / 100))
            print("// %s at %s%%, %d payments of %s" % (a, r, n, dollars(level)))
            for k in shown:
                number, pay, interest, principal, balance = rows[k - 1]
                print('{"%d", "%s", "%s", "%s", "%s"},' % (number, cents_text(pay), cents_text(interest),
                                                           cents_text(principal), cents_text(balance)))
            paid = sum(row[1] for row in rows)
            if totals:
                print('{"Total", "%s", "%s", "%s"},' % (cents_text(paid), cents_text(sum(row[2] for row in rows)),
                                                        cents_text(to_cents(float(a)))))


if __name__ == "__main__":
    main()
