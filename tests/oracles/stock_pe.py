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
tests/calc/equity/stock_pe_results_test.cpp. To extend the table, add the
boxes to CASES.
"""
# checked in: tests/calc/equity/stock_pe_results_test.cpp

from decimal import Decimal, localcontext

from exact import bisected_roots, literal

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


if __name__ == "__main__":
    main()
