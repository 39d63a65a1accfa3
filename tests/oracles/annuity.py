"""Growing annuities: present value, future value and duration, and the
future-value labels of the results screen.

With the typed percentages G (growth) and R (effective annual interest), m
payments a year and n payments of which the first is X, per period

  r = (1 + R/100)^(1/m) - 1,  g = (1 + G/100)^(1/m) - 1,  q = (1 + g) / (1 + r)
  S = sum over i = 1..n of q^(i-1)        (n when G = R)
  T = sum over i = 1..n of i q^(i-1)      (n (n + 1) / 2 when G = R)
  PV = X S / (1 + r),  FV = (1 + r)^n PV,  duration = T / S / m years.

The sums are taken in closed form at 110 digits (q^n of the longest cases is
far beyond the range of doubles, which Decimal does not mind); a typed text
counts by its decimal value. The short annuities are summed payment by
payment as well, and the two must agree. Prints the rows of
tests/calc/cashflow/annuity_cases.h (valued() and inRange()) and, after
`//`, the other figures of annuity_results_test.cpp. To extend a table, add
the typed entries to VALUED or IN_RANGE.
"""

from decimal import Decimal, localcontext
from fractions import Fraction

from exact import number, significant

PERIOD_WORD = {1: "annual ", 2: "semi-annual ", 4: "quarterly ", 12: "monthly "}

# Typed entries: first payment, growth %, payments a year, payments, rate %.
VALUED = [("10", "5", "1", "20", "7.25"), ("10", "0", "12", "60", "7.25"), ("10", "5", "1", "20", "5"),
          ("1000", "3", "4", "10", "8"), ("-250", "2", "2", "7", "6.5"), ("50", "4", "3", "10", "9"),
          ("10", "0", "1", "1", "0"), ("10", "0", "1", "5", "0"), ("1000", "-20", "1", "40", "3"),
          ("2", "150", "12", "24", "-60")]
IN_RANGE = [("1000", "3.333", "12", "99999", "7.125"), (".0001", "0", "1", "7450", "10"),
            (".0001", "20", "1", "3900", "0")]
# Entries at the ends of the boxes' ranges, where every digit of a figure
# depends on forming the rates and powers without rounding: 99,999,999
# payments a year, horizons of 1,300 years, rates in the thousands of
# percent or near -100%, rates a digit apart, values up to 10^302 and a
# first payment of 5e-324.
PRECISE = [("99999999", "3652.63", "99999999", "99999999", "2.43"), ("1300", "1", "12", "15600", "7.25"),
           ("1000", "5.000001", "99999999", "99999999", "5"), ("12345678", "-99.9999", "2", "50", "-99.999"),
           ("1e+300", "3", "12", "240", "-5"), ("5e-324", "99999999", "1", "55", "1"),
           ("99999999", "2.43", "8760", "99999999", "2.43"), ("1", "0", "99999999", "99999999", "99999999"),
           ("250", "4000", "4", "400", "3999.99"), ("-7654321", "-50", "365", "36500", "-49.99"),
           ("1000", "1", "12", "15600", "1"), ("1", "9999.99", "1", "80", "9999.98")]
# The value after payment i of an annuity: (entries, [i, ...]).
ROWS = [(("99999999", "3652.63", "99999999", "99999999", "2.43"), [1, 2, 3, 23, 50000000, 99999998]),
        (("1300", "1", "12", "15600", "7.25"), [1, 12, 1200, 7800, 15599]),
        (("12345678", "-99.9999", "2", "50", "-99.999"), [1, 2, 3, 49])]


def annuity(typed):
    x, growth, per_year, n, rate = (Decimal(t) for t in typed)
    m, n = int(per_year), int(n)
    r = (1 + rate / 100) ** (1 / Decimal(m)) - 1
    g = (1 + growth / 100) ** (1 / Decimal(m)) - 1
    if growth == rate:
        s, t = Decimal(n), Decimal(n * (n + 1)) / 2
    else:
        q = (1 + g) / (1 + r)
        qn = q**n
        s = (qn - 1) / (q - 1)
        t = (1 - (n + 1) * qn + n * qn * q) / (1 - q) ** 2
        if n <= 100:
            by_payment = sum(q ** (i - 1) for i in range(1, n + 1))
            weighted = sum(i * q ** (i - 1) for i in range(1, n + 1))
            assert abs(by_payment - s) <= abs(s) * Decimal("1e-90"), typed
            assert abs(weighted - t) <= abs(t) * Decimal("1e-90"), typed
    pv = x * s / (1 + r)
    fv = (1 + r) ** n * pv
    return m, n, pv, fv, t / s / m


def value_after(typed, i):
    """The value at payment i of payments 1..i: X (1 + r)^(i - 1) times the
    sum of q^(j - 1) over j = 1..i."""
    x, growth, per_year, _, rate = (Decimal(t) for t in typed)
    m = int(per_year)
    r = (1 + rate / 100) ** (1 / Decimal(m)) - 1
    g = (1 + growth / 100) ** (1 / Decimal(m)) - 1
    if growth == rate:
        return x * i * (1 + r) ** (i - 1)
    q = (1 + g) / (1 + r)
    return x * (1 + r) ** (i - 1) * (q**i - 1) / (q - 1)


def shown(q):
    """The figure as the program's rule gives it: 15 significant digits,
    then the result format; none of these lies near a boundary of it."""
    text = number(Fraction(significant(q, 15))) if q else number(0)
    near = [number(Fraction(significant(q * (1 + Decimal(e)), 15))) for e in ("1e-15", "-1e-15")] if q else [text]
    assert near == [text, text], q
    return text


def years_label(m, n):
    years = str(n) if m == 1 else number(Fraction(n, m))
    if years.endswith(".00"):
        years = years[:-3]
    return "Future value of this cash flow in %s years:" % years


def dollars(q):
    return "$" + number(q)


def main():
    with localcontext() as ctx:
        ctx.prec = 110
        ctx.Emax, ctx.Emin = 10**6, -(10**6)
        print("// valued()")
        for typed in VALUED:
            m, n, pv, fv, duration = annuity(typed)
            print('{{"%s", "%s", "%s", "%s", "%s"}, "Size of first %s payment:", "%s", "%s", "%s", "%s", "%s"},'
                  % (typed + (PERIOD_WORD.get(m, ""), dollars(Decimal(typed[0])), dollars(pv), years_label(m, n),
                              dollars(fv), number(duration) + " years")))
        print("// inRange()")
        for typed in IN_RANGE:
            m, n, pv, fv, _ = annuity(typed)
            print('{{"%s", "%s", "%s", "%s", "%s"}, "%s", "%s", "%s"},'
                  % (typed + (dollars(pv), years_label(m, n), dollars(fv))))
        print("// precise()")
        for typed in PRECISE:
            m, n, pv, fv, duration = annuity(typed)
            print('{{"%s", "%s", "%s", "%s", "%s"}, "$%s", "%s", "$%s", "%s years"},'
                  % (typed + (shown(pv), years_label(m, n), shown(fv), shown(duration))))
        print("// rows()")
        for typed, rows in ROWS:
            print('{{"%s", "%s", "%s", "%s", "%s"}, {%s}},' % (typed + (", ".join(
                '{%d, "%s"}' % (i, shown(value_after(typed, i))) for i in rows),)))
        _, _, pv, fv, duration = annuity(("1", "0", "12", "99999999", "0"))
        print("// 99,999,999 monthly payments of 1 at no rate: %s, %s years, %s"
              % (dollars(pv), number(duration), dollars(fv)))
        _, _, _, _, duration = annuity(("-50", "4", "3", "10", "9"))
        print("// first payment -50, 4%%, 3 a year, 10, 9%%: duration %s years" % number(duration, 4))
        # The value after each payment: V(i) = (1 + r) V(i - 1) + X (1 + g)^(i - 1).
        value, rows = Decimal(0), []
        for i in range(1, 4):
            value = Decimal("1.1") * value + 100 * Decimal("1.05") ** (i - 1)
            rows.append(number(value))
        print("// 100 growing 5%%, at 10%%, after payments 1, 2, 3: %s" % ", ".join(rows))


if __name__ == "__main__":
    main()
