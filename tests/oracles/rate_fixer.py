"""The per-period rate of an effective annual rate: (1 + rate / 100)^(1 / m) - 1,
to 40 digits. Prints the rows of the table in
tests/calc/common/rate_fixer_test.cpp (the tolerance, where the test widens
it, is the test's own). To extend it, add (rate, m) to CASES.
"""

from decimal import Decimal, localcontext

from exact import literal

CASES = [("7.25", "12"), ("8", "1"), ("-50", "2"), ("5", "4"), ("12", "365"),
         ("-99.999", "12", "1e-12"), ("1000", "12"), ("0.01", "12"),
         # Tiny rates per period, which a subtraction from 1 would cancel:
         # the tolerance is two parts in 1e16 of the rate.
         ("2.43", "99999999", "5e-26"), ("3652.63", "99999999", "8e-24"), ("1", "8760", "3e-22")]


def per_period(rate, m):
    with localcontext() as ctx:
        ctx.prec = 40
        base = 1 + Decimal(rate) / 100
        return (base.ln() / Decimal(m)).exp() - 1


def main():
    for case in CASES:
        rate, m = case[0], case[1]
        tolerance = ", " + case[2] if len(case) > 2 else ""
        print("{%s, %s, %s%s}," % (rate, m, literal(per_period(rate, m), 19), tolerance))


if __name__ == "__main__":
    main()
