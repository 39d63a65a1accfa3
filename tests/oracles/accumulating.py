"""Accumulating wealth: monthly saving from today, growing g a month, earning r
a month, with r = (1 + return / 100)^(1/12) - 1 and g likewise.

The final wealth of N months is saving x F(r, g, N), F the sum over n = 1..N
of (1 + r)^n (1 + g)^(N - n), here in 40-digit decimal arithmetic. A horizon
is the first month count m whose wealth, with the next deposit made, reaches
the target (less than half a cent short counts as reached). A solved rate is
where Newton's iteration from the other rate first comes within 0.001 of the
target wealth. Prints the rows of the tables in
tests/calc/planning/accumulating_results_test.cpp and the figures of
tests/calc/planning/accumulating_screens_test.cpp. To extend a table, add a
case to WEALTH, HORIZONS, RATES or SHOWN.

SHOWN holds entries at the extremes the boxes accept (horizons of thousands
to billions of years, rates in the thousands of percent and next to -100%,
nearly equal rates, amounts past 10^12), typed as texts; the figure shown
for the solved quantity is worked out in closed form at 80 digits (the
wealth (1 + r) ((1 + r)^N - (1 + g)^N) / (r - g), or N (1 + r)^N for equal
rates; months by the half-cent rule; rates by Newton's iteration) and
rounded as the screen rounds.
"""
# checked in: tests/calc/planning/accumulating_results_test.cpp tests/calc/planning/accumulating_screens_test.cpp

from decimal import Context, Decimal, localcontext

from exact import literal
from screen_text import checked, dollars, percent, shown

PREC = 40

# (what, years, saving, growth %, return %, tolerance)
WEALTH = [
    ("worked example, wealth", "50", "100", "5", "7", "1e-6"),
    ("no growth, no return", "1", "100", "0", "0", "0"),
    ("equal rates", "40", "100", "3", "3", "1e-6"),
    ("rates nearly equal: cents kept", "25", "100", "5", "5.0000001", "1e-6"),
    ("shrinking saving, losses", "30", "250", "-3", "-2", "1e-6"),
    ("growth above a negative return", "10", "50", "12", "-20", "1e-7"),
]
# (what, years, growth %, return %, wealth, tolerance): the saving solved
SAVING = [("worked example, saving", "50", "5", "7", "1000000", "1e-9")]
# (what, saving, growth %, return %, target wealth)
HORIZONS = [
    ("11 months, not a year", "100", "0", "0", "1200"),
    ("worked example, horizon", "100", "5", "7", "1000000"),
    ("before the peak", "100", "-5", "-5", "3000"),
    ("at the peak", "100", "-5", "-5", "8643.35"),
    ("one month before it", "100", "-5", "-5", "8643.28"),
    ("toward a limit", "100", "-50", "0", "1781.7"),
    ("within half a cent of the limit", "100", "-50", "0", "1781.72"),
    ("within half a cent of the peak", "100", "-5", "-5", "8643.36"),
    ("short by less than half a cent", "3333333", "-3", "25", "648563044"),
    ("losses, flat saving", "100", "0", "-5", "5000"),
    ("target not above the saving", "100", "5", "7", "100"),
]
# (what, solved, years, saving, growth %, return %, wealth): the solved rate's box is ignored
RATES = [
    ("worked example, growth", "kGrowth", "50", "100", "0", "7", "1000000"),
    ("worked example, return", "kReturn", "50", "100", "5", "0", "1000000"),
    ("first step far from the start", "kReturn", "5", "100", "2", "0", "9068"),
    ("seven steps to the stop", "kGrowth", "40", "10", "0", "6", "181440.89"),
]


# (what, solved, years, saving, growth %, return %, wealth): typed texts, the
# solved one empty.
SHOWN = [
    ("1,300 years of a growing saving", "kWealth", "1300", "1300", "1", "0", ""),
    ("billions of years at tiny rates", "kWealth", "9999999999", "1", "0.0000001", "0.00000002", ""),
    ("thousands of percent", "kWealth", "5", "100", "3652.63", "2000", ""),
    ("return next to -100%", "kWealth", "10", "99999999", "5", "-99.999999", ""),
    ("growth next to -100%", "kWealth", "30", "1000", "-99.999999", "7", ""),
    ("nearly equal rates over 10,000 years", "kWealth", "10000", "100", "0.05", "0.0500001", ""),
    ("exponent form", "kWealth", "100", "9.9e9", "10", "9", ""),
    ("saving over 1,300 years", "kSaving", "1300", "", "1", "0.5", "9999999999"),
    ("saving for the largest wealth", "kSaving", "40", "", "3", "7", "9999999999"),
    ("saving next to -100%", "kSaving", "2", "", "-99.99999", "-99.999999", "500"),
    ("millions of months", "kHorizon", "", "0.01", "0", "0", "99999.99"),
    ("months at thousands of percent", "kHorizon", "", "100", "2500", "0", "9999999999"),
    ("growth over 1,300 years", "kGrowth", "1300", "1300", "", "1", "9999999999"),
    ("return over 10,000 years", "kReturn", "10000", "100", "0.01", "", "10000000"),
    ("return in the thousands of percent", "kReturn", "3", "100", "3000", "", "50000000"),
]

CTX = Context(prec=80, Emax=10**12, Emin=-10**12)


def closed_factor(r, g, n):
    """F(r, g, n) in closed form."""
    lr, lg = CTX.ln(1 + r), CTX.ln(1 + g)
    if r == g:
        return n * CTX.exp(n * lr)
    return (1 + r) * (CTX.exp(n * lr) - CTX.exp(n * lg)) / (r - g)


def closed_slope(solved, r, g, n):
    """dF/dg or dF/dr in closed form: (1 + other)^(n - 1) times the sum of
    k q^(k - 1) over k = 1..K, q the ratio of the two growth factors."""
    if solved == "kGrowth":
        q, k, base = (1 + g) / (1 + r), n - 1, 1 + r
    else:
        q, k, base = (1 + r) / (1 + g), n, 1 + g
    weighted = (Decimal(k * (k + 1) // 2) if q == 1 else
                (1 - (k + 1) * CTX.exp(k * CTX.ln(q)) + k * CTX.exp((k + 1) * CTX.ln(q))) / (1 - q) ** 2)
    return CTX.exp((n - 1) * CTX.ln(base)) * weighted


def shown_figure(solved, years, saving, growth, ret, wealth):
    """The text the results screen shows for the solved quantity."""
    with localcontext(CTX):
        r = None if solved == "kReturn" else CTX.exp(CTX.ln(1 + D(ret) / 100) / 12) - 1
        g = None if solved == "kGrowth" else CTX.exp(CTX.ln(1 + D(growth) / 100) / 12) - 1
        if solved == "kWealth":
            return checked(D(saving) * closed_factor(r, g, 12 * int(years)), dollars)
        if solved == "kSaving":
            return checked(D(wealth) / closed_factor(r, g, 12 * int(years)), dollars)
        if solved == "kHorizon":
            s, t = D(saving), D(wealth)

            def short(m):  # the target less the wealth with the next deposit made
                return t - s * (closed_factor(r, g, m + 1) / (1 + r))

            lo, hi = 0, 1
            while short(hi) >= Decimal("0.005"):
                lo, hi = hi, 2 * hi
            while hi - lo > 1:
                mid = (lo + hi) // 2
                lo, hi = (mid, hi) if short(mid) >= Decimal("0.005") else (lo, mid)
            return shown(Decimal(hi) / 12, 0 if hi % 12 == 0 else 2) + " years"
        n, s, t = 12 * int(years), D(saving), D(wealth)
        rate = r if solved == "kGrowth" else g
        while True:
            rr, gg = (r, rate) if solved == "kGrowth" else (rate, g)
            v = s * closed_factor(rr, gg, n)
            if abs(v - t) <= Decimal("0.001") * t:
                return checked(100 * (CTX.exp(12 * CTX.ln(1 + rate)) - 1), percent)
            rate -= (v - t) / (s * closed_slope(solved, rr, gg, n))


def D(text):
    return Decimal(text) if isinstance(text, str) else Decimal(text.numerator) / Decimal(text.denominator)


def monthly(percent):
    return ((1 + D(percent) / 100).ln() / 12).exp() - 1


def factor(r, g, n):
    return sum((1 + r) ** k * (1 + g) ** (n - k) for k in range(1, n + 1))


def slope_in_return(r, g, n):
    return sum(k * (1 + r) ** (k - 1) * (1 + g) ** (n - k) for k in range(1, n + 1))


def slope_in_growth(r, g, n):
    return sum((n - k) * (1 + r) ** k * (1 + g) ** (n - k - 1) for k in range(1, n))


def horizon_months(saving, g, r, target):
    wealth, m = saving, 0
    while target - wealth >= Decimal("0.005"):
        m += 1
        wealth = wealth * (1 + r) + saving * (1 + g) ** m
    return m, target - wealth


def newton_rate(solved, n, saving, g, r, target):
    rate = r if solved == "kGrowth" else g
    while True:
        rr, gg = (r, rate) if solved == "kGrowth" else (rate, g)
        v = saving * factor(rr, gg, n)
        if abs(v - target) <= Decimal("0.001") * target:
            return 100 * ((1 + rate) ** 12 - 1)
        slope = slope_in_growth(rr, gg, n) if solved == "kGrowth" else slope_in_return(rr, gg, n)
        rate -= (v - target) / (saving * slope)


def growth_within_stop():
    """The annual growth rates whose wealth lies within 0.001 of the target,
    by the closed form of F (q^N vanishes), in 60 digits."""
    with localcontext() as ctx:
        ctx.prec = 60
        n, saving, target = 12 * 9999999999, Decimal(100), Decimal(9999999999)
        r = monthly("-99.99999")

        def wealth(g):
            q = (1 + r) / (1 + g)
            return saving * (1 + g) ** n * q * (1 - q ** n) / (1 - q)

        def root(goal):
            lo, hi = Decimal(0), Decimal("1e-9")
            for _ in range(200):
                mid = (lo + hi) / 2
                lo, hi = (mid, hi) if wealth(mid) < goal else (lo, mid)
            return lo

        def annual(g):
            return format(100 * ((1 + g) ** 12 - 1), ".11")

        return annual(root(target * Decimal("0.999"))), annual(root(target * Decimal("1.001")))


def main():
    with localcontext() as ctx:
        ctx.prec = PREC
        print("// Each quantity solved")
        for what, years, saving, growth, ret, tol in WEALTH:
            w = D(saving) * factor(monthly(ret), monthly(growth), 12 * int(years))
            print('{"%s", kWealth, %s, %s, %s, %s, 0, %s, %s},' % (what, years, saving, growth, ret,
                                                                   literal(w, 17), tol))
        for what, years, growth, ret, wealth, tol in SAVING:
            x = D(wealth) / factor(monthly(ret), monthly(growth), 12 * int(years))
            print('{"%s", kSaving, %s, 0, %s, %s, %s, %s, %s},' % (what, years, growth, ret, wealth,
                                                                   literal(x, 17), tol))
        for what, saving, growth, ret, wealth in HORIZONS:
            m, short = horizon_months(D(saving), monthly(growth), monthly(ret), D(wealth))
            months = "%d.0 / 12" % m if m else "0"
            gap = "%s %s" % (format(abs(short), ".3g"), "short" if short > 0 else "over")
            print('{"%s", kHorizon, 0, %s, %s, %s, %s, %s, 0},  // %s'
                  % (what, saving, growth, ret, wealth, months, gap))
        print("// Rates where Newton's iteration stops")
        for what, solved, years, saving, growth, ret, wealth in RATES:
            rate = newton_rate(solved, 12 * int(years), D(saving), monthly(growth), monthly(ret), D(wealth))
            print('{"%s", %s, %s, %s, %s, %s, %s, %s},' % (what, solved, years, saving, growth, ret, wealth,
                                                           literal(rate, 16)))
        print("// Growth over 9999999999 years from $100 at -99.99999%% to $9999999999: %s%% to %s%%"
              % growth_within_stop())
        print("// The screens: 90 years of $9,999,999 a month, growing 9% at a 30% return")
        r, g, n = monthly("30"), monthly("9"), 1080
        w = D("9999999") * factor(r, g, n)
        print("// wealth %s" % format(w.quantize(Decimal("0.01")), ","))
        target, lo, hi = D("12339409000000000000"), monthly("29"), monthly("31")
        for _ in range(120):
            mid = (lo + hi) / 2
            lo, hi = (mid, hi) if D("9999999") * factor(mid, g, n) < target else (lo, mid)
        print("// %s reached at a return of %s%%" % (format(target, ","),
                                                      format(100 * ((1 + lo) ** 12 - 1), ".12")))
    print("// The solved figure as shown, at the extremes")
    for what, solved, *typed in SHOWN:
        print('{"%s", %s, %s, "%s"},' % (what, solved, ", ".join('"%s"' % t for t in typed), shown_figure(solved, *typed)))


if __name__ == "__main__":
    main()
