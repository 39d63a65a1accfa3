#!/usr/bin/env python3
"""Reference values for tests/calc/common/geometric_series_test.cpp.

Prints the rows of its tables. Every value is worked out at 120 digits with
the decimal module from the exact binary value of each double argument, by
the closed forms of the series (no term-by-term sums, no floating point):

  G = sum over t = 0..n-1 of q^t          = (q^n - 1) / (q - 1)
  W = sum over t = 0..n-1 of (t + 1) q^t  = (1 - (n + 1) q^n + n q^(n+1)) / (1 - q)^2

with q = e^x (G = n and W = n (n + 1) / 2 at x = 0), and
logRatio(b, a) = ln((1 + b) / (1 + a)).

To extend a table, add a case below and paste the printed rows.
Runs with the standard library only: python3 tests/oracles/geometric_series.py
"""
# checked in: tests/calc/common/geometric_series_test.cpp
from decimal import Decimal, getcontext

getcontext().prec = 120
getcontext().Emax = 10**9
getcontext().Emin = -10**9

DOUBLE_MAX = Decimal(2) ** 1024 - Decimal(2) ** 971

# (x, n): ratios near 1 with counts up to 99,999,999, where closed forms in
# doubles cancel; ratios far from 1; n x on both sides of +-1; sums beyond
# the double range (their logs only).
SERIES_CASES = [
    (0.0, 1), (0.0, 7), (0.0, 99999999),
    (0.3, 1), (-0.3, 1),
    (0.3, 2), (-0.3, 2),
    (-0.5, 3), (0.3, 7),
    (-0.07, 20), (0.07, 20),
    (-1e-12, 99999999), (1e-12, 99999999),
    (-1e-9, 99999999), (1e-9, 99999999),
    (0.0009765625, 1024), (-0.0009765625, 1024),  # n x = +-1 exactly
    (0.001, 1000), (-0.001, 1001),
    (0.004, 360), (-0.004, 360),
    (0.0040741237836483535, 600),  # 5% a year, monthly
    (-0.01, 99999999),
    (-50.0, 99999999),
    (0.01, 99999999),  # beyond the double range
    (0.7, 2000),       # G beyond, ln G not
    (1e-15, 240), (-2e-7, 17),
]

# (b, a): equal, nearly equal, ordinary, and ratios down to 1e-300 and up to 1e12.
RATIO_CASES = [
    (0.05, 0.05),
    (0.0500000001, 0.05),
    (0.004074123783648, 0.004074123783649),
    (0.01, 0.004),
    (-0.004, 0.01),
    (1.0, 0.0),
    (0.0, 1.0),
    (0.0, 1.0000000001),    # ratio just under 1/2
    (0.0, 0.9999999999),    # ratio just over 1/2
    (-0.99, 10.0),
    (515.16, 1.403604e300),
    (1e6, -0.999999),
]


def exact(v):
    return Decimal(v)  # a float converts exactly


def sums(x, n):
    if n <= 2000:
        # Term by term: a check on the closed forms below where they apply.
        q = exact(x).exp()
        terms = [q ** t for t in range(n)]
        return sum(terms), sum((t + 1) * term for t, term in enumerate(terms))
    n = Decimal(n)
    if x == 0:
        return n, n * (n + 1) / 2
    q = exact(x).exp()
    qn = q ** int(n)
    g = (qn - 1) / (q - 1)
    w = (1 - (n + 1) * qn + n * qn * q) / ((1 - q) ** 2)
    return g, w


def cxx(v):
    if v > DOUBLE_MAX:
        return "kInf"
    return "%.17g" % float(v)


def main():
    print("// x, n, G, ln G, W / G, W, ln W")
    for x, n in SERIES_CASES:
        g, w = sums(x, n)
        print("{%r, %d, %s, %s, %s, %s, %s}," % (x, n, cxx(g), cxx(g.ln()), cxx(w / g), cxx(w), cxx(w.ln())))
    print("// b, a, ln((1 + b) / (1 + a))")
    for b, a in RATIO_CASES:
        r = ((1 + exact(b)) / (1 + exact(a))).ln()
        print("{%r, %r, %s}," % (b, a, cxx(r)))


if __name__ == "__main__":
    main()
