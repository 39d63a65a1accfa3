"""Bond prices, yields and durations from their definitions.

A bond of m coupons a year pays the coupon C at the end of each of n periods
and the maturation value F with the last; at the periodic yield y its price is
the sum of C / (1 + y)^t over t = 1..n plus F / (1 + y)^n, and its duration in
years is the sum of t C / (1 + y)^t plus n F / (1 + y)^n, over the price and m.
A solved price is that sum rounded to the cent (15 significant digits, then
half away from zero) and its duration is taken over the price in cents. A
solved yield is the root of price(y) = P above -100% nearest the start value
(C + (F - P) / (m n)) / (P / 2 + F / 2), found by scanning and bisecting in
60-digit arithmetic; where Newton's steps from the start value settle without
a detour, the program reports their last iterate, which is worked out here in
doubles (the steps stop within 1e-6 of the price).

Prints the rows of the tables in tests/calc/bonds/bond_math_test.cpp and
tests/calc/bonds/bond_results_test.cpp. To extend them, add to RAW_PRICES,
PRICES, YIELDS or NEWTON.
"""
# checked in: tests/calc/bonds/bond_math_test.cpp tests/calc/bonds/bond_results_test.cpp

from decimal import Decimal, localcontext
from fractions import Fraction

from exact import literal, round_half_away, significant

PREC = 60

# (m, n, C, F) and the periodic yield: the sum itself, not rounded.
RAW_PRICES = [((2, 20, 50, 1000), "0.07125"), ((2, 20, 50, 1000), "0.0"), ((2, 20, 50, 1000), "1e-12"),
              ((4, 8, 25, 1000), "-0.005"), ((2, 20, 0, 1000), "-0.2056717652757185")]
# (m, n, C, F, yield %): price in cents and duration.
PRICES = [(2, 20, 50, 1000, "14.25"), (2, 20, 50, 1000, "0"), (1, 170, 10, 100, "50"), (2, 20, 0, 1000, "7"),
          (4, 8, 25, 1000, "-2"), (2, 20, -10, 1000, "5"), (1, 99, 10, 100, "-50"), (1, 1, 0, "4866.28", "60")]
# (what, m, n, C, F, price): yield % and duration.
YIELDS = [("worked example", 2, 20, 50, 1000, "986.75"), ("zero-coupon", 2, 20, 0, 1000, "500"),
          ("zero yield, no search", 2, 20, 50, 1000, "2000"), ("just below zero", 2, 20, 50, 1000, "2000.5"),
          ("sub-cent price", 2, 1, "0.001", 0, "0.0009"), ("negative coupon", 2, 20, -10, 1000, "300"),
          ("about 100 C / P", 1, 10, 100, 1000, "1.5"), ("deep negative", 2, 20, 0, 1000, "100000"),
          ("huge compounding", 12, 1000, 10, 100, "50"), ("huger compounding", 12, 1000, 10, 100, "5"),
          ("start value 0", 2, 10, 10, 1000, "1200"), ("start divisor 0", 1, 5, 100, -50, "50"),
          ("two yields", 1, 2, 100, -150, "40")]
# (m, n, C, F, price): Newton's last iterate in doubles, yield %.
NEWTON = [(4, 31, "140.24", 1000, "186.22"), (12, 33, "188.12", 1000, "341.77")]


def F(text):
    return Fraction(str(text))


def price(n, c, f, y):
    """The price at the periodic yield y, exactly (y a Fraction) or in Decimal."""
    if y == 0:
        return c * n + f
    v = 1 / (1 + y) ** n
    return (c / y) * (1 - v) + f * v


def duration(m, n, c, f, y, p):
    total = n * f / (1 + y) ** n + sum(t * c / (1 + y) ** t for t in range(1, n + 1))
    return total / p / m


def start_value(m, n, c, f, p):
    return (c + (f - p) / (m * n)) / (p / 2 + f / 2)


def yield_root(m, n, c, f, p):
    """The root of price(y) = p above -1 nearest the start value, or 0 within 1e-4."""
    if abs(p - n * c - f) < Fraction(1, 10000):
        return Decimal(0)
    with localcontext() as ctx:
        ctx.prec = PREC
        c, f, p = (Decimal(x.numerator) / Decimal(x.denominator) for x in (c, f, p))

        def g(y):
            return price(n, c, f, y) - p

        # 1 + y from e^-40 to e^12, in steps of 0.005 of its logarithm.
        grid = [Decimal(k).scaleb(-3).exp() - 1 for k in range(-40000, 12000, 5)]
        grid = [y for y in grid if y != 0]
        roots = []
        for lo, hi in zip(grid, grid[1:]):
            if (g(lo) > 0) != (g(hi) > 0):
                for _ in range(200):
                    mid = (lo + hi) / 2
                    if (g(mid) > 0) == (g(lo) > 0):
                        lo = mid
                    else:
                        hi = mid
                roots.append((lo + hi) / 2)
        if p + f == 0:  # no start value: the one root there is
            assert len(roots) == 1
            return roots[0]
        y0 = Decimal(float(start_value(m, n, Fraction(c), Fraction(f), Fraction(p))))
        return min(roots, key=lambda r: abs(r - y0))


def newton_iterate(m, n, c, f, p):
    """Newton's steps in doubles from the start value, stopping within 1e-6 of p."""
    m, n, c, f, p = float(m), int(n), float(c), float(f), float(p)
    y = (c + (f - p) / (m * n)) / (0.5 * p + 0.5 * f)

    def v(y):
        return (c / y) * (1 - 1 / (1 + y) ** n) + f / (1 + y) ** n

    value = v(y)
    while abs(value - p) > 1e-6 * p:
        d = n * (c / y - f) / (1 + y) ** (n + 1) - (c / y**2) * (1 - 1 / (1 + y) ** n)
        y += (p - value) / d
        value = v(y)
    return 100 * y * m


def main():
    print("// bond_math_test.cpp: prices at periodic yields")
    for (m, n, c, f), y in RAW_PRICES:
        print("{{%d, %d, %s, %s}, %s, %s}," % (m, n, c, f, y, literal(price(n, F(c), F(f), F(y)), 17)))
    b = (2, 20, F(50), F(1000))
    print("// start value at 986.75: %s" % literal(start_value(*b, F("986.75")), 17))
    print("// duration at 0.07125, price 777.05: %s" % literal(duration(*b, F("0.07125"), F("777.05")), 15))
    print("// duration at 0, price 2000: %s" % literal(duration(*b, 0, F(2000)), 15))
    y = yield_root(2, 20, F(0), F(1000), F(500))
    print("// zero-coupon at 500: y %s, duration %s" % (literal(y, 12), literal(duration(2, 20, 0, 1000, Fraction(y), 500), 12)))
    print("// yield at 986.75: %s%%" % literal(200 * yield_root(*b, F("986.75")), 16))

    print("// bond_results_test.cpp: price solved")
    for m, n, c_text, f_text, percent in PRICES:
        c, f = F(c_text), F(f_text)
        y = F(percent) / 100 / m
        cents = round_half_away(Fraction(significant(price(n, c, f, y), 15)) * 100)
        p = Fraction(cents, 100)
        d = duration(m, n, c, f, y, p)
        shown = ("%.2f" % p) if p < 10**15 else "%.16e" % p
        print("{{%d, %d, %s, %s, %s, 0}, %s, %s}," % (m, n, c_text, f_text, percent, shown, literal(d, 17)))
    print("// bond_results_test.cpp: yield solved")
    for what, m, n, c_text, f_text, p in YIELDS:
        c, f, pp = F(c_text), F(f_text), F(p)
        y = yield_root(m, n, c, f, pp)
        d = duration(m, n, c, f, Fraction(y), pp)
        print('{"%s", {%d, %d, %s, %s, 0, %s}, %s, %s},' % (what, m, n, c_text, f_text, p,
                                                          literal(100 * m * y, 15), literal(d, 12)))
    print("// Newton's iterates, and the exact roots")
    for m, n, c, f, p in NEWTON:
        exact = 100 * m * yield_root(m, n, F(c), F(f), F(p))
        print("{{%d, %d, %s, %s, 0, %s}, %s},  // root %s" % (m, n, c, f, p, repr(newton_iterate(m, n, c, f, p)),
                                                            literal(exact, 10)))


if __name__ == "__main__":
    main()
