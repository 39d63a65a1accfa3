"""The loan-rate search's look at one periodic rate x (a double) in its
bracket: what n payments of X repay beyond the amount A there, whether that
lies within A / 10^6, and (where it does not, and f(x) lies within the long
double range) Newton's next iterate x - f(x) / f'(x) as the double nearest
the exact one, with where the exact iterate lies between the two doubles
around it (0.5: halfway). Worked out at 120 digits.
Prints the rows of tests/calc/loans/loan_rate_look_test.cpp.
"""
# checked in: tests/calc/loans/loan_rate_look_test.cpp

import math
from decimal import Decimal, localcontext
from fractions import Fraction

from loan_exact import annuity, dec, weighted
from loan_model import LDBL_MAX

# (amount, payments, payment, x as its double's hex)
LOOKS = [
    # A step from the bracketed search of 123,343,359 repaid by 100,000
    # payments of 1 at 59,389,163 a year, within 2e-5 of a double's width
    # from halfway: the long double quotient rounds it to the wrong double.
    ("123343359", 100000, "1", "-0x1.5f49da01eed18p-12"),
    # Its last two iterates: 294.61 beyond the amount, then within 1e-6.
    ("123343359", 100000, "1", "-0x1.8849f10388730p-14"),
    ("123343359", 100000, "1", "-0x1.8849e9a9f023ap-14"),
    # Worth some 10^1086, beyond the doubles but not the long doubles: a
    # step is taken.
    ("123343359", 100000, "1", float(-0.02466175112534725).hex()),
    # Worth some 10^30103, beyond the long doubles: no step.
    ("123343359", 100000, "1", float(-0.5).hex()),
    # At 0: 2 payments of 1 repay 1 beyond the amount, and the slope is -3.
    ("1", 2, "1", "0x0.0p+0"),
]


def look(amount, n, payment, x_hex):
    x = Fraction(float.fromhex(x_hex))
    A, X = Fraction(Decimal(amount)), Fraction(Decimal(payment))
    with localcontext() as ctx:
        ctx.prec = 120
        f = dec(X) * annuity(n, x) - dec(A)
        slope = -dec(X) * weighted(n, x) / (1 + dec(x))
        exact = Fraction(dec(x) - f / slope)
    if abs(f) > LDBL_MAX:
        return f, False, None, None
    nearest = float(exact)
    other = math.nextafter(nearest, math.inf if exact > Fraction(nearest) else -math.inf)
    lo, hi = sorted((Fraction(nearest), Fraction(other)))
    return f, abs(f) <= dec(A) / 10**6, nearest, float((exact - lo) / (hi - lo))


if __name__ == "__main__":
    print("// {amount, payments, payment, x, f(x), accepted, next}")
    for amount, n, payment, x_hex in LOOKS:
        f, accepted, nearest, where = look(amount, n, payment, x_hex)
        # No step from an iterate the stop test accepts, nor from a value
        # beyond the long double range.
        if nearest is not None and not accepted:
            print("// exact step at %.6f of the way between its neighbouring doubles" % where)
        value = "HUGE_VAL" if math.isinf(float(f)) else "%.17g" % float(f)
        step = "NAN" if accepted or nearest is None else nearest.hex()
        print('{%s, %d, %s, %s, %s, %s, %s},' % (amount, n, payment, float.fromhex(x_hex).hex(), value,
                                                 str(accepted).lower(), step))
