"""Level-payment loans: the payment, amount, rate and count of payments of a
loan, and rows of its schedule in whole cents.

With i = rate / (100 m) a period, an amount A is repaid by n payments of
P = A i / (1 - (1 + i)^-n) (A / n at no rate); the duration is the payments'
present values' average time in years. Figures in 40-digit arithmetic; the
schedule as in amortization_schedule.py, from the payment rounded to the
cent. Prints the figures of tests/calc/loans/amortized_screens_test.cpp and
tests/qt/field_text_qt_test.cpp. To add one, add a loan to PAYMENTS or
SCHEDULES.
"""
# checked in: tests/calc/loans/amortized_screens_test.cpp

from decimal import Decimal, localcontext
from fractions import Fraction

from amortization_schedule import schedule
from exact import cents_text, decimal_text, to_cents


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
