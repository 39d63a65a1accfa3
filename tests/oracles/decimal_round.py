"""Amounts rounded to the cent by their decimal value, and their 15
significant digits.

An amount is its exact binary value (Decimal(float)) rounded half away from
zero to 15 significant digits, then to the cent. Prints the rows of the tables
in tests/core/decimal_round_test.cpp. To extend a table, add the amount as
the C++ expression the test writes (below(v, n) is the double n steps below v
towards zero) to AMOUNTS or NOISY or VALUES.
"""
# checked in: tests/core/decimal_round_test.cpp

import math
from decimal import ROUND_DOWN, ROUND_HALF_UP, Context, Decimal
from fractions import Fraction

from exact import decimal_text, to_cents


def below(v, steps):
    for _ in range(steps):
        v = math.nextafter(v, 0.0)
    return v


def value_of(expression):
    return float(eval(expression, {"below": below}))


AMOUNTS = ["2.985", "1.005", "2.675", "0.015", "0.125", "8.675", "-2.985", "-1.005", "-0.125",
           "-0.005", "2.984", "-2.986", "1234567.125", "123456789012.345", "999999999999.995",
           "1e15 + 0.5", "1e300", "1.7e306", "-7"]
NOISY = ["below(10.605, 1)", "below(10.605, 3)", "10.60499999999999", "10.6049999999999",
         "10.6049999999", "below(12.005, 1)", "below(276.115, 1)", "below(3041.425, 1)",
         "below(32244766.875, 1)", "-below(10.605, 1)", "below(99999999999.995, 1)",
         "1234567890123.455", "9999999999999.99", "12345678901234.56"]
VALUES = ["1000.000000000145", "1000.000000000005", "1000000000000005.0", "-1000000000000005.0",
          "1000000000000004.0", "9999999999999996.0", "0.1 + 0.2", "2.985",
          "0.000123456789012345678", "0.0"]


def exact_text(x, count=21):
    """The exact binary value of x to `count` significant digits (cut, not rounded)."""
    return str(Context(prec=count, rounding=ROUND_DOWN).plus(Decimal(x)))


def cents_row(expression):
    x = value_of(expression)
    c = to_cents(x)
    if abs(c) >= 10**17:  # beyond 10^15 dollars no cent is left: the double nearest
        text = repr(float(Fraction(c, 100))).replace("e+", "e")
    else:
        text = decimal_text(Fraction(c, 100), 2)
    return "{%s, %s},  // %s" % (expression, text, exact_text(x))


def digits_row(expression):
    x = value_of(expression)
    negative = math.copysign(1.0, x) < 0
    if x == 0:
        return '{%s, "", 0, %s},' % (expression, str(negative).lower())
    d = Context(prec=15, rounding=ROUND_HALF_UP).plus(Decimal(x)).normalize()
    sign, ds, exponent = d.as_tuple()
    text = "".join(map(str, ds))
    point = len(ds) + exponent
    return '{%s, "%s", %d, %s},  // %s' % (expression, text, point, str(negative).lower(), exact_text(x, 30))


def main():
    print("// toCents")
    for e in AMOUNTS + NOISY:
        print(cents_row(e))
    print("// significantDigits")
    for e in VALUES:
        print(digits_row(e))


if __name__ == "__main__":
    main()
