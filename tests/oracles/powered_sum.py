"""Dated amounts valued at an effective annual rate: the value at a date w
of amounts c_i due at dates t_i is the sum of c_i F^(w - t_i), F = 1 +
rate/100, every number taken by its typed decimal. The amounts whose dates
lie whole years apart are summed exactly in fractions (the powers between
them are rational), and those sums carried to w exactly where that is a
whole number of years too, otherwise at 80 digits. Prints the rows of the first table in
tests/calc/common/powered_sum_test.cpp, the values to 20 significant digits
(the test compares them within a few units of the 17th); the sums beyond
the range of doubles are checked by their size in the test's comments. To
extend it, add (what, rate, [(amount, years), ...], when) to CASES.
"""
# checked in: tests/calc/common/powered_sum_test.cpp

from decimal import Decimal, localcontext
from fractions import Fraction

from exact import literal

CASES = [
    ("the issue's kind of power: 2.43% over 29,000 years", "2.43", [("1", "0")], "29000"),
    ("one amount today", "10", [("100", "0")], "0"),
    ("a past amount grows to today", "10", [("100", "-1")], "0"),
    ("the power beyond the range, the term not", "10", [(".0001", "-7450")], "0"),
    ("two terms beyond the range, their difference not", "10", [("1", "-7460"), ("-1", "-7459")], "0"),
    ("amounts that cancel at one date leave the rest", "10", [("1", "-9999"), ("-1", "-9999"), (".5", "0")], "50"),
    ("amounts a year apart that cancel at the rate", "10", [("11", "0"), ("-12.1", "1")], "9999"),
    ("a cancelling pair far in the past beside a small amount", "100",
     [("4", "-931"), ("-8", "-930"), ("100", "10")], "0"),
    ("the same, valued at another date", "100", [("4", "-931"), ("-8", "-930"), ("100", "10")], "-22.5"),
    ("a rate near -100% over a few years", "-99.9", [("1", "5"), ("-.001", "4"), ("2", "0")], "3"),
    ("close dates at a tiny rate", "1e-9", [("99999", "0"), ("-99999", ".0001")], "0"),
    ("close dates, the difference of the typed dates exact", "7.25", [("1000", "9999.9"), ("-1000", "9999.8")], "0"),
    ("a rate near -100% over distant dates", "-99.99", [("5e+99", "-30"), ("-3", "-29")], "-31"),
    ("amounts that cancel exactly at a rate near -100%", "-99.99", [("5e+99", "-30"), ("-5e+95", "-29"), ("1", "0")],
     "-31"),
    ("the amounts carried to a distant date", "3652.63", [("1", "0"), ("1", "1"), ("1", "2.5")], "180"),
    ("a pair that cancels a year apart, below an amount too far above it", "-50",
     [("4", "540"), ("1e-99", "741"), ("-2062", "0"), ("-.08", "-7.6"), ("-2", "541")], "-44.1"),
    ("no amount", "10", [("0", "99999")], "0"),
    ("nothing", "10", [], "0"),
]
# Sums beyond the range: their common logarithms.
BEYOND = [("one term", "10", [("1", "-9999")], "0"),
          ("a payment", "2145", [("-2500", "8877")], "9999")]


def value(rate, amounts, when, prec=80):
    """Amounts whose dates lie whole years apart are summed exactly, in
    fractions, at the latest of their dates; those sums are carried to w at
    `prec` digits."""
    f = 1 + Fraction(Decimal(rate)) / 100
    w = Fraction(Decimal(when))
    groups = []
    for c, t in sorted(((Fraction(Decimal(c)), Fraction(Decimal(t))) for c, t in amounts), key=lambda a: -a[1]):
        for g in groups:
            k = g[0] - t
            if k.denominator == 1 and k <= 20000:
                g[1] += c * f ** int(k)
                break
        else:
            groups.append([t, c])
    if all((w - t).denominator == 1 and abs(w - t) <= 20000 for t, _ in groups):
        return sum((c * f ** int(w - t) for t, c in groups), Fraction(0))
    with localcontext() as ctx:
        ctx.prec = prec
        ctx.Emax, ctx.Emin = 10**9, -(10**9)
        log_f = (Decimal(f.numerator) / f.denominator).ln()
        return Fraction(sum((Decimal(c.numerator) / c.denominator * (Decimal((w - t).numerator) / (w - t).denominator
                                                                     * log_f).exp() for t, c in groups), Decimal(0)))


def cxx(q):
    if q == 0:
        return "0"
    with localcontext() as ctx:
        ctx.prec = 20
        d = +(Decimal(q.numerator) / q.denominator)
        return "%se%+d" % (format(d.scaleb(-d.adjusted()), "f"), d.adjusted())


def main():
    for what, rate, amounts, when in CASES:
        print('{"%s", %s, {%s}, %s, %s},' % (what, rate, ", ".join("{%s, %s}" % a for a in amounts), when,
                                              cxx(value(rate, amounts, when))))
    for what, rate, amounts, when in BEYOND:
        with localcontext() as ctx:
            ctx.prec = 60
            v = value(rate, amounts, when)
            print("// %s: about 10^%.1f" % (what, (abs(Decimal(v.numerator)) / v.denominator).log10()))


if __name__ == "__main__":
    main()
