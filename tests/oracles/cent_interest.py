"""One period's interest in whole cents, exactly.

The interest on a balance of b cents at an annual rate r percent with m
payments a year is b * r / (100 m), r taken by its decimal text, rounded half
away from zero to the cent. Prints the rows of the table in
tests/calc/loans/cent_interest_test.cpp, then the balances of 2^60 cents.
To extend the table, add (rate text, payments a year, balance) to CASES.
"""
# checked in: tests/calc/loans/cent_interest_test.cpp

import math
from fractions import Fraction

from exact import decimal_text, decimal_value, round_half_away

LIMIT = 10**15
CASES = [
    ("6", 12, 59700), ("6", 12, 59699), ("6", 12, 3900), ("6", 12, 20700),
    ("6", 12, -59700), ("-6", 12, 59700), ("-6", 12, -59700), ("-6", 12, 20700),
    ("14.25", 12, 50000), ("14.25", 12, 154400), ("14.25", 12, 255200),
    ("5", 365, 478150), ("5", 365, 733650), ("7.5", 4, 1520), ("7.5", 4, 11600),
    ("0", 12, 123456789), ("6", 12, 0),
    ("7.123456789012345", 365, 1478250), ("7.123456789012345", 365, 1416763),
    ("7.123456789012345", 365, 1539737),
    ("12.345678901234567", 9999999999, 8164597572664919),
    ("12.345678901234567", 9999999999, -8164597572664919),
    ("12.345678901234567", 9999999999, 12736804613357562),
    ("12.345678901234567", 9999999999, 3592390531972276),
    ("1e-300", 1, LIMIT), ("100", 1, LIMIT), ("1e20", 9999999999, 1),
]


def interest(rate_text, per_year, balance):
    """The exact interest in cents, as a Fraction."""
    return balance * decimal_value(float(rate_text)) / (100 * per_year)


def balance_text(b):
    return {LIMIT: "kLimit"}.get(b, str(b))


def main():
    for rate, per_year, balance in CASES:
        exact = interest(rate, per_year, balance)
        cents = round_half_away(exact)
        # How far the exact interest lies from the nearest half cent.
        miss = abs(exact - (math.floor(exact) + Fraction(1, 2)))
        dollars = exact / 100
        if (dollars * 10**6).denominator == 1 and exact != 0:
            note = "  // " + decimal_text(dollars, 6).rstrip("0").rstrip(".")  # the exact interest in dollars
        elif exact != 0 and miss < Fraction(1, 10**6):
            note = "  // %.2g of a cent from a half cent" % float(miss)
        else:
            note = ""
        print("{%s, %d, %s, %s},%s" % (rate, per_year, balance_text(balance), balance_text(cents), note))
    print()
    big = 2**60
    for rate, per_year, balance in [("1", 1, big), ("1", 1, -big), ("7.5", 4, big), ("6", 12, -big)]:
        exact = interest(rate, per_year, balance)
        print("%s%% / %d on %s2^60 cents: %d  // %s" % (rate, per_year, "-" if balance < 0 else "",
                                                        round_half_away(exact), decimal_text(exact, 2)))


if __name__ == "__main__":
    main()
