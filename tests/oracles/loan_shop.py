"""The Loan Shopper: repayment horizons, the level payment, balances and the
implicit rate of each horizon.

Amount A, annual rate R %, Y years, m payments a year (whole), fees F and
penalty Pen: n = trunc(m Y) payments at i = R / (100 m) a period; the level
payment P = A i / (1 - (1 + i)^-n) (A / n at 0%), to the cent (halves away
from zero), exactly in fractions. After j payments the balance is the value
at i of the n - j still due, B = (P / i)(1 - (1 + i)^-(n - j)) (A - j P at
0%), 0 at the full term; the penalty is paid with it before the term.

The implicit rate of a horizon j makes the net amount A - F worth the flows:

  PV(r) = (P / r)(1 - (1 + r)^-j) + C (1 + r)^-j,  C = B + Pen (0 at the term).

The program takes Newton's steps, from r = i + (F + Pen) / (100 m A) for the
first horizon and from the rate the previous one stopped at after that, and
keeps the first iterate within 0.001 (A - F); at r = 0 the slope is taken at
0.001. The script takes the same steps at 60 digits ("rate") and bisects PV
for the root nearest it ("exact", 200 halvings); rates in percent a year,
100 m r.

Horizons: one a year while the term has at most 20 years of payments;
otherwise years 1 to 5, 7 to 15 by 2, then steps of the least multiple of
5 years that is at least a tenth of the payments left after year 15; the
term itself last.

Prints the horizon lists and the rows of tests/calc/loans/loan_shop_test.cpp,
and the rows the results screen shows in
tests/calc/loans/loan_shop_screens_test.cpp (rates to two decimals; "-"
where no rate makes the flows worth the net amount, bisected on a grid of
1 + r from 1e-6 to 100: what the program shows there is its own mark). To
extend a table, add the entries to HORIZONS, TABLES or SHOWN.

Last, the whole table the results screen shows for entries at the extremes
of the boxes (EXTREMES: 99,999,999 payments a year over 100 years, rates in
the thousands of percent, of a millionth of a percent and of 99,999,999%,
a count of payments that the doubles' product of the payments a year and
the years misses by one, a penalty of 10^300 whose rates lie far above the
start of each search), worked out by loan_model.py in Decimal arithmetic.
"""
# checked in: tests/calc/loans/loan_shop_test.cpp tests/calc/loans/loan_shop_screens_test.cpp

from decimal import Decimal, localcontext
from fractions import Fraction

from exact import bisected_roots, decimal_text, literal, round_half_away
from loan_exact import accepted, shown_number
from loan_model import horizons, loan_shop

# (payments a year, payments)
HORIZONS = [(12, 360), (12, 60), (1, 10), (4, 60), (12, 240), (12, 252), (12, 780), (12, 792), (12, 1200),
            (12, 30), (12, 6), (12, 0), (99999999, 9999999900)]

# Boxes as typed: amount, rate %, years, payments a year, fees, penalty.
TABLES = [
    ("1000", "7.75", "30", 12, "45", "50"),
    ("100000", "6.5", "15", 4, "3000", "2000"),
    ("1000", "2", "30", 12, "0", "-100"),
]
# As above, with the rows (from 1) the screen test reads; the others are
# printed as notes.
SHOWN = [
    (("1000", "7.75", "30", 12, "45", "50"), {1, 5, 10, 13}),
    (("1000", "7.75", "30", 12, "0", "-2000"), {1, 12, 13}),
]


EXTREMES = [
    ("99999999", "3652.63", "100", "99999999", "0", "0"),
    ("99999999", "7.75", "22.4", "93031800", "0", "0"),
    ("100000", ".000001", "100", "12", "3000", "2000"),
    ("100000", "99999999", "30", "12", "4500", "5000"),
    ("1000", "5", "1.4", "365", "10", "5"),
    ("99999999", "2.43", "99.99999", "99999999", "1000000", "-5000000"),
    ("99999999", "-99.9999", "100", "1", "0", "0"),
    ("50", "50", "12", "100", "2", "99999999"),
    # Payments of 0.00: at year 2 the bracket's upper end, 300%, is the
    # rate exactly (0.32 / 4^2 = 0.02), the start of year 3's steps.
    (".04", ".0054451", "36.35554", "1", ".02", ".32"),
]


class Loan:
    def __init__(self, amount, rate, years, m, fees, penalty):
        self.A, self.m = Fraction(amount), m
        self.n = int(m * Fraction(years))
        self.i = Fraction(rate) / (100 * m)
        self.F, self.Pen = Fraction(fees), Fraction(penalty)
        i, n = self.i, self.n
        exact = self.A / n if i == 0 else self.A * i / (1 - 1 / (1 + i) ** n)
        self.P = Fraction(round_half_away(100 * exact), 100)

    def balance(self, j):
        if j == self.n:
            return Fraction(0)
        if self.i == 0:
            return self.A - j * self.P
        return self.P / self.i * (1 - 1 / (1 + self.i) ** (self.n - j))

    def rows(self):
        """(horizon, balance, Newton's rate or None, roots) for each horizon."""
        net = Decimal(self.A.numerator) / self.A.denominator - Decimal(self.F.numerator) / self.F.denominator
        P = Decimal(self.P.numerator) / self.P.denominator
        start = self.i + (self.F + self.Pen) / (100 * self.m * self.A)
        r = Decimal(start.numerator) / start.denominator
        out = []
        for j in horizons(self.m, self.n):
            b = self.balance(j)
            c = Fraction(0) if j == self.n else b + self.Pen
            C = Decimal(c.numerator) / c.denominator

            def pv(x):
                if x == 0:
                    return j * P + C
                v = (1 + x) ** -j
                return P / x * (1 - v) + C * v

            def slope(x):
                x = x if x != 0 else Decimal("0.001")
                return (j * (P / x) / (1 + x) ** (j + 1) - P * x ** -2 * (1 - 1 / (1 + x) ** j)
                        - j * C / (1 + x) ** (j + 1))

            found = roots(lambda x: pv(x) - net)
            newton = None
            if found:
                x = r
                for _ in range(1000):
                    if x <= -1:
                        break
                    if abs(pv(x) - net) <= Decimal("0.001") * net:
                        newton = x
                        break
                    x -= (pv(x) - net) / slope(x)
                if newton is not None:
                    r = newton
            out.append((j, b, newton, found))
        return out


def roots(f):
    """Every root of f on a grid of 1 + r from 1e-6 to 100, bisected."""
    grid = [Decimal(10) ** (Decimal(k) / 100) - 1 for k in range(-600, 201)]
    return bisected_roots(f, grid)


def main():
    with localcontext() as ctx:
        ctx.prec = 60
        print("// {payments a year, payments, {horizons in years}}")
        for m, n in HORIZONS:
            years = ", ".join(literal(Fraction(j, m), 17) for j in horizons(m, n))
            print("{%d, %d, {%s}}," % (m, n, years))
        for entries in TABLES:
            loan = Loan(*entries)
            m = loan.m
            print("// {%s}: payment %s; {years, annual payment, balance, rate, exact rate}" %
                  (", ".join(map(str, entries)), literal(loan.P, 17)))
            for j, b, rate, found in loan.rows():
                exact = min(found, key=lambda x: abs(x - rate))
                print("{%s, %s, %s, %s, %s}," % (literal(Fraction(j, m), 17), literal(m * loan.P, 17),
                                                 literal(b, 17), literal(100 * m * rate, 17),
                                                 literal(100 * m * exact, 17)))
        for entries, read in SHOWN:
            loan = Loan(*entries)
            m = loan.m
            print("// {%s} as shown: years, annual payment, balance, rate" % ", ".join(map(str, entries)))
            for row, (j, b, rate, found) in enumerate(loan.rows(), 1):
                if rate is not None:
                    shown = decimal_text(100 * m * Fraction(rate), 2)
                elif found:
                    shown = "(Newton's steps leave -100%%; roots %s)" % ", ".join(
                        decimal_text(100 * m * Fraction(x), 2) for x in found)
                else:
                    shown = "-"
                cells = (decimal_text(Fraction(j, m), 2), decimal_text(m * loan.P, 2, grouped=True),
                         decimal_text(b, 2, grouped=True), shown)
                print(("" if row in read else "// ") + '{"%s", "%s", "%s", "%s"},' % cells)
    for entries in EXTREMES:
        print("// {%s} as shown: years, annual payment, balance, rate" % ", ".join('"%s"' % e for e in entries))
        for row in loan_shop(list(entries)):
            figures = [row["years"], row["annual"], row["balance"]] + ([] if row["rate"] is None else [row["rate"]])
            assert all(len(accepted(f)) == 1 for f in figures), entries  # clear of every rounding boundary
            cells = [shown_number(f) for f in figures] + (["-"] if row["rate"] is None else [])
            print('{"%s", "%s", "%s", "%s"},' % tuple(cells))


if __name__ == "__main__":
    main()
