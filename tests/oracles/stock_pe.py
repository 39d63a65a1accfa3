"""The implicit return of the price-earnings model: the annual rate r at
which the present value of the flows equals the price index of 100.

With horizon H years, yield y %, dividend growth g %, benchmark growth b %,
current ratio c and end ratio e, the flows are

  y (1 + g/100)^(t - 1)                at each whole year t = 1 .. floor(H),
  (H - floor H) y (1 + g/100)^(H - 1)  at H when H is not whole,
  end price = 100 / c (1 + b/100)^H e  at H.

The present value less 100 is taken at 50 digits on a grid of 1 + r from
1e-6 to 100 (log-spaced), and each change of sign is bisected 200 times.
Where there is more than one root the one Newton's method reaches from 10%
(the program's start) is printed and the others noted. Rates in percent and
the end price to 12 significant digits.

Prints the rows of ReturnIsARootOfTheCashFlows in
tests/calc/equity/stock_pe_results_test.cpp, and of its table of shown
figures at the ends of what the boxes take (horizons up to 99,999,999
years, rates in the thousands of percent, end prices from 1e-1800 to
10^32): the end price's texts and the range of returns within the
tolerance. To extend a table, add the boxes to CASES or SHOWN.
"""
# checked in: tests/calc/equity/stock_pe_results_test.cpp

from decimal import Decimal, localcontext, MAX_EMAX, MIN_EMIN
from fractions import Fraction

from exact import bisected_roots, literal
from figure_texts import c_texts

# Boxes: horizon, yield %, dividend growth %, benchmark growth %, current
# ratio, end ratio, as typed.
CASES = [
    ("10", "3", "5", "5", "20", "20"),
    ("1", "3", "5", "5", "20", "20"),
    ("2.5", "3", "5", "5", "20", "20"),
    ("0.5", "3", "5", "5", "20", "20"),
    ("30", "5", "0", "0", "20", "0"),
    ("20", "3", "5", "5", "20", "0"),
    ("1", "3", "5", "5", "20", "0"),
    ("3", "3", "-150", "5", "20", "20"),
    ("3", "3", "-100", "5", "20", "20"),
    ("2.5", "3", "-100", "5", "20", "20"),
    ("7", "4", "2", "6", "15", "18"),
    ("12.25", "2.5", "8", "3", "25", "12"),
    ("0.1", "1", "0", "0", "10", "10"),
]

# At the ends of what the boxes take: the end price's texts (15 significant
# digits, then the cents or the 9 digits of the exponent form) and the range
# of returns whose value lies within the tolerance of 100, around the root
# printed above.
SHOWN = [
    ("1300", "3", "5", "5", "20", "20"),
    ("2249", "2.43", "1", "1", "20", "20"),
    ("99999999", "3", "5", "0", "20", "20"),
    ("30", "3652.63", "3652.63", "3652.63", "20", "20"),
    ("12.5", "2.43", "-50", "3652.63", ".00001", "100000"),
    ("300", ".00001", "0", "-99.9999", "20", "20"),
    ("99999999", "12.87", "-99.9999", "-48.3", "99999999", "20"),
    ("30", "5", "0", "3652.63", "1e+300", "1e-300"),
    ("0.0001", "3", "5", "5", "20", "20"),
    ("1000000", "99999999", "0", "0", ".0000001", "99999999"),
    # Dividends of 0.35 times -12 to the power t - 1 for 99,999,999 years: the
    # sums lie far beyond the range of numbers but for rates next to 1100%.
    ("99999999", ".35", "-1300", "0", "1000", "0"),
]

PRICE = Decimal(100)


def power(base, exponent):
    """base^exponent: any base for a whole exponent, 0 to a positive one
    (0^0 is 1)."""
    if exponent == 0:
        return Decimal(1)
    if exponent == exponent.to_integral_value():
        return base ** int(exponent)
    if base == 0:
        return Decimal(0)
    return base ** exponent


def flows(H, y, g, b, c, e):
    """The (time, amount) pairs and the end price."""
    growth = 1 + g / 100
    whole = int(H)
    out = [(Decimal(t), y * power(growth, Decimal(t - 1))) for t in range(1, whole + 1)]
    if H > whole:
        out.append((H, (H - whole) * y * power(growth, H - 1)))
    end = PRICE / c * power(1 + b / 100, H) * e
    out.append((H, end))
    return out, end


def value(fl, r):
    return sum(a / power(1 + r, t) for t, a in fl)


def closed_flows(H, y, g, b, c, e):
    """The flows of a horizon too long to list year by year: the whole
    years' dividends as one geometric sum, and the others as they are."""
    growth = 1 + g / 100
    whole = int(H)
    end = PRICE / c * power(1 + b / 100, H) * e

    def at(r):
        v = 1 + r
        q = growth / v
        total = y / v * (Decimal(whole) if q == 1 else (1 - q ** whole) / (1 - q)) if whole >= 1 else Decimal(0)
        if H > whole:
            total += (H - whole) * y * power(growth, H - 1) / power(v, H)
        return total + end / power(v, H)
    return at, end


def tolerance_range(at, root):
    """The returns around `root` whose value lies within 1e-4 of 100, in
    percent: bisected where the value crosses 100 + 1e-4 and 100 - 1e-4."""
    def crossing(level):
        lo, hi = root, root
        step = max(abs(root), Decimal(1)) * Decimal("1e-12")
        falling = at(root + step) < at(root - step)
        # Widen until the level lies between the ends.
        while (at(lo) - level) * (at(hi) - level) > 0:
            lo, hi = lo - step, hi + step
            step *= 2
        for _ in range(200):
            mid = (lo + hi) / 2
            if (at(mid) - level) * (at(lo) - level) > 0:
                lo = mid
            else:
                hi = mid
        return (lo + hi) / 2
    a, b = crossing(PRICE + Decimal("1e-4")), crossing(PRICE - Decimal("1e-4"))
    return min(a, b) * 100, max(a, b) * 100


def slope(fl, r):
    return sum(-t * a / power(1 + r, t + 1) for t, a in fl)


def roots(fl):
    points = [Decimal(10) ** (Decimal(k) / 100) for k in range(-600, 201)]  # 1 + r
    return [x - 1 for x in bisected_roots(lambda x: value(fl, x - 1) - PRICE, points)]


def newton(fl):
    r = Decimal("0.1")
    for _ in range(200):
        step = (PRICE - value(fl, r)) / slope(fl, r)
        r += step
        if abs(step) < Decimal("1e-40"):
            break
    return r


def main():
    with localcontext() as ctx:
        ctx.prec = 50
        ctx.Emax, ctx.Emin = MAX_EMAX, MIN_EMIN
        print("// {boxes}, return %, end price")
        for boxes in CASES:
            H, y, g, b, c, e = map(Decimal, boxes)
            fl, end = flows(H, y, g, b, c, e)
            rates = roots(fl)
            rate, note = rates[0], ""
            if len(rates) > 1:
                reached = newton(fl)
                rate = min(rates, key=lambda x: abs(x - reached))
                note = "  // other roots: " + ", ".join(literal(100 * x, 12) for x in rates if x != rate)
            print("{{%s}, %s, %s},%s" % (", ".join(boxes), literal(100 * rate, 12), literal(end, 12), note))
        print("// shown: {boxes}, end price texts, returns within the tolerance (percent, low and high)")
        for boxes in SHOWN:
            H, y, g, b, c, e = map(Decimal, boxes)
            at, end = closed_flows(H, y, g, b, c, e)
            points = [Decimal(10) ** (Decimal(k) / 100) for k in range(-1600, 30001, 4)]  # 1 + r
            rates = [x - 1 for x in bisected_roots(lambda x: at(x - 1) - PRICE, points)]
            rate = rates[0]
            if len(rates) > 1:
                rate = min(rates, key=lambda x: abs(x - Decimal("0.1")))
            low, high = tolerance_range(at, rate)
            print("{{%s}, %s, %s, %s}," % (", ".join(boxes), c_texts(Fraction(end) if abs(end) > Decimal("1e-700")
                                                                       else Fraction(0)),
                                          literal(low, 17), literal(high, 17)))


if __name__ == "__main__":
    main()
