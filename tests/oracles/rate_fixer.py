"""The per-period rate of an effective annual rate: (1 + rate / 100)^(1 / m) - 1,
to 40 digits; the log of the annual factor, ln(1 + rate / 100), and the log
of the ratio of two factors, ln((1 + a / 100) / (1 + b / 100)), to 30
digits, from the typed decimals. Prints the rows of the tables in
tests/calc/common/rate_fixer_test.cpp (the tolerance, where the test widens
it, is the test's own). To extend them, add (rate, m) to CASES, a rate to
LOG_FACTORS or (a, b) to LOG_RATIOS.
"""

from decimal import Decimal, localcontext

from exact import literal

CASES = [("7.25", "12"), ("8", "1"), ("-50", "2"), ("5", "4"), ("12", "365"),
         ("-99.999", "12", "1e-12"), ("1000", "12"), ("0.01", "12"),
         # Tiny rates per period, which a subtraction from 1 would cancel:
         # the tolerance is two parts in 1e16 of the rate.
         ("2.43", "99999999", "5e-26"), ("3652.63", "99999999", "8e-24"), ("1", "8760", "3e-22")]


# Rates near -100%, where 1 + rate / 100 loses digits unless it is formed
# from the decimal, and ordinary and extreme ones.
LOG_FACTORS = ["-99.9999", "-99.999999", "-99.99", "-75", "-50", "-1e-9", "2.43", "3652.63", "99999999", "1e-300"]
# Rates a digit apart (the log of their ratio is all cancellation in a
# difference of two logs), equal ones, and ratios far from 1.
LOG_RATIOS = [("5.000001", "5"), ("2.43", "2.4300001"), ("99999999", "99999998"), ("-99.9998", "-99.9999"),
              ("3652.63", "2.43"), ("-99.9999", "99999999"), ("7.25", "7.25"), ("1e-300", "0")]


def log_factor(rate):
    with localcontext() as ctx:
        ctx.prec = 400  # 1 + 1e-302 keeps its last digit
        return (1 + Decimal(rate) / 100).ln()


def log_ratio(a, b):
    with localcontext() as ctx:
        ctx.prec = 400
        return ((100 + Decimal(a)) / (100 + Decimal(b))).ln()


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
    print("// ln(1 + rate / 100)")
    for rate in LOG_FACTORS:
        print("{%s, %sL}," % (rate, exponent_literal(log_factor(rate))))
    print("// ln((1 + a / 100) / (1 + b / 100))")
    for a, b in LOG_RATIOS:
        print("{%s, %s, %sL}," % (a, b, exponent_literal(log_ratio(a, b))))


def exponent_literal(d):
    """d to 25 significant digits as a C++ literal in exponent form."""
    if d == 0:
        return "0.0"
    with localcontext() as ctx:
        ctx.prec = 25
        d = +d
        return "%se%+d" % (format(d.scaleb(-d.adjusted()), "f"), d.adjusted())


if __name__ == "__main__":
    main()
