"""Bond prices, yields and durations from their definitions.

A bond of m coupons a year pays the coupon C at the end of each of n periods
and the maturation value F with the last; at the periodic yield y its price is
the sum of C / (1 + y)^t over t = 1..n plus F / (1 + y)^n, and its duration in
years is the sum of t C / (1 + y)^t plus n F / (1 + y)^n, over the price and m.
A solved price is that sum rounded to the cent (15 significant digits, then
half away from zero) and its duration is taken over the price in cents. A
solved yield is the root of price(y) = P above -100% nearest the start value
(C + (F - P) / (m n)) / (P / 2 + F / 2), found by scanning and bisecting in
60-digit arithmetic; where Newton's steps from the start value settle without
a detour, the program reports their last iterate, which is worked out here in
doubles (the steps stop within 1e-6 of the price).

The figures shown at any accepted entry (the price and duration of a price
solve, the reinvestment table's rows) are worked out in Decimal arithmetic
of WIDE digits from the typed decimals, with more digits wherever a sum
cancels, and given as the texts the program's rule allows: 15 significant
digits, then the decimals shown, half away from zero, and where the exact
value lies within 1e-15 (relative) of a rounding boundary either neighbour.
tests/oracles/audit_bonds.py builds on them.

Prints the rows of the tables in tests/calc/bonds/bond_math_test.cpp,
tests/calc/bonds/bond_results_test.cpp and
tests/calc/bonds/exact_figures_test.cpp. To extend them, add to RAW_PRICES,
EXCESSES, PRICES, YIELDS, NEWTON, WIDE_PRICES or WIDE_TABLE.
"""
# checked in: tests/calc/bonds/bond_math_test.cpp tests/calc/bonds/bond_results_test.cpp tests/calc/bonds/exact_figures_test.cpp

from decimal import ROUND_HALF_UP, Context, Decimal, getcontext, localcontext
from fractions import Fraction

from exact import decimal_text, literal, round_half_away, significant

PREC = 60

# (m, n, C, F) and the periodic yield: the sum itself, not rounded.
RAW_PRICES = [((2, 20, 50, 1000), "0.07125"), ((2, 20, 50, 1000), "0.0"), ((2, 20, 50, 1000), "1e-12"),
              ((4, 8, 25, 1000), "-0.005"), ((2, 20, 0, 1000), "-0.2056717652757185")]
# (what, n, C, F, price) typed: n C + F - price, exactly.
EXCESSES = [("4 x 1904.45 against 7617.8", 4, "1904.45", "0", "7617.8"),
            ("99,999,999 x 0.37 + 0.01 against 36,999,999.64", 99999999, "0.37", "0.01", "36999999.64"),
            ("a maturation value beside 10^217", 12, "6.4e216", "28673.56", "7.68e217"),
            ("10^-300 beside 10^300", 1, "1e300", "1e-300", "1e300"), ("3 x 0.1 against 0.3", 3, "0.1", "0", "0.3"),
            ("43 x 2207 against 94901", 43, "2207", "0", "94901"),
            ("99,999,999 x 123456.7 less 1e-7", 99999999, "123456.7", "0", "1e-7"),
            ("the smallest doubles", 3, "5e-324", "0", "1.5e-323"),
            ("a cent above the payments", 20, "50", "1000", "2000.01"),
            ("a negative coupon", 99999999, "-2.5", "0", "0")]
# (m, n, C, F, yield %): price in cents and duration.
PRICES = [(2, 20, 50, 1000, "14.25"), (2, 20, 50, 1000, "0"), (1, 170, 10, 100, "50"), (2, 20, 0, 1000, "7"),
          (4, 8, 25, 1000, "-2"), (2, 20, -10, 1000, "5"), (1, 99, 10, 100, "-50"), (1, 1, 0, "4866.28", "60")]
# (what, m, n, C, F, price): yield % and duration.
YIELDS = [("worked example", 2, 20, 50, 1000, "986.75"), ("zero-coupon", 2, 20, 0, 1000, "500"),
          ("zero yield, no search", 2, 20, 50, 1000, "2000"), ("just below zero", 2, 20, 50, 1000, "2000.5"),
          ("sub-cent price", 2, 1, "0.001", 0, "0.0009"), ("negative coupon", 2, 20, -10, 1000, "300"),
          ("about 100 C / P", 1, 10, 100, 1000, "1.5"), ("deep negative", 2, 20, 0, 1000, "100000"),
          ("huge compounding", 12, 1000, 10, 100, "50"), ("huger compounding", 12, 1000, 10, 100, "5"),
          ("start value 0", 2, 10, 10, 1000, "1200"), ("start divisor 0", 1, 5, 100, -50, "50"),
          ("two yields", 1, 2, 100, -150, "40"),
          ("a yield within 1e-14 of -100%", 1, 1, 0, "3.6e+258", "5.1e+272")]
# (m, n, C, F, price): Newton's last iterate in doubles, yield %.
NEWTON = [(4, 31, "140.24", 1000, "186.22"), (12, 33, "188.12", 1000, "341.77")]
# Typed m, n, C, F, yield %: the price and duration shown, at counts up to
# 99,999,999, 1,300 years of coupons, and rates near -100% and in the
# thousands of percent.
WIDE_PRICES = [("52", "15600", "0", "26.17646", "-7.87314"), ("52", "99747536", "0", "41.24187", "-0.00124"),
               ("12", "95837967", "0", "191495.5", "-0.00019"), ("1", "15600", "-2.12627", "173027.6", "-0.09103"),
               ("12", "10403", "0", "9181548", "-1.32899"), ("2", "99999999", "0", "33090886", "-2.1e-5"),
               ("99999999", "99999999", "99999999", "99999999", "2.43"), ("1", "3", "1", "1", "-99.9999"),
               ("12", "15600", "1300", "0", "1"),
               ("99999999", "99999999", "1", "0", "3652.63"), ("1", "99", "10", "100", "-50")]
# The solve ("price" from a typed yield %, "yield" from a typed price), typed
# m, n, C, F, that yield or price, the reinvestment rate typed, and the row:
# the four amounts the row shows.
WIDE_TABLE = [("price", "1", "4", "697.68", "8.16", "-99.9717", "-99.99", 2),
              ("price", "1", "75", "1153.3", "400", "141.0333", "-99.99", 73),
              ("yield", "1", "108", "103.09", "-0.28", "14.1469", "-15.8854", 6),
              ("price", "13", "387", "0.43", "80886", "96.73198", "3652.63", 21),
              ("price", "12", "15600", "1300", "0", "1", "1", 15600),
              ("yield", "99999999", "4", "1904.45", "0", "7617.8", "0.535659", 2),
              ("yield", "2", "20", "5", "100", "77.70", "8.25", 1)]


def F(text):
    return Fraction(str(text))


def price(n, c, f, y):
    """The price at the periodic yield y, exactly (y a Fraction) or in Decimal."""
    if y == 0:
        return c * n + f
    v = 1 / (1 + y) ** n
    return (c / y) * (1 - v) + f * v


def duration(m, n, c, f, y, p):
    total = n * f / (1 + y) ** n + sum(t * c / (1 + y) ** t for t in range(1, n + 1))
    return total / p / m


def start_value(m, n, c, f, p):
    return (c + (f - p) / (m * n)) / (p / 2 + f / 2)


def yield_root(m, n, c, f, p):
    """The root of price(y) = p above -1 nearest the start value, or 0 within 1e-4."""
    if abs(p - n * c - f) < Fraction(1, 10000):
        return Decimal(0)
    with localcontext() as ctx:
        ctx.prec = PREC
        c, f, p = (Decimal(x.numerator) / Decimal(x.denominator) for x in (c, f, p))

        def g(y):
            return price(n, c, f, y) - p

        # 1 + y from e^-40 to e^12, in steps of 0.005 of its logarithm.
        grid = [Decimal(k).scaleb(-3).exp() - 1 for k in range(-40000, 12000, 5)]
        grid = [y for y in grid if y != 0]
        roots = []
        for lo, hi in zip(grid, grid[1:]):
            if (g(lo) > 0) != (g(hi) > 0):
                for _ in range(200):
                    mid = (lo + hi) / 2
                    if (g(mid) > 0) == (g(lo) > 0):
                        lo = mid
                    else:
                        hi = mid
                roots.append((lo + hi) / 2)
        if p + f == 0:  # no start value: the one root there is
            assert len(roots) == 1
            return roots[0]
        y0 = Decimal(float(start_value(m, n, Fraction(c), Fraction(f), Fraction(p))))
        return min(roots, key=lambda r: abs(r - y0))


def newton_iterate(m, n, c, f, p):
    """Newton's steps in doubles from the start value, stopping within 1e-6 of p."""
    m, n, c, f, p = float(m), int(n), float(c), float(f), float(p)
    y = (c + (f - p) / (m * n)) / (0.5 * p + 0.5 * f)

    def v(y):
        return (c / y) * (1 - 1 / (1 + y) ** n) + f / (1 + y) ** n

    value = v(y)
    while abs(value - p) > 1e-6 * p:
        d = n * (c / y - f) / (1 + y) ** (n + 1) - (c / y**2) * (1 - 1 / (1 + y) ** n)
        y += (p - value) / d
        value = v(y)
    return 100 * y * m


# Shown figures at any accepted entry: m and n up to 99,999,999, rates in the
# thousands of percent, amounts up to 99,999,999. Every value is worked out in
# Decimal arithmetic of WIDE digits from the typed decimals (a typed text is
# its own decimal value), with log1p and expm1 by their series where the
# argument is tiny, so that no digit is lost to cancellation.

WIDE = 80


def wide(extra=0):
    """A Decimal context of WIDE (+ extra) digits and an exponent range far
    beyond any value here."""
    c = Context(prec=WIDE + extra, rounding=ROUND_HALF_UP, Emax=10**7, Emin=-(10**7))
    return localcontext(c)


def dec(q):
    """A typed text, Fraction or number as a Decimal of the current context."""
    if isinstance(q, Decimal):
        return +q
    if isinstance(q, str):
        return +Decimal(q)
    q = Fraction(q)
    return Decimal(q.numerator) / Decimal(q.denominator)


def _tiny(z):
    return z == 0 or abs(z) < Decimal("1e-12")


def log1p(y):
    """ln(1 + y) for y > -1, by its series where y is tiny."""
    if not _tiny(y):
        return (1 + y).ln()
    total, power, k = Decimal(0), Decimal(1), 0
    while True:
        k += 1
        power *= -y
        term = -power / k
        if term == 0 or (total != 0 and abs(term) < abs(total).scaleb(-(getcontext().prec + 10))):
            return total
        total += term


def expm1(z):
    """e^z - 1, by its series where z is tiny."""
    if not _tiny(z):
        return z.exp() - 1
    total, term, k = Decimal(0), Decimal(1), 0
    while True:
        k += 1
        term = term * z / k
        if term == 0 or (total != 0 and abs(term) < abs(total).scaleb(-(getcontext().prec + 10))):
            return total
        total += term


def cancelled(terms):
    """The sum of the Decimal terms that terms(extra) gives at WIDE + extra
    digits, worked out again with more digits for as long as the sum cancels
    more of them than the digits spare: at least WIDE - 40 digits survive."""
    extra = 0
    while True:
        with wide(extra):
            parts = terms(extra)
            total = sum(parts, Decimal(0))
            largest = max(abs(t) for t in parts)
        if largest == 0:
            return total
        lost = (largest.adjusted() - total.adjusted()) if total != 0 else WIDE + extra
        if lost < WIDE + extra - 40 or extra > 3000:
            return total
        extra += lost + 40


def exact_price(n, c, f, y):
    """C / y (1 - (1 + y)^-n) + F (1 + y)^-n for Decimal c, f, y (y > -1)."""
    if y == 0:
        return cancelled(lambda extra: [n * c, f])

    def terms(extra):
        x = log1p(y)
        return [c * (-expm1(-n * x)) / y, f * (-n * x).exp()]

    return cancelled(terms)


def exact_duration(m, n, c, f, y, p):
    """(n F / (1 + y)^n + sum of t C / (1 + y)^t) / P / m, the sum term by term
    for up to 3,000 coupons and in closed form beyond, with the digits the
    closed form cancels near y = 0 added to the context."""
    if y == 0:
        return cancelled(lambda extra: [n * f, c * n * (n + 1) / 2]) / p / m
    if n <= 3000:
        def terms(extra):
            v = 1 / (1 + y)
            power, weighted = Decimal(1), Decimal(0)
            for t in range(1, n + 1):
                power *= v
                weighted += t * power
            return [n * f * power, c * weighted]
    else:
        with wide():
            nx = abs(n * log1p(y))
        near = 2 * max(0, -nx.adjusted()) + 10 if nx < 1 else 0

        def terms(extra):
            with wide(extra + near):
                x = log1p(y)
                v = (-x).exp()
                vn = (-n * x).exp()
                weighted = v * (1 - (n + 1) * vn + n * vn * v) / expm1(-x) ** 2
                return [n * f * vn, c * weighted]
    return cancelled(terms) / p / m


def horizon_row(m, n, c, f, p, j, t):
    """Row t of the reinvestment table at the periodic rate j: the coupons
    1..t grown to date t, the bond's price right after coupon t, their total
    and the realized annual rate on the price p (None where total / p is not
    positive)."""
    if j == 0:
        fv = t * c
        bond = cancelled(lambda extra: [f, (n - t) * c])
        total = cancelled(lambda extra: [f, (n - t) * c, t * c])
    else:
        fv = c * expm1(t * log1p(j)) / j
        bond = f if t == n else exact_price(n - t, c, f, j)

        def terms(extra):
            x = log1p(j)
            return [c * expm1(t * x) / j, c * (-expm1(-(n - t) * x)) / j, f * (-(n - t) * x).exp()]

        total = cancelled(terms)
    realized = None
    if total / p > 0:
        realized = 100 * m * expm1((total / p).ln() / t)
    return fv, bond, total, realized


def cents(q):
    """The amount q in cents by the program's rule: 15 significant digits,
    then half away from zero."""
    return round_half_away(Fraction(Context(prec=15, rounding=ROUND_HALF_UP).plus(dec(q))) * 100)


def shown(q, places=2, significant_digits=15):
    """The program's text of the exact value q: 15 significant digits, then
    `places` decimals half away from zero, grouped; beyond 10^12 in
    magnitude nine digits and an exponent."""
    if q is None:
        return "-"
    q = dec(q)
    if q == 0:
        return decimal_text(0, places, grouped=True) if places else ""
    d = Context(prec=significant_digits, rounding=ROUND_HALF_UP).plus(q)
    if abs(q) > 10**12:
        s = Context(prec=9, rounding=ROUND_HALF_UP).plus(d)
        mantissa = "".join(map(str, s.as_tuple().digits)).ljust(9, "0")[:9]
        e = s.adjusted()
        return "%s%s.%se%s%02d" % ("-" if q < 0 else "", mantissa[0], mantissa[1:], "+" if e >= 0 else "-", abs(e))
    text = decimal_text(Fraction(d), places, grouped=True)
    # Without decimals a zero integer part is written as nothing at all.
    return "" if places == 0 and text.lstrip("-") == "0" else text


class Allowed(set):
    """The texts allowed for a figure; `own` is the exact value's own text."""

    def __init__(self, texts, own):
        super().__init__(texts)
        self.own = own

    def mapped(self, f):
        """The texts as f writes them."""
        return Allowed({f(t) for t in self}, f(self.own))


def accepted(q, places=2):
    """The texts allowed for the exact value q: its own, and where q lies
    within 1e-15 (relative) of a rounding boundary (of the 15 significant
    digits, or of the decimals shown), the neighbour's too."""
    if q is None:
        return Allowed({"-"}, "-")
    q = dec(q)
    near = Decimal("1e-15") * abs(q)
    texts = set()
    for v in (q - near, q, q + near):
        texts.add(shown(v, places))
        texts.add(shown(v, places, significant_digits=60))
    return Allowed(texts, shown(q, places))


def dollars(text):
    """A shown amount as the results screen writes it: "-$" before a negative one."""
    return "-$" + text[1:] if text.startswith("-") else "$" + text


def years(text):
    return text + " years"


def percent(text):
    return text + "%"


def price_solved(m, n, c, f, percent):
    """The shown price and duration of a price solve, from the typed texts:
    (price in cents as a Fraction, set of price texts, set of duration texts)."""
    with wide():
        c, f = dec(c), dec(f)
        y = dec(percent) / (100 * m)
        value = exact_price(n, c, f, y)
        p = Fraction(cents(value), 100)
        d = exact_duration(m, n, c, f, y, dec(p))
        return p, accepted(value).mapped(dollars), accepted(d).mapped(years)


def table_rows(m, n, c, f, p, rate, rows):
    """The shown cells of the given rows of the reinvestment table at the
    typed rate (rounded to hundredths of a percent) for the bond bought at p."""
    with wide():
        rr = Fraction(cents(dec(rate)), 100)
        j = dec(rr) / (100 * m)
        out = []
        for t in rows:
            fv, bond, total, realized = horizon_row(m, n, dec(c), dec(f), dec(p), j, t)
            out.append((t, accepted(fv), accepted(bond), accepted(total), accepted(realized)))
        return out


def main():
    print("// bond_math_test.cpp: prices at periodic yields")
    for (m, n, c, f), y in RAW_PRICES:
        print("{{%d, %d, %s, %s}, %s, %s}," % (m, n, c, f, y, literal(price(n, F(c), F(f), F(y)), 17)))
    b = (2, 20, F(50), F(1000))
    print("// start value at 986.75: %s" % literal(start_value(*b, F("986.75")), 17))
    print("// duration at 0.07125, price 777.05: %s" % literal(duration(*b, F("0.07125"), F("777.05")), 15))
    print("// duration at 0, price 2000: %s" % literal(duration(*b, 0, F(2000)), 15))
    y = yield_root(2, 20, F(0), F(1000), F(500))
    print("// zero-coupon at 500: y %s, duration %s" % (literal(y, 12), literal(duration(2, 20, 0, 1000, Fraction(y), 500), 12)))
    print("// yield at 986.75: %s%%" % literal(200 * yield_root(*b, F("986.75")), 16))

    print("// bond_math_test.cpp: undiscounted payments less the price")
    for what, n, c, f, p in EXCESSES:
        excess = n * F(c) + F(f) - F(p)
        print('{"%s", {1, %d, %s, %s}, %s, %s},' % (what, n, c, f, p, long_double(excess)))

    print("// bond_results_test.cpp: price solved")
    for m, n, c_text, f_text, percent in PRICES:
        c, f = F(c_text), F(f_text)
        y = F(percent) / 100 / m
        cents = round_half_away(Fraction(significant(price(n, c, f, y), 15)) * 100)
        p = Fraction(cents, 100)
        d = duration(m, n, c, f, y, p)
        in_cents = ("%.2f" % p) if p < 10**15 else "%.16e" % p
        print("{{%d, %d, %s, %s, %s, 0}, %s, %s}," % (m, n, c_text, f_text, percent, in_cents, literal(d, 17)))
    print("// bond_results_test.cpp: yield solved")
    for what, m, n, c_text, f_text, p in YIELDS:
        c, f, pp = F(c_text), F(f_text), F(p)
        y = yield_root(m, n, c, f, pp)
        d = duration(m, n, c, f, Fraction(y), pp)
        print('{"%s", {%d, %d, %s, %s, 0, %s}, %s, %s},' % (what, m, n, c_text, f_text, p,
                                                          literal(100 * m * y, 15), literal(d, 12)))
    print("// Newton's iterates, and the exact roots")
    for m, n, c, f, p in NEWTON:
        exact = 100 * m * yield_root(m, n, F(c), F(f), F(p))
        print("{{%d, %d, %s, %s, 0, %s}, %s},  // root %s" % (m, n, c, f, p, repr(newton_iterate(m, n, c, f, p)),
                                                            literal(exact, 10)))

    print("// exact_figures_test.cpp: prices and durations shown")
    for typed in WIDE_PRICES:
        _, prices, durations = price_solved(int(typed[0]), int(typed[1]), *typed[2:])
        print("{%s, %s, %s}," % (", ".join('"%s"' % t for t in typed), texts(prices), texts(durations)))
    print("// exact_figures_test.cpp: rows of the reinvestment table shown")
    for kind, m, n, c, f, last, rate, t in WIDE_TABLE:
        if kind == "price":
            p, prices, _ = price_solved(int(m), int(n), c, f, last)
            assert len(prices) == 1, (m, n, c, f, last)
        else:
            p = Fraction(last)
        (_, fv, bond, total, realized), = table_rows(int(m), int(n), c, f, p, rate, [t])
        print("{%s, %s, %d, %s}," % ("kPriceSolved" if kind == "price" else "kYieldSolved",
                                     ", ".join('"%s"' % x for x in (m, n, c, f, last, rate)), t,
                                     ", ".join(texts(x) for x in (fv, bond, total, realized))))


def long_double(q):
    """q to 21 significant digits as a long double literal."""
    if q == 0:
        return "0L"
    d = significant(q, 21).normalize()
    return ("%sL" % format(d, "e")).replace("e+", "e").replace("e0L", "L")


def texts(allowed):
    """A set of accepted texts as a C++ initializer, in order."""
    return "{%s}" % ", ".join('"%s"' % t for t in sorted(allowed))


if __name__ == "__main__":
    main()
