"""Implicit rates of return: every rate r in the scanned range -99% .. 500.5%
at which the present value sum of c / (1 + r)^t equals the price, with the
heading that lists them and the present-value profile chart.

The roots are found exactly in fractions where every date is a whole number
of years (up to a thousand), at 50 digits otherwise: the present value less the price is taken
at the ends of the scan's 1199 intervals of 0.5% from -99% (as exact
decimals), a root on an end counts once, and a change of sign is bisected.
A present value equal to the price everywhere (every amount due today) has
a root in every interval; the first forty intervals' mid-points are taken,
the search's own cap on refined intervals.

The chart follows from the rates: the X axis from the multiple of 10 at or
below the lowest rate (0 when it is not negative) to the multiple of 10 at
or above the highest (30 at least), a rate within the search's settling
distance of a multiple of 10 (1e-12 of max(1, |r|), where it tells the
rates no closer) taken as that multiple, its top raised by the tick steps; one
point per whole percent below that end, the value there sum c / (1 +
x/100)^t; the Y axis from the points' values, each taken to cents (15
significant digits, then the cent, halves away from zero), and the price as
typed, in steps of 10^(digits of the rounded range - 1), ticks doubled
while more than 8. Values beyond 1e10 in magnitude in cents (or infinite,
at -100%) are left out of the Y range and break the line, the chart's own
cap: `segments` counts the neighbouring points both within it.

Prints the rows of found() in tests/calc/cashflow/irr_cases.h and of the
root table of tests/calc/cashflow/irr_search_test.cpp (rates to four
decimals, compared within 0.005; a rate within 0.005 of 0%, which that
would not tell from 0% or from its opposite, to 12 significant digits,
compared at the search's settling distance). To extend a table, add a case
to FOUND or SEARCH.
"""
# checked in: tests/calc/cashflow/irr_cases.h tests/calc/cashflow/irr_search_test.cpp

from decimal import Decimal, localcontext
from math import comb
from fractions import Fraction

from exact import decimal_text, round_half_away, significant

CAP = Decimal("1e10")
MAX_STARTS = 40
SETTLED = Fraction(1, 10**12)  # the search's settling distance, relative to max(1, |r|)
COARSE = Fraction(5, 1000)  # the root table's tolerance in percent, where it gives four decimals

# (flows as (box, years, amount), price or None for an empty box)
FOUND = [
    ([(1, "1", "110")], "100"),
    ([(1, "0", "-100"), (2, "1", "230"), (9, "2", "-132")], None),
    ([(3, "1", "-3600"), (8, "2", "4310"), (20, "3", "-1716")], "-1000"),
    ([(1, "1", "-10")], "100"),
    ([(1, "1", "700")], "100"),
    ([(1, "1", "-110")], "-100"),
    ([(1, "1", "100")], "100"),
    ([(1, "1", "5")], "100"),
    ([(1, "0", "64"), (2, "1", "-864"), (3, "2", "4720"), (4, "3", "-13320"), (5, "4", "20416"),
      (6, "5", "-16056"), (7, "6", "5040")], "0"),
    ([(1, "-20", "1"), (2, "-19", "-5.9")], "0"),
    ([(1, "0", "60"), (2, "0", "40")], "100"),
    # 10^6 (x - 0.999)(x - 1.001), x = (1 + r)^-4999999999: two rates some
    # 2e-13 either side of 0, both shown.
    ([(1, "0", "999999"), (2, "4999999999", "-2000000"), (3, "9999999998", "1000000")], "0"),
    # Values whose exact figures sit on a step of the Y axis: 100 at -90%,
    # 100 at -99%, 0 at 0% (0.1 + 0.2 - 0.3), 0 at 1% (2500 (1 - 1.01 /
    # (1 + r))^2), 1e10 at -90% (on the cap, kept).
    ([(1, "1", "10")], "60"),
    ([(1, "1", "1")], "20"),
    ([(1, "0", "0.1"), (2, "0", "0.2"), (3, "-1", "-0.3")], "0"),
    ([(1, "0", "2500"), (2, "1", "-5050"), (3, "2", "2550.25")], "5"),
    ([(1, "1", "1000000000")], "6666666667"),
    # Ranges that round up a digit: 99.6, and 9.5 exactly (-15.9 less -25.4).
    ([(1, "0", "99.6")], None),
    ([(1, "0", "-25.4")], "-15.9"),
    # A value of 0 at every rate, as the price: an axis of one unit.
    ([(1, "0", "5"), (2, "0", "-5")], "0"),
]

# (name, flows as (amount, years), price)
SEARCH = [
    ("one amount", [(110, 1)], 100),
    ("two roots at price 0", [(-100, 0), (230, 1), (-132, 2)], 0),
    ("three roots", [(-3600, 1), (4310, 2), (-1716, 3)], -1000),
    ("paid, not received", [(-110, 1)], -100),
    ("no gain", [(100, 1)], 100),
    ("near the low end", [(5, 1)], 100),
    ("half a year", [(200, 0.5)], 100),
    ("a bond", [(100, t) for t in range(1, 10)] + [(1100, 10)], 1000),
    ("fractional and past dates", [(30, 0.5), (30, 1.5), (-5, -1), (40, 2.25)], 90),
    ("six roots", [(64, 0), (-864, 1), (4720, 2), (-13320, 3), (20416, 4), (-16056, 5), (5040, 6)], 0),
    ("never below zero", [(-10, 1)], 100),
    ("maximum below the price", [(-100, 0), (230, 1), (-132, 2)], 0.5),
    ("only root beyond the scan", [(700, 1)], 100),
    ("just beyond 500.5%", [(602, 1)], 100),
    ("vanishing only at an infinite rate", [(100, 1)], 0),
    ("amounts of 1e+99 that cancel near 0%",
     [(197469, 0), (-645453, 1), (-126489, 2), (403809, 3), (959268, 4), (-1, 6), (1e99, 7), (11.262519, 7),
      (878204, 8), (53568, 9), (-1e99, 11), (-855733, 12), (-1e99, 12), (190463586, 14), (39805, 15), (1e99, 16),
      (1012.23, 16), (352632, 17), (352148, 18), (843238, 19)], 1132019.1),
    ("amounts of 1e+99 crossing a price of 1e+6", [(-1e99, 0), (1.1e99, 1)], 1e6),
    ("amounts a year apart that cancel to fourth order near 0%",
     [(100, 0), (1e22, 1), (-4e22, 2), (6e22, 3), (-4e22, 4), (1e22, 5)], 5e6),
    ("amounts a year apart that cancel to fourth order near 10%",
     [(1e22, 1), (-4.4e22, 2), (7.26e22, 3), (-5.324e22, 4), (1.4641e22, 5)], 5e5),
    ("amounts of 1e+30 that cancel to fourth order near 0%",
     [(1e30, 1), (-4e30, 2), (6e30, 3), (-4e30, 4), (1e30, 5)], 1000),
    ("one amount discounted below the doubles' range", [(1308, 1000)], 0),
    ("one amount 1e+9 years away", [(-46325, 1e9)], 0),
    ("one amount whose product leaves the doubles' range", [(0.0384, 1000)], 0),
    ("the price met today, one amount discounted below the range",
     [(-0.01204, 1000), (0.01, 9999999999), (0.01, 0)], 0.01),
    ("amounts of 1e+20 that cancel to the 19th order at 0%",
     [(float("%de20" % (comb(19, k) * (-1) ** k)), k + 1) for k in range(20)], 1, "binomial(19, 20)"),
    ("amounts of 1e+290 that cancel to the 19th order at 0%",
     [(float("%de290" % (comb(19, k) * (-1) ** k)), k + 1) for k in range(20)], 1, "binomial(19, 290)"),
    ("amounts that cancel to the 19th order at 0%, price 0",
     [(float("%de0" % (comb(19, k) * (-1) ** k)), k + 1) for k in range(20)], 0, "binomial(19, 0)"),
    ("amounts of 1e+6 a year apart that cancel to fourth order near 10%",
     [(1000000, 1), (-4400000, 2), (7260000, 3), (-5324000, 4), (1464100, 5)], 0.05),
    ("a root at a double, half a year away", [(3, 0.5), (-2, 0)], 0),
    ("a payment today, an amount 9,999,999,999 years away", [(-1, 0), (0.02099815, 9999999999)], 0),
    ("a root near 0% beside one at 1.38%", [(1000, 9999999999), (0.00254081, 0), (-2358.29, 1000)], 0),
    ("two amounts a year apart 999,999,999 years ago", [(9999999999, -999999999), (-9999999999, -999999998)], 5),
]


def exact(flows):
    """The flows in fractions when every date is a whole number of years, up
    to a thousand either way."""
    if all(t == int(t) and abs(t) <= 1000 for _, t in flows):
        return [(Fraction(c), int(t)) for c, t in flows]
    return flows


def present_value(flows, base):
    """sum c / base^t; None where a term is infinite (base 0, t > 0)."""
    total = 0
    for c, t in flows:
        if base == 0:
            if t > 0:
                return None
            total += c if t == 0 else 0
        else:
            total += c / base**t
    return total


def roots(flows, price):
    """Rates (decimal) in scan order, each once."""
    flows = exact(flows)
    whole = isinstance(flows[0][0], Fraction)
    price = Fraction(price) if whole else price

    # Today's amounts less the price first, exactly: they can cancel (0.01
    # due today against a price of 0.01) beside terms far below the
    # precision of the others.
    today = sum((c for c, t in flows if t == 0), 0) - price
    later = [(c, t) for c, t in flows if t != 0]

    def f(r):
        return today + present_value(later, 1 + r)

    h = Fraction(1, 200) if whole else Decimal("0.005")
    ends = [Fraction(-99, 100) + h * k if whole else Decimal("-0.99") + h * k for k in range(1200)]
    values = [f(r) for r in ends]
    if all(v == 0 for v in values):
        return [ends[k] + h / 2 for k in range(MAX_STARTS)]
    found = []
    for k in range(1199):
        a, b, fa, fb = ends[k], ends[k + 1], values[k], values[k + 1]
        if fa == 0 and (not found or found[-1] != a):
            found.append(a)
        if fb == 0:
            found.append(b)
        elif fa != 0 and (fa > 0) != (fb > 0):
            # In fractions, 120 halvings leave a root within 4e-39: twelve
            # digits of one as near 0% as 5e-16.
            for _ in range(120 if whole else 170):
                mid = (a + b) / 2
                fm = f(mid)
                if fm == 0:
                    a = b = mid
                    break
                a, b, fa = (mid, b, fm) if (fm > 0) == (fa > 0) else (a, mid, fa)
            found.append((a + b) / 2)
    return found


def heading(rates):
    k = len(rates)
    if k == 0:
        return "There is no solution for the implicit (or internal) rate of return!"
    if k == 1:
        text = "The implicit (or internal) rate of return: "
    elif k <= 5:
        text = "The %d implicit (or internal) rates of return: " % k
    elif k <= 10:
        text = "The %d implicit returns: " % k
    else:
        text = "Here are 10 of the %d implicit (or internal) rates of return: " % k
    return text + "; ".join(decimal_text(100 * Fraction(r), 2, grouped=True) + "%" for r in rates[:10])


def marks(low, high, step):
    """The tick count and the axis top: steps from the truncated low end,
    doubled while more than 8."""
    step = int(step)
    while True:
        top, count = int(low), 0
        while high > top:
            top, count = top + step, count + 1
        if count <= 8:
            return count, top
        step *= 2


def settled_at_ten(percent):
    """A rate in percent within the search's settling distance of a multiple
    of 10 is that multiple."""
    ten = 10 * round(percent / 10)
    return ten if abs(percent - ten) <= 100 * SETTLED * max(1, abs(percent) / 100) else percent


def cents(v):
    """A value as the chart takes it: 15 significant digits, then the cent."""
    return Fraction(round_half_away(Fraction(significant(v, 15)) * 100), 100) if v != 0 else v


def chart(flows, price, rates):
    shown = [100 * Fraction(r) for r in rates[:10]]
    lo, hi = (settled_at_ten(min(shown)), settled_at_ten(max(shown))) if shown else (0, 50)
    xmin = 0
    while lo < 0 and xmin > lo:
        xmin -= 10
    xmax = 30
    while hi > xmax:
        xmax += 10
    _, x_axis_max = marks(xmin, xmax, 5)
    ylo = yhi = Fraction(price)
    within, segments = [], 0
    flows = exact(flows)
    whole = isinstance(flows[0][0], Fraction)
    for x in range(xmin, xmax):
        v = present_value(flows, 1 + Fraction(x, 100) if whole else 1 + Decimal(x) / 100)
        v = cents(Fraction(v)) if v is not None else None  # at 50 digits where the dates are not whole
        ok = v is not None and abs(v) <= CAP
        if ok:
            ylo, yhi = min(ylo, v), max(yhi, v)
            segments += 1 if within and within[-1] else 0
        within.append(ok)
    ylo = min(ylo, 0)
    u = 10 ** (len(str(round_half_away(yhi - ylo))) - 1)
    ymax = 0
    if yhi > 0:
        while yhi > ymax:
            ymax += u
    elif yhi < 0:
        while ymax > yhi:
            ymax -= u
        ymax += u
    ymin = 0
    while ylo < 0 and ymin > ylo:
        ymin -= u
    intervals, ymax = marks(ymin, ymax, u)
    if not ymax > ymin:  # every value and the price 0: one unit up, one interval
        intervals, ymax = 1, ymin + 1
    return xmin, xmax, x_axis_max, xmax - xmin, ymin, ymax, intervals, segments


def short(x):
    """A number as the tables write it: 1e10 for powers of ten beyond a
    million, otherwise plain."""
    x = Decimal(x) if not isinstance(x, Fraction) else Decimal(x.numerator) / x.denominator
    if x != 0 and abs(x) >= 10**7 and abs(x).log10() == int(abs(x).log10()):
        return "%s1e%d" % ("-" if x < 0 else "", int(abs(x).log10()))
    return str(int(x)) if x == int(x) else str(x.normalize())


def main():
    with localcontext() as ctx:
        ctx.prec = 50
        # Amounts 9,999,999,999 years away are discounted far beyond 10^999999.
        ctx.Emax, ctx.Emin = 999999999999999999, -999999999999999999
        print("// found()")
        for boxes, price in FOUND:
            flows = [(Decimal(c), Decimal(t)) for _, t, c in boxes]
            p = Decimal(price) if price is not None else Decimal(0)
            rates = roots(flows, p)
            figures = ", ".join(short(v) for v in chart(flows, p, rates))
            typed = ", ".join('{%d, "%s", "%s"}' % b for b in boxes)
            print('{{%s}, %s, "%s", %s},' % (typed, '"%s"' % price if price else "nullptr", heading(rates), figures))
        print("// the search's roots, percent")
        for name, amounts, price, *typed in SEARCH:
            flows = [(Decimal(repr(float(c))), Decimal(repr(float(t)))) for c, t in amounts]
            rates = roots(flows, Decimal(repr(float(price))))
            # The test's own helper where it writes the amounts by one.
            pairs = typed[0] if typed else "{%s}" % ", ".join(
                "{%s, %s}" % (short(Decimal(repr(float(c)))), short(Decimal(repr(float(t))))) for c, t in amounts)
            print('{"%s", %s, %s, {%s}},' % (name, pairs, short(Decimal(repr(float(price)))),
                                             ", ".join(root_text(r) for r in rates)))


def root_text(r):
    """A root in percent to 4 decimals, or to 12 significant digits where it
    lies within the table's tolerance of 0%."""
    percent = 100 * Fraction(r)
    if percent != 0 and abs(percent) < COARSE:
        return format(Decimal(percent.numerator) / percent.denominator, ".11e").replace("e-0", "e-")
    return short(Decimal(decimal_text(percent, 4)))


if __name__ == "__main__":
    main()
