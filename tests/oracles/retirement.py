"""The Retirement Planner's projection in 50-digit decimal arithmetic, year by
year from the current age to the age at death: income and spending step up
once a year (income stops at retirement, spending then grows at its
after-retirement rate), and each month the wealth earns the monthly return
(1 + R)^(1/12) - 1 and receives a twelfth of the year's income less a twelfth
of its spending at the month's end. The dollar axis: bottom 0, or for a
negative extreme the first multiple of 10^(L - 1) at or below it, L the
length of the extremes as whole numbers; a start step of 10^(L - 2), doubled
until at most 8 intervals reach the top. The extremes are those of the
figures as the table shows them, each amount in cents (15 significant digits,
then halves away from zero), and the current wealth as typed.

Prints the rows of the tables in tests/calc/planning/retirement_results_test.cpp,
and the table rows as the screen shows them (whole numbers, nine digits with
an exponent past 10^12) for the entries of SHOWN at the extremes of the
boxes, worked out month by month at 80 digits
(tests/calc/planning/retirement_screens_test.cpp). To extend them, add to
PROJECTIONS (the inputs and the years to print), to LONG (the inputs) or to
SHOWN (the typed texts and the rows).
"""
# checked in: tests/calc/planning/retirement_results_test.cpp tests/calc/planning/retirement_screens_test.cpp

import math
from decimal import Decimal, localcontext

from fractions import Fraction

from exact import literal, round_half_away, significant
from screen_text import checked, shown

EXAMPLE = ("100000", "40000", "30000", "5", "5", "5", "25", "65", "80", "7")
# (inputs: wealth, income, spending, income growth, growth before, growth after,
#  age, retirement age, age at death, return; the years whose rows are printed,
#  to 6 decimals or as (year, decimals))
PROJECTIONS = [
    (EXAMPLE, [1, (23, 3), 40, 41, 56]),
    (("50000", "40000", "30000", "4", "3", "2", "60", "55", "80", "5"), [1]),
    (("50000", "40000", "30000", "4", "3", "2", "30", "90", "80", "5"), [1, 51]),
    (("1000", "0", "0", "0", "0", "0", "0", "65", "299", "1"), [300]),
]
LONG = [
    ("300 years at 7%", ("100000", "40000", "30000", "5", "5", "5", "0", "65", "299", "7")),
    ("a millionfold debt", ("-99999999", "0", "0", "0", "0", "0", "0", "65", "3", "99999999")),
    ("9 at 9,999,900%", ("9", "0", "0", "0", "0", "0", "0", "65", "1", "9999900")),
    ("90 at 9,999,900%", ("90", "0", "0", "0", "0", "0", "0", "65", "1", "9999900")),
    # The lowest wealth some -1.9e-700, 0 in cents.
    ("a wealth of -1.9e-700", ("1", "532", "1", "-99.993", "-99.999", "-7.474", "0", "154", "299", "-99.9998")),
    # Extremes that are whole numbers of dollars: an income of 76.8 x 5^8 at
    # 60, and a wealth of -1 - 10 x 999,999.8 at 49.
    ("an income of 30,000,000", ("-9999999", "76.8", "0", "400", "0", "0", "52", "61", "60", "0")),
    ("a wealth of -9,999,999", ("-1", "0", "999999.8", "0", "0", "0", "40", "40", "49", "0")),
    # A spending of 0.6 x 10^8 at 36, the top of the axis.
    ("a spending of 60,000,000", ("-3465456", "24949.7", "0.6", "400", "400", "900", "28", "29", "36", "0")),
]


# (what, the ten boxes as typed, the rows to show)
SHOWN = [
    ("300 years at 7%", ("100000", "40000", "30000", "5", "5", "5", "0", "65", "299", "7"), [1, 150, 299, 300]),
    ("a millionfold debt", ("-9999999", "0", "0", "0", "0", "0", "0", "65", "3", "99999999"), [1, 2, 3, 4]),
    ("rates next to -100%", ("99999999", "99999999", "1", "-99.9999", "5", "-99.9999", "20", "30", "120", "-99.99"),
     [1, 2, 3]),
    ("thousands of percent", ("1000", "40000", "30000", "3000", "2000", "10", "0", "15", "20", "1500"),
     [1, 15, 16, 21]),
    ("nearly equal rates for 300 years", ("100000", "40000", "39999", "1.000001", "1", "1", "0", "299", "299",
                                          "1.000001"), [1, 299, 300]),
    ("income and spending nearly cancel", ("0", "12345.67", "12345.66", "3", "3", "3", "25", "90", "95", "4"),
     [1, 65, 66, 71]),
]


def project(typed):
    w, i0, s0, gi, gb, ga, age, retire, death, ret = map(Decimal, typed)
    r = (1 + ret / 100) ** (Decimal(1) / 12) - 1
    income, spending = i0 / (1 + gi / 100), s0 / (1 + gb / 100)
    rows, a = [], age
    while a <= death:
        if retire > a:
            income, spending = income * (1 + gi / 100), spending * (1 + gb / 100)
        else:
            income, spending = Decimal(0), spending * (1 + ga / 100)
        for _ in range(12):
            w = (income / 12 - spending / 12) + (1 + r) * w
        rows.append((a, income, spending, w))
        a += 1
    return rows


def cents(q):
    """An amount as the table shows it: 15 significant digits, then the cent."""
    return Decimal(round_half_away(Fraction(significant(q, 15)) * 100)) / 100


def dollar_axis(values):
    lo, hi = math.floor(min(values)), math.ceil(max(values))
    if hi == lo:
        hi = lo + 1000
    if lo >= 0:
        bottom, length = 0, len(str(hi))
    else:
        length = max(len(str(lo)), len(str(hi)))
        bottom = 0
        while bottom > lo:
            bottom -= 10 ** (length - 1)
    step = Decimal(10) ** (length - 2)
    while math.ceil((hi - bottom) / step) > 8:
        step *= 2
    intervals = math.ceil((hi - bottom) / step)
    return bottom, bottom + intervals * step, intervals


def number(d):
    """A value as a double literal; one below the doubles' range is their 0."""
    if abs(d) < Decimal("1e-330"):
        return "0"
    return literal(d, 17) if abs(d) < 10**15 else "%.16e" % d


def main():
    print("// As shown: {what, boxes, row, age, income, spending, wealth}")
    for what, typed, wanted in SHOWN:
        with localcontext() as ctx:
            ctx.prec = 80
            rows = project(typed)
        for k in wanted:
            a, income, spending, w = rows[k - 1]
            cells = ", ".join('"%s"' % checked(x, lambda q: shown(q, 0)) for x in (income, spending, w))
            print('{"%s", %d, "%s", %s},' % (what, k, shown(a, 0), cells))
    with localcontext() as ctx:
        ctx.prec = 50
        for typed, years in PROJECTIONS:
            rows = project(typed)
            print("// {%s}, %d years" % (", ".join(typed), len(rows)))
            for k, places in (y if isinstance(y, tuple) else (y, 6) for y in years):
                a, income, spending, w = rows[k - 1]
                print("{%d, %s, %s, %s, %s}," % (k, a, *(literal(round(x, places), 17) for x in (income, spending, w))))
        for what, typed in LONG:
            rows = project(typed)
            values = [Decimal(typed[0])] + [cents(x) for row in rows for x in row[1:]]
            bottom, top, intervals = dollar_axis(values)
            print('{"%s", {%s}, %d, %s, %s, %s, %d},' % (what, ", ".join(typed), len(rows), number(rows[-1][3]),
                                                        number(Decimal(bottom)), number(top), intervals))


if __name__ == "__main__":
    main()
