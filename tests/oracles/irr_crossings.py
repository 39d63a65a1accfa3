"""Crossings of the price that lie close together: every rate r between -99%
and 500.5% at which sum c / (1 + r)^t less the price changes sign, for
dates whose distances are whole multiples of one step g (a rational number
of years: 1/2 for dates half a year apart, 4,999,999,999 for 0,
4,999,999,999 and 9,999,999,998).

With x = (1 + r)^(-g) the present value less the price times a power of
x is a polynomial in x with rational coefficients (the typed decimals,
in fractions). Its square-free part's real roots in the range of x are
counted and isolated by Sturm's theorem, exactly; a root where the
polynomial itself changes sign is a crossing (a root of even order only
touches 0), and is bisected in fractions to 60 digits. Its rate is
x^(-1/g) - 1: exact in fractions where 1/g is whole, else at 80 digits.
Independent of the program's scan: two or three crossings inside one half
percent are found like any other, and so are two within 1e-12 of 0%
(999,999 today, -2,000,000 and 1,000,000 at 4,999,999,999 and
9,999,999,998 years: 10^6 (x - 0.999)(x - 1.001)).

Prints the rows of the crossings table in
tests/calc/cashflow/irr_search_test.cpp (rates in percent to 12 decimals,
or to 12 significant digits below 1%; the test compares them at the
search's settling distance).
"""
# checked in: tests/calc/cashflow/irr_search_test.cpp

from decimal import Decimal, localcontext
from fractions import Fraction
from math import gcd

LOW, HIGH = Fraction(-99, 100), Fraction(5005, 1000)  # the range searched
DIGITS = 60


def poly_trim(p):
    while p and p[-1] == 0:
        p = p[:-1]
    return p


def poly_value(p, x):
    v = Fraction(0)
    for c in reversed(p):
        v = v * x + c
    return v


def poly_rem(a, b):
    a = list(a)
    while len(a) >= len(b) and a:
        q = a[-1] / b[-1]
        shift = len(a) - len(b)
        for i, c in enumerate(b):
            a[shift + i] -= q * c
        a = poly_trim(a[:-1] if a[-1] == 0 else a)
    return poly_trim(a)


def poly_gcd(a, b):
    while b:
        a, b = b, poly_rem(a, b)
    return [c / a[-1] for c in a]


def poly_div(a, b):
    a, q = list(a), [Fraction(0)] * (len(a) - len(b) + 1)
    for shift in range(len(a) - len(b), -1, -1):
        q[shift] = a[shift + len(b) - 1] / b[-1]
        for i, c in enumerate(b):
            a[shift + i] -= q[shift] * c
    return poly_trim(q)


def derivative(p):
    return poly_trim([i * c for i, c in enumerate(p)][1:])


def sturm(p):
    seq = [p, derivative(p)]
    while True:
        r = poly_rem(seq[-2], seq[-1])
        if not r:
            return seq
        seq.append([-c for c in r])


def sign_changes(seq, x):
    signs = [s for s in ((poly_value(p, x) > 0) - (poly_value(p, x) < 0) for p in seq) if s != 0]
    return sum(1 for a, b in zip(signs, signs[1:]) if a != b)


def crossings(flows, price):
    """flows: (years, amount) as texts; price as text. Rates in percent, as
    fractions within 10^-DIGITS, in increasing order; None where the present
    value is the price at every rate."""
    dated = {}
    for t, c in flows:
        dated[Fraction(t)] = dated.get(Fraction(t), Fraction(0)) + Fraction(c)
    dated[Fraction(0)] = dated.get(Fraction(0), Fraction(0)) - Fraction(price)
    dated = {t: c for t, c in dated.items() if c != 0}
    if len(dated) <= 1:
        return None if not dated else []  # None: the present value is the price at every rate
    # The dates' distances in whole steps g: a polynomial in x = (1 + r)^(-g).
    first = min(dated)
    g = Fraction(0)
    for t in dated:
        d = t - first
        g = Fraction(gcd(g.numerator, d.numerator), g.denominator * d.denominator // gcd(g.denominator, d.denominator))
    p = [Fraction(0)] * (int((max(dated) - first) / g) + 1)
    for t, c in dated.items():
        p[int((t - first) / g)] += c
    square_free = poly_div(p, poly_gcd(p, derivative(p))) if len(p) > 2 else p
    seq = sturm(square_free)
    # x runs from (1 + HIGH)^(-g) up to (1 + LOW)^(-g), here a little wider
    # (rates beyond the range are left out below), and within the bounds of
    # every positive root (Cauchy's, for p and for its reversal), which
    # stand in where a power of the range's ends lies beyond the doubles.
    lo_x = 1 / (1 + max(abs(c / p[0]) for c in p[1:]))
    hi_x = 1 + max(abs(c / p[-1]) for c in p[:-1])
    try:
        lo_x = max(lo_x, Fraction((1 + float(HIGH)) ** float(-g) * (1 - 1e-9)))
    except OverflowError:
        pass
    try:
        hi_x = min(hi_x, Fraction((1 + float(LOW)) ** float(-g) * (1 + 1e-9)))
    except OverflowError:
        pass
    found = []

    def isolate(a, b, count):
        if count == 0:
            return
        if count == 1:
            fa, fb = poly_value(p, a), poly_value(p, b)
            if fa * fb < 0:  # p changes sign: a crossing
                while b - a > Fraction(1, 10**DIGITS):
                    m = (a + b) / 2
                    fm = poly_value(p, m)
                    if fm == 0:
                        a = b = m
                        break
                    a, b, fa = (m, b, fm) if (fm > 0) == (fa > 0) else (a, m, fa)
                found.append((a + b) / 2)
            return
        m = (a + b) / 2
        if poly_value(square_free, m) == 0:
            m += (b - a) / 1000
        left = sign_changes(seq, a) - sign_changes(seq, m)
        isolate(a, m, left)
        isolate(m, b, count - left)

    isolate(lo_x, hi_x, sign_changes(seq, lo_x) - sign_changes(seq, hi_x))
    rates = (rate_of(x, g) for x in found)
    return sorted(100 * r for r in rates if LOW <= r <= HIGH)


def rate_of(x, g):
    """x^(-1/g) - 1: exact where 1/g is whole, else to 80 digits."""
    if g.numerator == 1:
        return x**-g.denominator - 1
    with localcontext() as ctx:
        ctx.prec = 80
        ln = (Decimal(x.numerator) / Decimal(x.denominator)).ln()
        return Fraction((-ln * g.denominator / g.numerator).exp() - 1)


def rate_text(percent):
    """A rate in percent to 12 decimals, or to 12 significant digits below
    1%, where 12 decimals would keep fewer."""
    return "%.12f" % float(percent) if abs(percent) >= 1 else "%.11e" % float(percent)


# (name, flows as (years, amount) texts, price text)
CASES = [
    ("a payment, then a receipt", [("1", "-1814.06"), ("2", "1000")], "-822.70"),
    ("the pump, its price paid today", [("1", "220500"), ("2", "-121550.40")], "100000"),
    ("the pump, all of it a flow", [("0", "-100000"), ("1", "220500"), ("2", "-121550.40")], "0"),
    ("three in one half percent", [("1", "-3306000000"), ("2", "3643211000"), ("3", "-1338272106")], "-1e9"),
    ("a thousandth of a percent apart", [("1", "220201000"), ("2", "-121221201")], "1e8"),
    ("half a year apart", [(".5", "22025000"), ("1", "-12127515")], "1e7"),
    ("either side of 0%, 4,999,999,999 years apart",
     [("0", "999999"), ("4999999999", "-2000000"), ("9999999998", "1000000")], "0"),
]


def main():
    for name, flows, price in CASES:
        rates = crossings(flows, price)
        text = ", ".join(rate_text(r) for r in rates)
        print('{"%s", {%s}, %s, {%s}},' % (name, ", ".join("{%s, %s}" % (c, t) for t, c in flows), price, text))


if __name__ == "__main__":
    main()
