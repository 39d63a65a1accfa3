"""Logarithms of growth factors of typed percentages, to 40 digits, from the
decimals as typed: ln(1 + p / 100), ln((1 + b / 100) / (1 + a / 100)), and
the exact sum a + b of two typed decimals. Prints the rows of the tables in
tests/calc/common/typed_growth_test.cpp. To extend them, add the typed texts
to LOGS, RATIOS or SUMS.
"""

from decimal import Decimal, localcontext

from exact import literal

# Rates near -100%, where 1 + p / 100 is a small difference, and far from it.
LOGS = ["-99.999999", "-99.9999", "-99.5", "-50", "-49.99", "0.0000001", "7.25", "1000", "99999999", "1e-12"]
# (b, a): nearly equal rates, also near -100%, and far apart.
RATIOS = [("5.0000001", "5"), ("5", "5.0000001"), ("-50", "-50.0001"), ("-99.999999", "-99.999998"),
          ("1000", "999.99999"), ("3", "-99.5"), ("-99.5", "3"), ("12345678", "0.0000001"),
          ("2.4300001", "2.43"), ("-49.999999", "-50")]
# (a, b): cancelling decimals, and decimals far apart.
SUMS = [("99999999", "-99999998.9999999"), ("100", "-99.9999999999"), ("100", "-99.999999"),
        ("1e-300", "100"), ("0.1", "0.2"), ("123456789012", "-123456789011.99")]


def main():
    with localcontext() as ctx:
        ctx.prec = 40
        for p in LOGS:
            print("{%s, %sL}," % (p, literal((1 + Decimal(p) / 100).ln(), 21)))
        for b, a in RATIOS:
            q = (100 + Decimal(b)) / (100 + Decimal(a))
            print("{%s, %s, %sL}," % (b, a, literal(q.ln(), 21)))
        for a, b in SUMS:
            print("{%s, %s, %sL}," % (a, b, literal(Decimal(a) + Decimal(b), 21)))


if __name__ == "__main__":
    main()
