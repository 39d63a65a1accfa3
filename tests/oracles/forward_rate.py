"""The forward rate implied by two zero-coupon bonds: T1 years at r1 percent
and T2 years at r2 percent a year imply, between T1 and T2, the annual rate
100 ((1 + r2 / 100)^T2 / (1 + r1 / 100)^T1)^(1 / (T2 - T1)) - 100, worked out
here in 40-digit arithmetic from the doubles the typed values become (maturities
a thousandth apart differ by a little less than 0.001 in binary, which moves
the rate in its twelfth digit). Prints the rows of the
table in tests/calc/bonds/term_structure_test.cpp (the gap and the start as
the test writes them). To extend it, add (T1, r1, T2, r2) to CASES.
"""
# checked in: tests/calc/bonds/term_structure_test.cpp

from decimal import Decimal, localcontext

from exact import literal

CASES = [("1", "4", "2", "5"), ("2", "5.25", "3", "4.65"), ("3", "6", "1", "5"), ("0.5", "3", "1.5", "4"),
         ("2.3", "5", "1.3", "4"), ("10", "-20", "30", "3"), ("1", "5", "1.001", "6")]


def forward(t1, r1, t2, r2):
    with localcontext() as ctx:
        ctx.prec = 40
        t1, r1, t2, r2 = (Decimal(float(x)) for x in (t1, r1, t2, r2))
        growth = (t2 * (1 + r2 / 100).ln() - t1 * (1 + r1 / 100).ln()) / (t2 - t1)
        return 100 * growth.exp() - 100


def main():
    for t1, r1, t2, r2 in CASES:
        short, long = sorted((t1, t2), key=Decimal)
        # The gap as the test writes it: a number where the doubles subtract exactly.
        exact = Decimal(float(long)) - Decimal(float(short)) == Decimal(long) - Decimal(short)
        gap = str(Decimal(long) - Decimal(short)) if exact else "%s - %s" % (long, short)
        print("{{%s, %s, %s, %s}, %s, %s, %s}," % (t1, r1, t2, r2, gap, short, literal(forward(t1, r1, t2, r2), 15)))


if __name__ == "__main__":
    main()
