"""Constant-growth dividend valuation: the price, growth rate or required
return solved from the other two, with the duration.

With n dividends a year, the next dividend D, growth G and required return
R in percent a year, per period r = R / (100 n) and g = G / (100 n):

  P = D / (r - g),  G = 100 n (r - D/P),  R = 100 n (D/P + g),
  duration = (1 + r) / (r - g) / n years  (= (1 + r) P / D / n).

Exact in fractions from the typed decimals, printed to 15 significant
digits. Prints the rows of the solved table of
tests/calc/equity/stock_div_results_test.cpp and the exact figures of its
tiny-yield table, and the texts of the solved figure and the duration as
the results screen shows them (15 significant digits, then the cents or the
9 digits of the exponent form; two texts where the exact value lies within
1e-15 of a rounding boundary) for entries at the ends of what the boxes
take: 99,999,999 dividends a year, rates in the thousands of percent or
typed a digit apart, values up to 10^302. To extend a table, add a case to
CASES, TINY or SHOWN.
"""
# checked in: tests/calc/equity/stock_div_results_test.cpp

from fractions import Fraction

from exact import literal
from figure_texts import c_texts

# (solved quantity, n, D, G, R, P), as typed; the solved box is 0.
CASES = [
    ("kSolvePrice", 4, "2.65", "4.5", "9.25", "0"),
    ("kSolveGrowth", 4, "2.65", "0", "9.25", "56.75"),
    ("kSolveReturn", 4, "2.65", "4.5", "0", "56.75"),
    ("kSolvePrice", 4, "0.5", "4", "10", "0"),
    ("kSolveGrowth", 1, "2", "0", "8", "20"),
    ("kSolveGrowth", 1, "10", "0", "10", "5"),
    ("kSolveReturn", 12, "1", "-50", "0", "100"),
]
TINY = [
    ("kSolveGrowth", 1, "0.5", "0", "10", "99999999"),
    ("kSolveReturn", 1, "0.5", "9.9999995", "0", "99999999"),
    ("kSolveGrowth", 1, "0.0000001", "0", "100", "99999999"),
]
# As typed, at most eight characters a box.
SHOWN = [
    ("kSolvePrice", 99999999, "99999999", "0", "99999999", "0"),
    ("kSolvePrice", 1, "1", "9.999999", "10", "0"),
    ("kSolvePrice", 4, "1", "7", "7.000001", "0"),
    ("kSolvePrice", 365, "2.43", "3652.63", "3652.64", "0"),
    ("kSolvePrice", 12, "1e+300", "5", "10", "0"),
    ("kSolvePrice", 2, "1e-300", "-99.9999", "1e+300", "0"),
    ("kSolvePrice", 4, "686.01", "3.05", "3.051", "0"),
    ("kSolvePrice", 365, "65573", "8.013425", "8.013428", "0"),
    ("kSolveGrowth", 1, "0.000001", "0", "99999999", "99999999"),
    ("kSolveGrowth", 12, "2.65", "0", "3652.63", "56.75"),
    ("kSolveGrowth", 2, "18", "0", "17366.25", "99999999"),
    ("kSolveGrowth", 35, "56.46", "0", "-78.300", "1.0e+20"),
    ("kSolveReturn", 1, "0.000001", "99999999", "0", "99999999"),
    ("kSolveReturn", 99999999, "99999999", "-99.9999", "0", ".0000001"),
    ("kSolveReturn", 12, ".0004", "45047.22", "0", "875919.4"),
    ("kSolveReturn", 2, "1e-11", "27.84", "0", "60115"),
]


# Figures the test writes as the expression that gives them exactly.
WRITTEN = {100 * (1 - Fraction(38, 1200)) / 12: "100 * (1 - 38.0 / 1200) / 12"}


def written(q):
    return WRITTEN.get(q, literal(q, 15))


def solve(choice, n, dividend, growth, ret, price):
    d, p = Fraction(dividend), Fraction(price)
    r, g = Fraction(ret) / (100 * n), Fraction(growth) / (100 * n)
    if choice == "kSolvePrice":
        p = d / (r - g)
        solved = p
    elif choice == "kSolveGrowth":
        g = r - d / p
        solved = 100 * n * g
    else:
        r = d / p + g
        solved = 100 * n * r
    return solved, (1 + r) / (r - g) / n


def main():
    print("// solved, duration in years")
    for case in CASES:
        solved, duration = solve(*case)
        print("{%s, {%d, %s, %s, %s, %s}, %s, %s}," % (case + (written(solved), written(duration))))
    print("// tiny yields: solved, duration in years (exact)")
    for case in TINY:
        solved, duration = solve(*case)
        print("// %s, {%d, %s, %s, %s, %s}: %s, %s" % (case + (literal(solved, 25), literal(duration, 25))))
    print("// shown: solved figure, duration in years")
    for case in SHOWN:
        solved, duration = solve(*case)
        print("{%s, {%d, %s, %s, %s, %s}, %s, %s}," % (case + (c_texts(solved), c_texts(duration))))


if __name__ == "__main__":
    main()
