"""The forward rate implied by two zero-coupon bonds: T1 years at r1 percent
and T2 years at r2 percent a year imply, between T1 and T2, the annual rate
100 ((1 + r2 / 100)^T2 / (1 + r1 / 100)^T1)^(1 / (T2 - T1)) - 100, worked out
here in the wide Decimal arithmetic of bonds.py from the typed decimals (the
maturities 1 and 1.001 are a thousandth apart, although their doubles are a
little less). Prints the rows of the table in
tests/calc/bonds/term_structure_test.cpp (the gap and the start as the test
writes them: the gap the screen shows is the difference of the doubles). To
extend it, add (T1, r1, T2, r2) to CASES, or to WIDE_CASES for maturities,
rates and results at the ends of the boxes' ranges, which the test compares
as shown texts.
"""
# checked in: tests/calc/bonds/term_structure_test.cpp tests/calc/bonds/exact_figures_test.cpp

from decimal import Decimal

from bonds import accepted, dec, expm1, log1p, wide
from exact import literal

CASES = [("1", "4", "2", "5"), ("2", "5.25", "3", "4.65"), ("3", "6", "1", "5"), ("0.5", "3", "1.5", "4"),
         ("2.3", "5", "1.3", "4"), ("10", "-20", "30", "3"), ("1", "5", "1.001", "6")]
# Maturities and rates close together, near -100%, over 1,300 years and in
# the thousands of percent: the forward rate shown.
WIDE_CASES = [("158328.7", "70.43274", "158328.5", "70.42267"), ("37.13", "1.548479", "37.13001", "1.554506"),
              ("565.1114", "54.24244", "565.11", "54.15776"), ("56.03", "-21.5216", "56.03002", "-21.521"),
              ("5.890943", "-11.3878", "5.890925", "-11.3915"), ("72671.36", "44.11187", "72671.19", "44.10611"),
              ("6682.700", "122.1985", "6682.697", "122.1963"), ("1.770530", "174.1597", "1.770529", "174.1574"),
              ("332.0091", "-63.4929", "332.0092", "-63.4928"), ("4927.961", "-60.3305", "4927.962", "-60.3304"),
              ("1", "-99.9999", "2", "-99.999"), ("0.000001", "99999999", "0.000002", "99999999"),
              ("1300", "2.43", "1299.99", "2.43"),
              ("99999999", "3652.63", "99999998", "3652.64")]


def exact_forward(t1, r1, t2, r2):
    """The forward rate in percent for the typed texts, as a Decimal."""
    with wide():
        t1, r1, t2, r2 = (dec(x) for x in (t1, r1, t2, r2))
        if t1 > t2:
            t1, r1, t2, r2 = t2, r2, t1, r1
        growth = (t2 * log1p(r2 / 100) - t1 * log1p(r1 / 100)) / (t2 - t1)
        return 100 * expm1(growth)


def forward(t1, r1, t2, r2):
    return exact_forward(t1, r1, t2, r2)


def main():
    for t1, r1, t2, r2 in CASES:
        short, long = sorted((t1, t2), key=Decimal)
        # The gap as the test writes it: a number where the doubles subtract exactly.
        exact = Decimal(float(long)) - Decimal(float(short)) == Decimal(long) - Decimal(short)
        gap = str(Decimal(long) - Decimal(short)) if exact else "%s - %s" % (long, short)
        print("{{%s, %s, %s, %s}, %s, %s, %s}," % (t1, r1, t2, r2, gap, short, literal(forward(t1, r1, t2, r2), 15)))
    print("// the forward rate shown")
    for typed in WIDE_CASES:
        allowed = sorted(t + "%" for t in accepted(exact_forward(*typed)))
        print("{%s, {%s}}," % (", ".join('"%s"' % t for t in typed), ", ".join('"%s"' % t for t in allowed)))


if __name__ == "__main__":
    main()
