#!/usr/bin/env python3
"""Reference values for the long-stage table of
tests/calc/equity/multistage_math_test.cpp.

For each case (a, r, k, n), with q = (1 + a) / (1 + r) formed exactly from the
binary values of the doubles a and r, prints

  sum      = sum over t = 1..n of q^t           = q (1 - q^n) / (1 - q)
  weighted = sum over t = 1..n of (t + k) q^t   = k sum + q (1 - (n + 1) q^n + n q^(n+1)) / (1 - q)^2

at 150 digits with the decimal module. To extend the table, add a case and
paste the printed row. Standard library only.
"""
# checked in: tests/calc/equity/multistage_math_test.cpp
from decimal import Decimal, getcontext

getcontext().prec = 150

CASES = [
    (0.05, 0.1, 0, 99999999),
    (0.1000001, 0.1, 0, 1000000),
    (0.1, 0.1000001, 7, 99999999),
    (0.1000001, 0.1, 3, 99999999),
    (-0.5, 0.2, 10, 99999999),
    (0.0125, 0.03, 20, 99999999),
    (0.03, 0.0300000001, 0, 99999999),
    (0.0300000001, 0.03, 0, 99999999),
]

for a, r, k, n in CASES:
    q = (1 + Decimal(a)) / (1 + Decimal(r))
    qn = q ** n
    total = q * (1 - qn) / (1 - q)
    weighted = k * total + q * (1 - (n + 1) * qn + n * qn * q) / (1 - q) ** 2
    print("{%r, %r, %d, %d, %.17g, %.17g}," % (a, r, k, n, total, weighted))
