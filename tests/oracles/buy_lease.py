"""The implicit rate of a car lease: Newton's iterates on the lease equation.

With price P, immediate payment I, m payments a year, n payments of X and a
residual Res paid with the last, the amount financed is P0 = P - I and the
rate r a period solves

  V(r) = Res / (1 + r)^n + sum_(t=1..n) X / (1 + r)^t = P0,

with V = n X + Res at r = 0. The search starts at r = (Res / n + X) / P0
and takes Newton's steps r - (V - P0) / V'(r) until |V - P0| is within
0.0001 P0; the rate kept is the first iterate that is, not stepped once more.
The script takes the same steps at 60 digits (V and V' in closed form, so
99,999,999 payments cost nothing); the annual rate is 100 m r.

Where a step lands at or below -1 a period (-100%), V is not defined and
Newton's method has no next iterate: what the program does there is its own
guard. For those rows the script prints the rates where V equals P0 (the
roots, bisected between -1 and 1000 a period) as notes, without a row: the
test then checks the rate it gets against a root within its tolerance.
Where more than one rate fits, the roots are noted after the row.

An iterate taken in doubles differs from the exact one in the last few
digits (some 1e-14 of the rate), which the tests' tolerances allow.

Prints the rows of ImplicitRateAYearWithThePeriodWord in
tests/calc/planning/buy_lease_results_test.cpp and of FindsTheRateOrSaysThatNoneFits
in tests/calc/planning/buy_lease_rate_test.cpp (periodic rates), and the rate
as the results screen shows it for the typed entries of SHOWN at the
extremes of the boxes (tests/calc/planning/buy_lease_screens_test.cpp; the
iterates at 80 digits). To extend a table, add the entries to RESULTS, RATES
or SHOWN.
"""
# checked in: tests/calc/planning/buy_lease_results_test.cpp tests/calc/planning/buy_lease_rate_test.cpp tests/calc/planning/buy_lease_screens_test.cpp

from decimal import Decimal, localcontext

from exact import bisected_roots, literal
from screen_text import checked, percent

# Price, immediate payment, payments a year, payments, payment, residual.
RESULTS = [
    ("25000", "1000", 12, 36, "500", "12500"),
    ("30000", "2000", 1, 3, "5000", "20000"),
    ("25000", "1000", 3, 9, "2000", "12500"),
    ("25000", "0", 12, 36, "400", "10000"),
    ("20000", "0", 2, 10, "1500", "8000"),
    ("10000", "0", 4, 8, "1500", "0"),
    ("25000", "1000", 12, 99999999, "500", "12500"),
    ("25000", "1000", 12, 36, "2000", "-50000"),
    ("25000", "-1000", 12, 36, "500", "12500"),
    ("10000", "0", 12, 1, "100", "100"),
]

# (payment, residual, payments), amount financed.
RATES = [
    (("500", "12500", 36), "24000"),
    (("5000", "20000", 3), "28000"),
    (("100", "100", 1), "10000"),
    (("500", "-600", 36), "10000"),
]

# (what, price, immediate, payments a year, payments, payment, residual), as typed.
SHOWN = [
    ("99,999,999 payments a year", "25000", "1000", "99999999", "36", "500", "12500"),
    ("99,999,999 payments", "25000", "1000", "12", "99999999", "500", "12500"),
    ("an eight-digit price", "99999999", "0", "12", "360", "600000", "0"),
    ("cents and less", "0.01", "0", "12", "36", "0.0003", "0.001"),
    ("the residual alone", "10000", "0", "1", "10", "0", "20000"),
    ("thousands of percent", "1000", "0", "1", "5", "30000", "0"),
    ("cents over millions of payments", "99999.99", "0.01", "4", "9999999", "2500.5", "0"),
    ("the largest amounts", "99999999", "0", "12", "360", "699999", "9999999"),
    ("a negative immediate payment", "25000", "-5000", "2", "10", "1500", "8000"),
    ("a negative residual", "25000", "1000", "12", "36", "900", "-2000"),
    ("a root nearer than the next double", "65476", "-5492.04", "26859655", "49", "62", "-97.78"),
]

WORDS = {1: "annual ", 2: "semi-annual ", 4: "quarterly ", 12: "monthly "}


def worth(x, res, n, r):
    """V(r) and V'(r)."""
    if r == 0:
        return n * x + res, -(n * res) - n * (n + 1) // 2 * x
    v = 1 / (1 + r)
    vn = v ** n
    value = res * vn + x * (1 - vn) / r
    weighted = v * (1 - (n + 1) * vn + n * vn * v) / (1 - v) ** 2  # sum of t v^t
    return value, -n * res * vn * v - x * v * weighted


def newton(x, res, n, financed):
    """The iterate kept, or None when a step leaves the rates above -1."""
    tolerance = abs(Decimal("0.0001") * financed)
    r = (res / n + x) / financed
    while True:
        value, slope = worth(x, res, n, r)
        if abs(value - financed) <= tolerance:
            return r
        r -= (value - financed) / slope
        if r <= -1:
            return None


def roots(x, res, n, financed):
    """Every rate above -1 a period where V equals the amount, bisected."""
    grid = [Decimal(-1) + Decimal(10) ** (Decimal(k) / 200) for k in range(-2000, 601)]
    return bisected_roots(lambda r: worth(x, res, n, r)[0] - financed, grid)


def shown_rate(price, immediate, m, n, x, res):
    """The rate as the results screen shows it, from 80-digit iterates."""
    with localcontext() as ctx:
        ctx.prec = 80
        r = newton(Decimal(x), Decimal(res), int(n), Decimal(price) - Decimal(immediate))
        assert r is not None, "a step falls to -100% or below"
        return checked(100 * int(m) * r, percent)


def main():
    print("// As shown: {what, entries as typed, rate}")
    for what, *typed in SHOWN:
        print('{"%s", %s, "%s"},' % (what, ", ".join('"%s"' % t for t in typed), shown_rate(*typed)))
    with localcontext() as ctx:
        ctx.prec = 60
        print("// {entries}, rate in percent a year, period word")
        for price, immediate, m, n, x, res in RESULTS:
            financed = Decimal(price) - Decimal(immediate)
            entries = "{%s, %s, %d, %d, %s, %s}" % (price, immediate, m, n, x, res)
            r = newton(Decimal(x), Decimal(res), n, financed)
            if r is None:
                found = roots(Decimal(x), Decimal(res), n, financed)
                print("// %s: a step falls to -100%% or below; roots, %% a year: %s" %
                      (entries, ", ".join(literal(100 * m * q, 12) for q in found) or "none"))
                continue
            found = roots(Decimal(x), Decimal(res), n, financed) if n < 10**4 else []
            note = ""
            if len(found) > 1:
                note = "  // roots, % a year: " + ", ".join(literal(100 * m * q, 6) for q in found)
            print('{%s, %s, "%s"},%s' % (entries, literal(100 * m * r, 17), WORDS.get(m, ""), note))
        print("// {payment, residual, payments}, financed, outcome, rate a period, the test's tolerance")
        for (x, res, n), financed in RATES:
            terms = "{%s, %s, %d}" % (x, res, n)
            r = newton(Decimal(x), Decimal(res), n, Decimal(financed))
            if r is None:
                found = roots(Decimal(x), Decimal(res), n, Decimal(financed))
                print("// {%s, %s}: a step falls to -100%% or below; roots a period: %s" %
                      (terms, financed, ", ".join(literal(q, 12) for q in found) or "none"))
                continue
            found = roots(Decimal(x), Decimal(res), n, Decimal(financed))
            note = ""
            if len(found) > 1:
                note = "  // roots a period: " + ", ".join(literal(q, 6) for q in found)
            print("{%s, %s, LeaseRateOutcome::Found, %s, 1e-12},%s" % (terms, financed, literal(r, 17), note))


if __name__ == "__main__":
    main()
