"""Present and future values of dated amounts, and the refusals of the
Present/Future Value table.

With the required return R (percent) and amounts c at dates t (years from
today), the present value is sum c (1 + R/100)^-t and the value at the date
w is sum c (1 + R/100)^(w - t), each amount carried straight to that date.
Worked as tests/oracles/powered_sum.py does (amounts whose dates lie whole
years apart summed exactly in fractions, the rest at 80 digits, with an
exponent range far beyond doubles, so a factor beyond the range of numbers
does no harm); typed texts count by their decimal values. The refusals in their order: no nonzero amount (box 11, the first
amount box of the ten columns), a return of -100% or less (box 21), and a
present value or value at the date beyond the largest double (box 21).

Prints the rows of tests/calc/cashflow/future_value_cases.h (valued() and
refused()). To extend a table, add the typed entries to VALUED or REFUSED.
"""

from decimal import Decimal, localcontext

from fractions import Fraction

from exact import number, significant
from powered_sum import value as dated_value

DOUBLE_MAX = (2 - Decimal(2) ** -52) * Decimal(2) ** 1023
FIRST_AMOUNT_BOX, RATE_BOX = 11, 21

# (flows as (date, amount), rate, valuation date), as typed.
VALUED = [
    ([("0", "1")], "10", "50"),
    ([("2", "100")], "10", "0"),
    ([("-1", "100")], "10", "0"),
    ([("2", "-100")], "10", "0"),
    ([("2", "-100")], "10", "-5"),
    ([("0", "1")], "10", "10.5"),
    ([(".5", "250"), ("-2", "-40"), ("3.25", "1000")], "7.5", "2.5"),
    ([("1", "100"), ("0", "0"), ("5", "200")], "-50", "1"),
    ([("0", "100"), ("0", "-100")], "10", "99999"),
    ([("9999", "100")], "10", "9999"),
    ([("-9999", "55.55")], "-99.9", "-9999"),
    ([("-7450", ".0001")], "10", "0"),
    ([("-7460", "1"), ("-7459", "-1")], "10", "-1"),
    ([("-9999", "1"), ("-9999", "-1"), ("0", ".5")], "10", "50"),
    # Powers over thousands of years, rates near -100% and in the thousands
    # of percent, values up to 10^308, dates a fraction apart, and amounts
    # that cancel at the rate: each figure to its last digit.
    ([("0", "1")], "2.43", "9999"),
    ([("-9999", "1")], "7.25", "0"),
    ([("0", "99999"), ("1", "-99999")], "1e-5", "0"),
    ([("-9999", "11"), ("-9998", "-12.1"), ("3", "5000")], "10", "0"),
    ([("-9999", "11"), ("-9998", "-12.1"), ("3", "5000")], "10", "7000"),
    ([("5", "99999"), ("4.5", "-3.16")], "-99.9", "0"),
    ([(".0001", "1000"), ("-.0001", "-1000")], "99999", "0"),
    ([("99999", "1")], "2.43", "99999"),
    ([("-208", "9e+99")], "900", "0"),
    ([("-1000", "1.5"), ("-999.5", "-1"), ("0", "2"), ("999.5", "-.001")], "95", "-.5"),
    ([("-500", "9999"), ("-250", "-9999"), ("250", "9999"), ("500", "-9999")], "2.43", "123.4"),
    ([("1", "-1e-9"), ("99999", "9e+99")], "-.001", "0"),
]
REFUSED = [
    ([("5", "0")], "10", "0"),
    ([("5", "0")], "-100", "0"),
    ([("5", "1")], "-100", "0"),
    ([("5", "1")], "-250", "0"),
    ([("99999", "1")], "-99.9", "0"),
    ([("-9999", "1")], "99999", "0"),
    ([("0", "1")], "10", "99999"),
    ([("8877", "-2500")], "2145", "9999"),
    ([("-9999", "100")], "10", "-9999"),
]


def values(flows, rate, when):
    """(box, warning) of a refusal, or the present value and the value at the date."""
    if all(Decimal(c) == 0 for _, c in flows):
        return FIRST_AMOUNT_BOX, "kNoAmount"
    if Decimal(rate) <= -100:
        return RATE_BOX, "kRateTooLow"
    pv = dated_value(rate, [(c, t) for t, c in flows], "0")
    fv = dated_value(rate, [(c, t) for t, c in flows], when)
    if abs(pv) > DOUBLE_MAX or abs(fv) > DOUBLE_MAX:
        return RATE_BOX, "kTooLarge"
    return pv, fv


def shown(q):
    """The figure by the program's rule (15 significant digits, then the
    result format); none of these lies within 1e-15 of a boundary of it."""
    if q == 0:
        return number(0)
    q = Fraction(q)
    text = number(Fraction(significant(q, 15)))
    near = [number(Fraction(significant(q * (1 + Fraction(e, 10**15)), 15))) for e in (1, -1)]
    assert near == [text, text], q
    return text


def label(when):
    w = Decimal(when)
    years = format(abs(w).normalize(), "f")
    if w > 0:
        return "Future value of this cash flow in %s years:" % years
    return "Value of this cash flow %s years ago:" % years if w < 0 else ""


def flows_text(flows):
    return "{%s}" % ", ".join('{"%s", "%s"}' % f for f in flows)


def main():
    with localcontext() as ctx:
        ctx.prec = 60
        ctx.Emax, ctx.Emin = 10**7, -(10**7)
        print("// valued()")
        for flows, rate, when in VALUED:
            pv, fv = values(flows, rate, when)
            second = label(when)
            fv_text = "$" + shown(fv) if second else ""
            print('{%s, "%s", "%s", "$%s", "%s", "%s"},' % (flows_text(flows), rate, when, shown(pv), second, fv_text))
        print("// refused()")
        for flows, rate, when in REFUSED:
            box, warning = values(flows, rate, when)
            print('{%s, "%s", "%s", %d, %s},' % (flows_text(flows), rate, when, box, warning))


if __name__ == "__main__":
    main()
