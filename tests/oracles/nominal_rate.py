"""The per-period rates of nominal annual rates, in 40-digit arithmetic from
the typed texts (ln(1 + y) with as many more digits as y has leading zeros,
so that 1 + y keeps all of y).

nominalPeriodRate(percent, m) is y = percent / (100 m) with ln(1 + y).
Prints the rows of the table in tests/calc/common/nominal_rate_test.cpp as
long double literals of 21 digits. To extend it, add the typed texts to
RATES.
"""
# checked in: tests/calc/common/nominal_rate_test.cpp

from decimal import Decimal, localcontext

from exact import significant

RATES = [("14.25", 2), ("-99.99999", 1), ("2.43", 99999999), ("3652.63", 365), ("-99.99", 1), ("-50", 1),
         ("-60", 1), ("1e-300", 1), ("-99.99", 99999999), ("0", 12)]


def long_double(q):
    """q to 21 significant digits as a long double literal."""
    d = significant(q, 21).normalize()
    return ("%sL" % format(d, "e")).replace("e+", "e").replace("e0L", "L")


def log1p(y):
    if y == 0:
        return Decimal(0)
    with localcontext() as ctx:
        ctx.prec = 40 + max(0, -y.adjusted())
        return (1 + y).ln()


def main():
    with localcontext() as ctx:
        ctx.prec = 40
        for percent, m in RATES:
            y = Decimal(percent) / (100 * m)
            print("{%s, %d, %s, %s}," % (percent, m, long_double(y), long_double(log1p(y))))


if __name__ == "__main__":
    main()
