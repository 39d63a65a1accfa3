"""The College Planner's figures in 40-digit arithmetic, from the model:
four yearly payments due N, N + 1, N + 2 and N + 3 years from now, each the
current cost C grown g percent a year, discounted at r percent a year; less
the amount already saved S, the rest is paid by deposits at the end of each
month for M = 12 (N + 3) months at the monthly return rm equivalent to r:
  level plan    D rm / (1 - (1 + rm)^-M)          (D / M when rm = 0)
  growing plan  D (rm - gm) / (1 - ((1 + gm) / (1 + rm))^M)
                                                  (D (1 + rm) / M when rm = gm)
where gm is the monthly rate equivalent to g and D the present value still to
save; for a whole M these are the sums of the discounted deposits, and the
same forms carry a fractional M. Prints the rows of the table in
tests/calc/planning/college_results_test.cpp: the first year's cost, then the
two first deposits; and for the entries at the extremes of SHOWN (horizons of
up to 99,999,999 years, rates in the thousands of percent and next to -100%,
nearly equal rates, amounts past 10^12) the three figures as the results
screen shows them, worked out at 80 digits with an exponent range that holds
every power (tests/calc/planning/college_screens_test.cpp). To extend them,
add (what, C, g, N, S, r) to CASES or SHOWN, as typed.
"""
# checked in: tests/calc/planning/college_results_test.cpp tests/calc/planning/college_screens_test.cpp

from decimal import Context, Decimal, localcontext

from exact import literal
from screen_text import checked, dollars

CASES = [("worked example", "25000", "5", "17", "7500", "7"), ("growth equals return", "25000", "5", "17", "7500", "5"),
         ("growth just below return", "25000", "4.9999", "17", "7500", "5"),
         ("no return", "25000", "5", "17", "7500", "0"), ("no return, no growth", "25000", "0", "17", "7500", "0"),
         ("66 months", "20000", "3", "2.5", "1000", "6"), ("63.6 months", "20000", "3", "2.3", "1000", "6"),
         ("saved more than needed", "10000", "5", "5", "100000", "7"),
         ("saved exactly four years", "25000", "5", "17", "100000", "5"),
         ("borrowed already", "10000", "2", "10", "-5000", "4")]


SHOWN = [("99,999,999 years of shrinking payments", "25000", "-1", "99999999", "0", "-5"),
         ("rates in the thousands of percent", "25000", "3000", "3", "7500", "2500"),
         ("growth next to -100%", "25000", "-99.9999", "17", "7500", "7"),
         ("return next to -100%", "25000", "5", "17", "7500", "-99.9999"),
         ("nearly equal rates, both near -50%", "25000", "-50", "10000", "0", "-50.0001"),
         ("nearly equal rates over 99,999 years", "99999999", "-1.23456", "99999", "-9999999", "-1.23457"),
         ("the largest saving", "99999999", "5", "30", "99999999", "4"),
         ("a hundredth of a year", "12345.67", "4.5", "0.01", "0", "6.5"),
         ("a million years without growth", "1", "0", "1234567", "0", "0.0001"),
         ("equal rates over a million years", "99999999", "-2.5", "1000000", "-9999999", "-2.5")]

# Wide enough for every power of SHOWN.
WIDE = Context(prec=80, Emax=10**12, Emin=-10**12)


def plan(cost, growth, years, saved, ret, context=None):
    with localcontext(context) as ctx:
        ctx.prec = ctx.prec if context else 40
        c, g, n, s, r = map(Decimal, (cost, growth, years, saved, ret))
        grow, earn = 1 + g / 100, 1 + r / 100
        first = c * grow**n
        needed = sum(c * grow ** (n + k) / earn ** (n + k) for k in range(4)) - s
        months = 12 * (n + 3)
        rm, gm = earn ** (Decimal(1) / 12) - 1, grow ** (Decimal(1) / 12) - 1
        level = needed / months if r == 0 else needed * rm / (1 - (1 + rm) ** -months)
        if r == g:
            growing = needed * (1 + rm) / months
        else:
            growing = needed * (rm - gm) / (1 - ((1 + gm) / (1 + rm)) ** months)
        return first, level, growing


def main():
    for what, *typed in CASES:
        figures = plan(*typed)
        print('{"%s", %s, %s},' % (what, ", ".join(typed), ", ".join(literal(x, 15) for x in figures)))
    print("// As shown: first year's cost, constant saving, growing saving")
    for what, *typed in SHOWN:
        figures = plan(*typed, context=WIDE)
        print('{"%s", %s, %s},' % (what, ", ".join('"%s"' % t for t in typed),
                                   ", ".join('"%s"' % checked(x, dollars) for x in figures)))


if __name__ == "__main__":
    main()
