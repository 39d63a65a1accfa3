"""Sums of amounts carried by powers, a_1 b^k_1 + a_2 b^k_2 + ..., worked out
to 60 digits from the doubles the program holds: the base as the double its
expression gives (1 + 0.01 * 10 is a little above 1.1) and each amount as its
double. Prints the rows of the first table in
tests/calc/common/powered_sum_test.cpp (the sums within the range of doubles;
the infinite ones are checked by their size in the test's comments). To extend
it, add (what, base expression, [(amount, exponent), ...]) to CASES.
"""

from decimal import Decimal, localcontext

CASES = [
    ("a power of 0 whatever the base", "1.1", [("100", 0)]),
    ("the power beyond the range, the term not", "1 + 0.01 * 10", [("0.0001", 7450)]),
    ("two terms beyond the range, their difference not", "1 + 0.01 * 10", [("1", 7460), ("-1", 7459)]),
    ("amounts that cancel at one exponent leave the rest", "1.1", [("1", 9999), ("-1", 9999), ("0.5", 0)]),
    ("the power too small to hold its digits", "10", [("1e300", -310)]),
    ("no amount", "1.1", [("0", 99999)]),
    ("nothing", "1.1", []),
]
# Sums beyond the range: their common logarithms.
BEYOND = [("one term", "1.1", [("1", 9999)]), ("a payment", "1 + 0.01 * 2145", [("-2500", 1122)])]


def powered_sum(base, terms):
    with localcontext() as ctx:
        ctx.prec = 60
        b = Decimal(float(eval(base)))
        return sum((Decimal(float(a)) * b**k for a, k in terms), Decimal(0))


def literal(d):
    if d == 0:
        return "0"
    if d == d.to_integral_value() and abs(d) < 10**15:
        return str(int(d))
    with localcontext() as ctx:
        ctx.prec = 18
        return "%se%+03d" % (format(+d.scaleb(-d.adjusted()), "f"), d.adjusted()) if abs(d.adjusted()) > 4 else str(+d)


def main():
    for what, base, terms in CASES:
        print('{"%s", %s, {%s}, %s},' % (what, base, ", ".join("{%s, %d}" % t for t in terms),
                                        literal(powered_sum(base, terms))))
    for what, base, terms in BEYOND:
        with localcontext() as ctx:
            ctx.prec = 60
            print("// %s: about 10^%.1f" % (what, abs(powered_sum(base, terms)).log10()))


if __name__ == "__main__":
    main()
