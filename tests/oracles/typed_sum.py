"""Sums and differences of typed decimals, and the per-period rates of
nominal annual rates, in 40-digit arithmetic from the typed texts (ln(1 + y) with as many
more digits as y has leading zeros, so that 1 + y keeps all of y).

typedSum adds whole multiples of the decimals typed (the shortest decimal
of each double, which repr() gives), exactly; typedDifference(a, b) is
a - b; nominalPeriodRate(percent, m) is y = percent / (100 m) with
ln(1 + y). Prints the rows of the tables in
tests/calc/common/typed_sum_test.cpp as long double literals of 21 digits.
To extend them, add the typed texts to SUMS, DIFFERENCES or RATES.
"""

from decimal import Decimal, localcontext
from fractions import Fraction

from exact import significant

DIFFERENCES = [("9999.999", "9999.998"), ("-99.99999", "-100"), ("1.001", "1"), ("0.3", "0.1"),
               ("100", "99.99999"), ("1.5e-300", "1.4e-300"), ("2.43", "-3652.63"), ("1e300", "1"),
               ("5", "0"), ("0", "5"), ("-1.001", "-1"), ("0.30000000000000004", "0.3"), ("12345678", "99999999"),
               ("99999998", "99999999")]
# Terms (typed value, multiple).
SUMS = [((("1904.45", 4), ("7617.8", -1)), "4 x 1904.45 - 7617.8"),
        ((("0.37", 99999999), ("0.01", 1), ("36999999.64", -1)), "99,999,999 x 0.37 + 0.01 - 36,999,999.64"),
        ((("6.4e216", 12), ("28673.56", 1), ("7.68e217", -1)), "a maturation value beside 10^217"),
        ((("1e300", 1), ("1e-300", 1), ("1e300", -1)), "10^-300 beside 10^300"),
        ((("0.1", 3), ("0.3", -1)), "3 x 0.1 - 0.3"),
        ((("2207", 43), ("0", 1), ("94901", -1)), "43 x 2207 - 94901"),
        ((("123456.7", 99999999), ("1e-7", -1)), "99,999,999 x 123456.7 - 1e-7"),
        ((("5e-324", 3), ("1.5e-323", -1)), "the smallest doubles"),
        ((("2.5", -99999999), ("1.7976931348623157e308", 0)), "a zero multiple")]
RATES = [("14.25", 2), ("-99.99999", 1), ("2.43", 99999999), ("3652.63", 365), ("-99.99", 1), ("-50", 1),
         ("-60", 1), ("1e-300", 1), ("-99.99", 99999999), ("0", 12)]


def long_double(q):
    """q to 21 significant digits as a long double literal."""
    d = significant(q, 21).normalize()
    return ("%sL" % format(d, "e")).replace("e+", "e").replace("e0L", "L")


def main():
    with localcontext() as ctx:
        ctx.prec = 40
        print("// typedSum")
        for terms, what in SUMS:
            total = sum(Fraction(Decimal(v)) * k for v, k in terms)  # exactly
            print('{"%s", {%s}, %s},' % (what, ", ".join("{%s, %d}" % (v, k) for v, k in terms), long_double(total)))
        print("// typedDifference")
        for a, b in DIFFERENCES:
            print("{%s, %s, %s}," % (a, b, long_double(Decimal(a) - Decimal(b))))
        print("// nominalPeriodRate")
        for percent, m in RATES:
            y = Decimal(percent) / (100 * m)
            print("{%s, %d, %s, %s}," % (percent, m, long_double(y), long_double(log1p(y))))


def log1p(y):
    if y == 0:
        return Decimal(0)
    with localcontext() as ctx:
        ctx.prec = 40 + max(0, -y.adjusted())
        return (1 + y).ln()


if __name__ == "__main__":
    main()
