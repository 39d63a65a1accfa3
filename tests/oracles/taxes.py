"""Federal income tax on the 2021 schedule, in exact fractions.

The income is taxed bracket by bracket: each full bracket at its rate over its
width between whole-dollar bounds, the rest at the rate of the income's
bracket, the first whose upper bound is at least the income (an income on a
bound belongs to the lower bracket). Prints the rows of the tables in
tests/calc/planning/taxes_results_test.cpp: every status at and one dollar
above every bound, then the worked examples, and the tax and average rate as the results
screen shows them for incomes of up to twelve typed characters (in
tests/calc/planning/taxes_screens_test.cpp). To extend them, add
(status, income text) to EXAMPLES or SHOWN.
"""
# checked in: tests/calc/planning/taxes_results_test.cpp tests/calc/planning/taxes_screens_test.cpp

from fractions import Fraction

from exact import decimal_value
from screen_text import checked, dollars, percent

RATES = [Fraction(r, 100) for r in (10, 12, 22, 24, 32, 35, 37)]
# Upper bounds of brackets 1..6 for status 0 single, 1 married filing jointly
# or qualifying widow(er), 2 married filing separately, 3 head of household.
BOUNDS = [
    [9950, 40525, 86375, 164925, 209425, 523600],
    [19900, 81050, 172750, 329850, 418850, 628300],
    [9950, 40525, 86375, 164925, 209425, 314150],
    [14200, 54200, 86350, 164900, 209400, 523600],
]
EXAMPLES = [(0, "45000"), (0, "9950.01"), (1, "100000"), (2, "400000"), (0, "400000"), (3, "86360"),
            (0, "86360"), (0, "1000000"), (0, "1"), (3, "999999999999")]


# Twelve-character incomes, cents of a dollar to past 10^12.
SHOWN = [(0, "999999999999"), (1, "123456789.01"), (2, "0.01"), (3, "9950.01"), (1, "628300.99"),
         (2, "314150.005"), (0, "9999999999.9"), (3, "9.99e11"), (1, "99999999999"), (0, "86375.4449"),
         (3, "54200.125")]


def tax(status, income):
    """The tax (a Fraction) and the marginal rate in percent."""
    tax, lower = Fraction(0), 0
    for bound, rate in zip(BOUNDS[status] + [None], RATES):
        if bound is None or income <= bound:
            return tax + (income - lower) * rate, int(rate * 100)
        tax += (bound - lower) * rate
        lower = bound


def number(q):
    """A Fraction with few decimals as the test writes it: 995.0, 995.12, 5648.5."""
    text = str(float(q))
    assert Fraction(text) == q, "%s has more decimals than a double shows" % q
    return text


def main():
    print("// At and just above every bound")
    for status, bounds in enumerate(BOUNDS):
        for bound in bounds:
            for income in (bound, bound + 1):
                t, marginal = tax(status, income)
                print("{%d, %d, %s, %d}," % (status, income, number(t), marginal))
    print("// Worked examples")
    for status, income in EXAMPLES:
        t, marginal = tax(status, decimal_value(float(income)))
        print("{%d, %s, %s, %d}," % (status, income, number(t), marginal))
    print("// As shown: status, income, tax, average rate")
    for status, income in SHOWN:
        q = Fraction(income)
        t, _ = tax(status, q)
        print('{%d, "%s", "%s", "%s"},' % (status, income, checked(t, dollars), checked(100 * t / q, percent)))


if __name__ == "__main__":
    main()
