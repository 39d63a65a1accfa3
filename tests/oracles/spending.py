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
(tolerances are the test's own). To extend them, add to SOLVED or RATES.
"""

from decimal import Decimal, localcontext

from exact import literal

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


if __name__ == "__main__":
    main()
