#!/usr/bin/env python3
"""Values of e^x, e^x - 1 and ln(1 + x) at 150 digits for x the double
nearest each argument, as the 256-bit mantissas and binary exponents that
tests/core/big_exp_test.cpp compares with: value = words (least
significant first) x 2^exponent."""
from decimal import Decimal, getcontext

getcontext().prec = 150
getcontext().Emax, getcontext().Emin = 10**9, -10**9


def exp(x):
    return Decimal(x).exp()


def expm1(x):
    x = Decimal(x)
    if abs(x) > Decimal("0.5"):
        return x.exp() - 1
    # the series, to well below the precision
    term, total, n = x, x, 1
    while abs(term) > abs(total) * Decimal(10) ** -160:
        n += 1
        term = term * x / n
        total += term
    return total


def log1p(x):
    x = Decimal(x)
    if abs(x) > Decimal("1e-30"):
        return (1 + x).ln()
    return x - x * x / 2 + x * x * x / 3


CASES = [
    ("exp", "1"), ("exp", "-700.5"), ("exp", "12345.678"), ("exp", "-1e-30"), ("exp", "0.3466"),
    ("expm1", "1e-20"), ("expm1", "-0.4375"), ("expm1", "3"), ("expm1", "-2.5e-300"),
    ("log1p", "1e-10"), ("log1p", "5"), ("log1p", "-0.99"), ("log1p", "0.1"), ("log1p", "-3e-200"),
]

for name, arg in CASES:
    v = {"exp": exp, "expm1": expm1, "log1p": log1p}[name](Decimal(float(arg)))
    sign = -1 if v < 0 else 1
    a = abs(v)
    e = a.ln() / Decimal(2).ln()
    top = int(e.to_integral_value(rounding="ROUND_FLOOR")) + 1  # 2^(top-1) <= a < 2^top
    m = int((a * Decimal(2) ** (256 - top)).to_integral_value())
    words = [(m >> (64 * i)) & (2**64 - 1) for i in range(4)]
    print('  {"%s", "%s", %s, {%s}, %d},' % (name, arg, "true" if sign < 0 else "false",
                                           ", ".join("0x%016xULL" % w for w in words), top - 256))
