"""Spending Wealth from its definition, in 40-digit arithmetic: a wealth W
pays a monthly spending at the start of every month, the first (S) today,
growing at the monthly rate g equivalent to the annual growth, while the rest
earns the monthly return r equivalent to the annual return. Over N months the
spendings are worth S (1 + q + ... + q^(N-1)) today, q = (1 + g) / (1 + r).

- wealth and spending solved: that sum, and W over the sum of q^k;
- horizon solved: the spendings paid one by one (a spending whose cost, with
  all before it, exceeds the wealth by less than half a cent today still
  counts as paid), in whole years of the months paid;
- return and growth solved: the root of the sum = W, by bisection.

Prints the rows of the tables in tests/calc/planning/spending_results_test.cpp
(tolerances are the test's own) and of the extremes in
tests/calc/planning/spending_screens_test.cpp. To extend them, add to SOLVED,
RATES or SHOWN.

SHOWN holds entries at the extremes the boxes accept (horizons of thousands
to a billion years, rates in the thousands of percent and next to -100%,
nearly equal rates), typed as texts; the solved figure as the screen shows
it is worked out at 80 digits from the closed form (1 - q^N) / (1 - q) of the
spendings' worth, the horizon by the half-cent rule, the rates by the
Newton iteration with its own stop, and rounded as the screen rounds
(screen_text.py).
"""
# checked in: tests/calc/planning/spending_results_test.cpp tests/calc/planning/spending_screens_test.cpp

from decimal import Context, Decimal, localcontext

from exact import literal
from screen_text import checked, dollars, percent, shown

PREC = 40
# (what, solved, years, wealth, return, growth, spending, tolerance): the solved one is ignored.
SOLVED = [
    ("prompt examples, wealth", "kWealth", "20", "0", "7", "2", "3000", "1e-6"),
    ("prompt examples, spending", "kSpending", "20", "500000", "7", "2", "0", "1e-8"),
    ("prompt examples, horizon", "kHorizon", "0", "500000", "7", "2", "3000", "0"),
    ("equal rates: N spendings", "kWealth", "20", "0", "7", "7", "3000", "1e-7"),
    ("equal rates, horizon", "kHorizon", "0", "500000", "7", "7", "3000", "0"),
    ("no return, no growth", "kHorizon", "0", "100000", "0", "0", "1000", "0"),
    ("falling spending", "kWealth", "30", "0", "4", "-1", "2500", "1e-6"),
    ("rates nearly equal: cents kept", "kSpending", "10", "1000000", "3", "3.0000001", "0", "1e-8"),
    ("horizon under a year", "kHorizon", "0", "5000", "7", "2", "3000", "0"),
    ("72nd spending short by cents", "kHorizon", "0", "6594536161", "1", "-2", "99999999", "0"),
    ("48th spending short by less than half a cent", "kHorizon", "0", "4377262535", "7", "2", "99999999", "0"),
    ("one year accepted", "kWealth", "1", "0", "0", "0", "100", "0"),
]
RATES = [
    ("prompt examples, return", "kReturn", "20", "500000", "0", "2", "3000"),
    ("prompt examples, growth", "kGrowth", "20", "500000", "7", "0", "3000"),
    ("return near -100%", "kReturn", "1", "100000", "0", "0", "1000"),
    ("steep growth", "kGrowth", "1", "100000", "0", "0", "1000"),
    ("growth near -100%", "kGrowth", "1", "1500", "5", "0", "1000"),
]


# (what, solved, years, wealth, return %, growth %, spending): typed texts,
# the solved one empty.
SHOWN = [
    ("1,300 years of spending", "kWealth", "1300", "", "1", "0.9", "1300"),
    ("a billion years at tiny rates", "kWealth", "999999999", "", "0.0000002", "0.0000001", "1"),
    ("thousands of percent", "kWealth", "5", "", "3652.63", "2000", "99999999"),
    ("return next to -100%", "kWealth", "2", "", "-99.999999", "5", "1000"),
    ("nearly equal rates over 10,000 years", "kWealth", "10000", "", "0.0500001", "0.05", "100"),
    ("both next to -100%", "kWealth", "40", "", "-99.99999", "-99.999999", "3000"),
    ("spending over 1,300 years", "kSpending", "1300", "9999999999", "0.5", "1", ""),
    ("spending of the largest wealth", "kSpending", "30", "9999999999", "7", "2", ""),
    ("spending at thousands of percent", "kSpending", "3", "500000", "2500", "2400", ""),
    ("years of a wealth at nearly equal rates", "kHorizon", "", "99999999", "3.0000001", "3", "1"),
    ("years at thousands of percent", "kHorizon", "", "9999999999", "1000", "1500", "1000"),
    ("return over 1,300 years", "kReturn", "1300", "1000000", "", "1", "100"),
    ("growth in the thousands of percent", "kGrowth", "2", "9999999999", "3000", "", "1000"),
]

CTX = Context(prec=80, Emax=10**12, Emin=-10**12)


def closed_sum(q, n):
    """1 + q + ... + q^(n - 1)."""
    return Decimal(n) if q == 1 else (1 - CTX.exp(n * CTX.ln(q))) / (1 - q)


def closed_slope(q, n):
    """1 + 2 q + ... + (n - 1) q^(n - 2)."""
    if q == 1:
        return Decimal((n - 1) * n // 2)
    return (1 - n * CTX.exp((n - 1) * CTX.ln(q)) + (n - 1) * CTX.exp(n * CTX.ln(q))) / (1 - q) ** 2


def shown_figure(solved, years, wealth, ret, growth, spending):
    with localcontext(CTX):
        def rate(percent):
            return CTX.exp(CTX.ln(1 + Decimal(percent) / 100) / 12) - 1

        if solved in ("kWealth", "kSpending", "kHorizon"):
            q = CTX.exp((CTX.ln(1 + Decimal(growth) / 100) - CTX.ln(1 + Decimal(ret) / 100)) / 12)
        if solved == "kWealth":
            return checked(Decimal(spending) * closed_sum(q, 12 * int(years)), dollars)
        if solved == "kSpending":
            return checked(Decimal(wealth) / closed_sum(q, 12 * int(years)), dollars)
        if solved == "kHorizon":
            w, x = Decimal(wealth), Decimal(spending)
            lo, hi = 0, 1
            while x * closed_sum(q, hi) - w < Decimal("0.005"):
                lo, hi = hi, 2 * hi
            while hi - lo > 1:
                mid = (lo + hi) // 2
                lo, hi = (mid, hi) if x * closed_sum(q, mid) - w < Decimal("0.005") else (lo, mid)
            return shown(lo // 12, 0) + " years"
        n, t, x = 12 * int(years), Decimal(wealth), Decimal(spending)
        r = None if solved == "kReturn" else rate(ret)
        g = None if solved == "kGrowth" else rate(growth)
        v = n * x
        if solved == "kReturn":
            r = g
        else:
            g = r
        while abs(v - t) > Decimal("0.0001") * t:
            q = (1 + g) / (1 + r)
            v = x * closed_sum(q, n)
            if abs(v - t) <= Decimal("0.0001") * t:
                break
            if solved == "kReturn":
                r += (v - t) / (x * (1 + g) / (1 + r) ** 2 * closed_slope(q, n))
            else:
                g -= (v - t) / (x / (1 + r) * closed_slope(q, n))
        x = r if solved == "kReturn" else g
        return checked(100 * (CTX.exp(12 * CTX.ln(1 + x)) - 1), percent)


def monthly(percent):
    return (1 + Decimal(percent) / 100) ** (Decimal(1) / 12) - 1


def factor(ret, growth, months):
    q = (1 + monthly(growth)) / (1 + monthly(ret))
    return sum(q**k for k in range(months))


def months_paid(wealth, ret, growth, spending):
    """The spendings the wealth pays, one by one, and the shortfalls met on
    the way: the cost today of the spendings so far less the wealth."""
    q = (1 + monthly(growth)) / (1 + monthly(ret))
    cost, term, paid, shortfalls = Decimal(0), Decimal(spending), 0, []
    while True:
        cost += term
        short = cost - Decimal(wealth)
        if short > 0:
            shortfalls.append((paid + 1, short))
        if short >= Decimal("0.005"):
            return paid, shortfalls
        term *= q
        paid += 1


def rate_root(kind, years, wealth, ret, growth, spending):
    """The annual percentage at which the spendings are worth the wealth."""
    months, w, s = 12 * int(years), Decimal(wealth), Decimal(spending)

    def too_costly(percent):
        cost = s * (factor(percent, growth, months) if kind == "kReturn" else factor(ret, percent, months))
        return cost > w

    lo, hi = Decimal(-100) + Decimal("1e-30"), Decimal(10) ** 6
    low_costly = too_costly(lo)
    assert too_costly(hi) != low_costly
    for _ in range(300):
        mid = (lo + hi) / 2
        if too_costly(mid) == low_costly:
            lo = mid
        else:
            hi = mid
    return lo


def main():
    with localcontext() as ctx:
        ctx.prec = PREC
        for what, kind, years, wealth, ret, growth, spending, tolerance in SOLVED:
            note = ""
            if kind == "kWealth":
                value = literal(Decimal(spending) * factor(ret, growth, 12 * int(years)), 17)
            elif kind == "kSpending":
                value = literal(Decimal(wealth) / factor(ret, growth, 12 * int(years)), 17)
            else:
                months, shortfalls = months_paid(wealth, ret, growth, spending)
                value = str(months // 12)
                note = "  // %d months; short: %s" % (months, ", ".join(
                    "%d: %s" % (k, literal(x, 10)) for k, x in shortfalls))
            print('{"%s", %s, %s, %s, %s, %s, %s, %s, %s},%s' % (what, kind, years, wealth, ret, growth, spending,
                                                                value, tolerance, note))
        for what, kind, years, wealth, ret, growth, spending in RATES:
            root = rate_root(kind, years, wealth, ret, growth, spending)
            print('{"%s", %s, %s, %s, %s, %s, %s, %s},' % (what, kind, years, wealth, ret, growth, spending,
                                                         literal(root, 15)))
    print("// The solved figure as shown, at the extremes")
    for what, solved, *typed in SHOWN:
        print('{"%s", %s, %s, "%s"},' % (what, solved, ", ".join('"%s"' % t for t in typed), shown_figure(solved, *typed)))


if __name__ == "__main__":
    main()
