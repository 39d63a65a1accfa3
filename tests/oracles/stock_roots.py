"""The exact roots of the two stock searches at entries whose root lies where
no double rate has a value within the search's tolerance.

Price/Earnings: the annual rate r at which the flows (see stock_pe.py) are
worth the index of 100, taken over s = ln(1 + r) so that a root with 1 + r
far below the least double above 0 keeps its digits: the value less 100 is
bisected in s at 60 digits, 400 halvings, between a point where it is
positive and one where it is negative. Printed: ln(1 + r*) and the texts of
the percentage 100 r*; and, for the exact decisions behind a root next to
-100%, the sign of the value as r falls to -1 (that of the net flow at the
latest time that has one, by exact fractions).

Multi-Stage: the per-period rate r* = f + d* above the final rate f at which
the dividends are worth the price, d* bisected geometrically at 400 digits
(multistage.Stages.spread_at), the annual percentage 100 n r* shown and the
duration at r* (the time-weighted sum over the price).

Also the sign of rho^n - target for the power comparison, by exact fractions
for small n and by 60-digit logarithms for large n.
"""
# checked in: tests/calc/equity/stock_roots_test.cpp tests/calc/equity/power_sign_test.cpp

from decimal import Context, Decimal, localcontext, MAX_EMAX, MIN_EMIN
from fractions import Fraction

from exact import literal
from figure_texts import c_texts, number_text
import multistage

# Boxes: horizon, yield %, dividend growth %, benchmark growth %, current
# ratio, end ratio, as typed.
PE = [
    ("0.01", "3", "5", "5", "20", "14.03"),   # 1 + r about 4.2e-16: refused before
    ("0.01", "3", "5", "5", "20", "14.2"),    # about 1.5e-15: answered before
    ("0.0001", "3", "5", "5", "20", "14.03"),  # 1 + r below every double above 0
    ("0.5", "3", "5", "5", "20", "0.00001"),
]

# Value below every number as r falls to -1 and a peak above 100: two roots,
# of which the one nearer 10% (the search's start) is shown.
PE_TWO = [
    ("41", "8053", "-99.99", "-279", "865.58", "32116.79"),  # the end price negative
    ("38", "99999999", "-214", "7.14", ".1", "0"),          # dividends changing sign
    ("27", "357387", "-99.9", "-332", "15", "511.26"),      # the peak above r = 1, where the value is below 100
]

# Sign of the value as r falls to -1: boxes and the sign.
PE_SIGNS = [
    ("2.5", "3", "-100", "-300", "20", "20"),   # fractional: every flow 0 or more
    ("1", "3", "5", "-200", "20", "0.59"),      # end -2.95 against 3
    ("1", "3", "5", "-200", "20", "0.61"),      # end -3.05 against 3
    ("3", "3", "100", "-300", "20", "20"),      # end -100*8 against 3*4
    ("3", "200", "100", "-300", "20", "20"),    # end -800 against 800: the year before
    ("2", "200", "-300", "-300", "20", "20"),   # 400 against -400 with W = 2: d at year 1
    ("1", "3", "-100", "-300", "20", "0"),      # the first year's dividend alone
    ("1", "3", "-100", "-300", "20", "20"),     # 3 against -200 at year 1: a growth of -100% to the power 0
    ("1", "300", "-100", "-300", "20", "20"),   # 300 against -200
    ("3", "3", "-100", "-300", "20", "20"),     # only the end price at year 3
    ("99999999", "3", "0", "-200.0001", "20", "1"),   # 5 (1.000001)^W against 3: the end
    ("99999999", "3", "5", "-205", "20", "20"),        # W 1.05^W against 3 (1.05)^(W-1)
]

# (rho, n, target): the sign of rho^n - target.
POWERS = [
    ("2", 10, "1024"), ("2", 10, "1023"), ("3/2", 3, "27/8"), ("1", 99999999, "1"),
    # (1.000001)^99999999 = 26879800514286829959328970675752455386311589.74...
    ("1000001/1000000", 99999999, "26879800514286829959328970675752455386311589"),
    ("1000001/1000000", 99999999, "26879800514286829959328970675752455386311590"),
]

# Multi-Stage, the required return solved: name, stages, dividends a year,
# boxes (12 the price).
MULTI = [
    ("one stage 1e-15 above the growth rate", 1, 4, [(1, "0.0000001"), (3, "5"), (12, "99999999")]),
    ("one stage annual", 1, 1, [(1, "0.0000001"), (3, "7.3"), (12, "99999999")]),
    ("two stages, long first", 2, 12, [(1, "0.0000001"), (2, "600"), (3, "3"), (5, "6.5"), (12, "99999999")]),
    # 241,062 years at 1% discounted at more than 277% a year: the perpetuity
    # after them reaches the price only within e^-1,300,000 of the final
    # rate, below the next double above it.
    # f = 714393.15 a period: the root 1.2e-156 above it, below the double
    # nearest it.
    ("a root next to a large final rate", 2, 1,
     [(1, "271.52"), (2, "28"), (3, "21.00"), (5, "71439315"), (12, "339.78")]),
    ("a root below the next double", 3, 1,
     [(1, "5"), (2, "241062"), (3, "1"), (4, "130.642"), (5, "8"), (7, "27714.5"), (12, "99.9999")]),
]

PRICE = Decimal(100)


def pe_value(boxes, s):
    """V - 100 at 1 + r = e^s."""
    H, y, g, b, c, e = map(Decimal, boxes)
    growth, bench = 1 + g / 100, 1 + b / 100
    whole = int(H)
    v = s.exp()
    end = PRICE / c * (bench ** int(H) if H == whole else (H * bench.ln()).exp()) * e if e else Decimal(0)
    total = Decimal(0)
    if whole >= 1:
        q = growth / v
        total += y / v * (Decimal(whole) if q == 1 else (1 - q ** whole) / (1 - q))
    if H > whole and growth > 0:
        total += (H - whole) * y * ((H - 1) * growth.ln()).exp() / (H * s).exp()
    return total + end / (H * s).exp() - PRICE


def pe_root(boxes):
    lo, hi = -Decimal(10) ** 6, Decimal(10)
    assert pe_value(boxes, lo) > 0 > pe_value(boxes, hi)
    for _ in range(400):
        mid = (lo + hi) / 2
        if pe_value(boxes, mid) > 0:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def pe_roots(boxes):
    """Every root over s = ln(1 + r) from -50 to 700, by the changes of sign
    on a grid of steps of 1/16, each bisected 300 times; with the half-width
    of the rates within the tolerance, 1e-4 over the slope."""
    grid = [Decimal(k) / 16 for k in range(-800, 11201)]
    values = [pe_value(boxes, x) for x in grid]
    out = []
    for (x0, a), (x1, b) in zip(zip(grid, values), zip(grid[1:], values[1:])):
        if (a > 0) == (b > 0):
            continue
        lo, hi = x0, x1
        for _ in range(300):
            mid = (lo + hi) / 2
            if (pe_value(boxes, mid) > 0) == (a > 0):
                lo = mid
            else:
                hi = mid
        root = lo.exp() - 1
        h = root.copy_abs() * Decimal("1e-30") + Decimal("1e-40")
        slope = (pe_value(boxes, (1 + root + h).ln()) - pe_value(boxes, (1 + root - h).ln())) / (2 * h)
        out.append((root, Decimal("1e-4") / abs(slope)))
    return out


def flow_sign(boxes):
    """The sign of the net flow at the latest time that has one."""
    H, y, g, b, c, e = (Fraction(Decimal(x)) for x in boxes)
    if H.denominator != 1:
        return 1
    W = int(H)
    gamma, beta = 1 + g / 100, 1 + b / 100
    # Each year's net flow, from the last, by exact fractions where the
    # powers stay small, else by the sign of their logarithms' difference.
    if W <= 64:
        for t in range(W, 0, -1):
            net = y * gamma ** (t - 1) + (100 / c * beta ** W * e if t == W else 0)
            if net:
                return 1 if net > 0 else -1
        return 0
    with localcontext() as ctx:
        ctx.prec = 60
        end = (Decimal(100) / Decimal(c.numerator) * Decimal(c.denominator) * Decimal(e.numerator) /
               Decimal(e.denominator)).ln() + W * Decimal(abs(beta.numerator) / Decimal(beta.denominator)).ln()
        div = Decimal(y.numerator / Decimal(y.denominator)).ln() + \
            (W - 1) * (Decimal(abs(gamma.numerator)) / Decimal(gamma.denominator)).ln()
        end_sign = (-1 if beta < 0 and W % 2 else 1)
        div_sign = (-1 if gamma < 0 and (W - 1) % 2 else 1)
        return end_sign if end > div else div_sign


def power_sign(rho, n, target):
    rho, target = Fraction(Decimal(rho)) if "/" not in rho else Fraction(rho), Fraction(Decimal(target)) \
        if "/" not in target else Fraction(target)
    if n <= 64 or rho == 1:
        d = rho ** n - target
        return (d > 0) - (d < 0)
    with localcontext() as ctx:
        ctx.prec = 60
        x = n * (Decimal(rho.numerator) / Decimal(rho.denominator)).ln() - \
            (Decimal(target.numerator) / Decimal(target.denominator)).ln()
        return (x > 0) - (x < 0)


def main():
    with localcontext(Context(prec=60, Emax=MAX_EMAX, Emin=MIN_EMIN)):
        print("// P/E: {boxes}, ln(1 + r) at the root, the texts of the return in percent")
        for boxes in PE:
            s = pe_root(boxes)
            one = s.exp()
            pct = 100 * (one - 1)
            print("{{%s}, %s, %s},  // 1 + r = %s" % (", ".join(boxes), literal(s, 20), c_texts(Fraction(pct)),
                                                     "{:.6e}".format(one)))
        print("// two roots: {boxes}, the root nearer 10%, the half-width of the rates within the tolerance, "
              "the texts of the return in percent")
        for boxes in PE_TWO:
            roots = pe_roots(boxes)
            root, half = min(roots, key=lambda x: abs(x[0] - Decimal("0.1")))
            others = ", ".join(literal(100 * x, 8) for x, _ in roots if x != root)
            print("{{%s}, %s, %s, %s},  // other roots (%%): %s" % (", ".join(boxes), literal(root, 20),
                                                                  literal(half, 6), c_texts(Fraction(100 * root)),
                                                                  others))
        print("// sign of the value as r falls to -1: {boxes}, sign")
        for boxes in PE_SIGNS:
            print("{{%s}, %d}," % (", ".join(boxes), flow_sign(boxes)))
        print("// powers: {rho, n, target}, sign of rho^n - target")
        for rho, n, target in POWERS:
            print('{"%s", %d, "%s", %d},' % (rho, n, target, power_sign(rho, n, target)))
    with localcontext() as ctx:
        ctx.prec = 400
        ctx.Emax, ctx.Emin = 10**9, -10**9
        print("// Multi-Stage: {name, stages, a year, boxes}, the annual return in percent at the root, its texts, "
              "the texts of the duration at the root (years), none beyond the doubles")
        for name, stages, per_year, boxes in MULTI:
            st = multistage.Stages(stages, per_year, boxes)
            d = st.spread_at(Decimal(dict(boxes)[12]), lo=Decimal("1e-600000"), closeness=Decimal("1e-60"))
            annual = st.annual(d)
            duration = st.sums(d)[1] / Decimal(dict(boxes)[12]) / per_year
            print('{"%s", {%d, %d, {%s}}, %s, %s, %s},  // r - f = %s' % (
                name, stages, per_year, ", ".join("{%d, %s}" % b for b in boxes), literal(annual, 25),
                c_texts(Fraction(annual)),
                c_texts(Fraction(duration)) if duration < Decimal("1.7e308") else '{""}',
                "{:.6e}".format(d)) + ("; the duration beyond every double" if duration >= Decimal("1.7e308") else ""))


if __name__ == "__main__":
    main()
