"""How many payments a year make a loan's level payments worth its amount:
the root m of
    payment (1 - (1 + r / m)^-count) / (r / m) = amount,
r the annual rate, found by bisection in 80-digit arithmetic, and the whole
number of payments a year that the search reports: the nearer of the two
whole numbers around the root. Prints the rows of the table in
tests/calc/loans/loan_math_test.cpp. To extend it, add
(amount, payment, count, rate) to CASES.
"""
# checked in: tests/calc/loans/loan_math_test.cpp

from decimal import Decimal, localcontext

from exact import literal

CASES = [("16692.89", "5584.27", "3", "0.4242"), ("500", "11.70", "60", "0.1425"), ("1000", "130", "10", "0.1"),
         ("1000", "200", "10", "0.1"), ("1300", "100", "12", "-0.05"),
         # At the extremes of the boxes: rates of 2.5 x 10^20 a year and of
         # 10^-13, payments of 4.7 x 10^21, ten-digit counts. The amount the
         # payments repay changes by a few units in 10^16 from one whole
         # number of payments a year to the next.
         ("9999999999", "4.7127e21", "2", "2.5046e20"), ("9999999999", "10000000000", "1", "0.0004821676"),
         ("91134000000", "5360823530", "17", "0.0004161432"), ("500", "5e-8", "9999999999", "-1.003e-13"),
         ("1000000", "1", "9999999999", "0.05")]


def worth(m, payment, count, rate):
    i = rate / m
    return payment * (1 - (1 + i) ** -count) / i


def root(amount, payment, count, rate):
    """The m at which the payments are worth the amount, between 1e-6 (or just
    above -r, where r / m stays above -1) and 1e12 a year."""
    with localcontext() as ctx:
        ctx.prec = 80
        amount, payment, count, rate = map(Decimal, (amount, payment, count, rate))
        lo, hi = max(Decimal("1e-6"), -rate * (1 + Decimal("1e-9"))), Decimal("1e12")
        above = worth(lo, payment, count, rate) > amount
        assert (worth(hi, payment, count, rate) > amount) != above
        for _ in range(400):
            mid = (lo * hi).sqrt()
            if (worth(mid, payment, count, rate) > amount) == above:
                lo = mid
            else:
                hi = mid
        return lo


def main():
    for amount, payment, count, rate in CASES:
        m = root(amount, payment, count, rate)
        whole = int(m.to_integral_value())  # the nearer whole number: halves do not occur here
        print("{%s, %s, %s, %sL, %d},  // %s" % (amount, payment, count, rate, whole, literal(m, 10)))


if __name__ == "__main__":
    main()
