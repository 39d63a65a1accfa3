"""Exact arithmetic shared by the reference scripts in this directory.

Money follows the program's rule, worked out here from its definition: an
amount is taken to 15 significant digits of its exact binary value (halves
away from zero), and that decimal is rounded half away from zero to the cent.
A rate typed as text counts by its decimal value: the shortest decimal that
reads back as the double, which is what repr() gives.
"""

from decimal import ROUND_HALF_UP, Context, Decimal
from fractions import Fraction


def round_half_away(q):
    """The whole number nearest to q (a Fraction or int), halves away from zero."""
    q = Fraction(q)
    n = (abs(q.numerator) * 2 + q.denominator) // (2 * q.denominator)
    return n if q >= 0 else -n


def decimal_value(x):
    """The double x by its shortest decimal text, as an exact Fraction."""
    return Fraction(Decimal(repr(float(x))))


def significant(q, count):
    """q rounded half away from zero to `count` significant digits, as a Decimal
    (Decimal's ROUND_HALF_UP rounds halves away from zero), written as a
    quotient of q's numerator by its denominator would be: a value that the
    digits hold exactly keeps no trailing zeros after the point. Worked in
    whole numbers (q's leading decimal place from the sizes of its numerator
    and denominator, then q scaled to `count` digits and rounded once), so
    that a fraction of thousands of digits is never written out in decimal."""
    q = Fraction(q)
    rounded = Context(prec=count, rounding=ROUND_HALF_UP)
    if q.denominator == 1:
        return rounded.plus(Decimal(q.numerator))
    a = abs(q)
    # 10^lead <= a < 10^(lead + 1); the estimate from the bit lengths is off
    # by at most one either way.
    lead = (a.numerator.bit_length() - a.denominator.bit_length()) * 30103 // 100000
    while a >= Fraction(10) ** (lead + 1):
        lead += 1
    while a < Fraction(10) ** lead:
        lead -= 1
    shift = count - 1 - lead
    scaled = a * Fraction(10) ** shift
    n = round_half_away(scaled)
    if scaled == n:
        # Exact: no trailing zeros after the point.
        while shift > 0 and n % 10 == 0:
            n //= 10
            shift -= 1
    exact = Decimal(n if q > 0 else -n).scaleb(-shift, Context(prec=count + 1))
    return rounded.plus(exact)


# Whether the rules of the texts shown take a value to 15 significant digits
# first; only `direct` turns it off, for the boundary neighbours of a value
# (moved by 1e-15 of itself, which for leading digits below 5 is less than
# half the 15th digit: the 15-digit step would take 0.25625 less 2.6e-16
# back to 0.25625 and lose the lower neighbour 0.2562).
FIRST_15 = True


def direct(fmt, q):
    """fmt(q) with q rounded straight to the form shown, without the
    15-digit step."""
    global FIRST_15
    FIRST_15 = False
    try:
        return fmt(q)
    finally:
        FIRST_15 = True


# A value within this (relative) of a rounding boundary may be shown as
# either neighbour.
BOUNDARY = Fraction(1, 10**15)


def neighbour_texts(fmt, q):
    """fmt of q moved by 1e-15 of itself either way, by the rule and also
    rounded directly (see `direct`): with q's own text, every text the
    boundary rule accepts, in that order."""
    q = Fraction(q)
    moved = (q * (1 - BOUNDARY), q * (1 + BOUNDARY))
    return [fmt(m) for m in moved] + [direct(fmt, m) for m in moved]


def fifteen(q):
    """q to 15 significant digits as a Fraction, or q itself under `direct`."""
    return Fraction(significant(q, 15)) if FIRST_15 else Fraction(q)


def fifteen_digits(x):
    """The exact binary value of the double x taken to 15 significant digits."""
    return Fraction(Context(prec=15, rounding=ROUND_HALF_UP).plus(Decimal(float(x))))


def to_cents(x):
    """The double x as whole cents: 15 significant digits, then the cent."""
    return round_half_away(fifteen_digits(x) * 100)


def decimal_text(q, places, grouped=False):
    """q rounded half away from zero to `places` decimals, as text."""
    n = round_half_away(Fraction(q) * 10**places)
    sign = "-" if n < 0 else ""
    whole, part = divmod(abs(n), 10**places)
    whole_text = "{:,}".format(whole) if grouped else str(whole)
    return sign + whole_text + ("." + str(part).zfill(places) if places else "")


def cents_text(c):
    """Whole cents as the two-decimal text with thousands separators."""
    return decimal_text(Fraction(c, 100), 2, grouped=True)


def literal(q, count=19):
    """q to `count` significant digits as a C++ literal, trailing zeros dropped."""
    d = significant(q, count).normalize()
    text = format(d, "f")
    if "." not in text:
        text += ".0"
    return text


def number(q, places=2):
    """A value as the results show it: grouped, or nine digits and an
    exponent beyond 10^12 in magnitude."""
    q = Fraction(q)
    if abs(q) > 10**12:
        d = significant(q, 9)
        digits, exponent = d.as_tuple().digits, d.adjusted()
        text = "%d.%se%s%02d" % (digits[0], "".join(map(str, digits[1:])).ljust(8, "0"),
                                 "+" if exponent >= 0 else "-", abs(exponent))
        return ("-" if q < 0 else "") + text
    return decimal_text(q, places, grouped=True)


def bisected_roots(f, grid, halvings=200):
    """Every root of f on the increasing points of `grid`: a point where f is
    exactly 0, and each pair of neighbours between which f changes sign,
    halved `halvings` times (the midpoint of the last pair)."""
    found = []
    for lo, hi in zip(grid, grid[1:]):
        flo, fhi = f(lo), f(hi)
        if flo == 0:
            found.append(lo)
        if (flo < 0) != (fhi < 0) and fhi != 0:
            for _ in range(halvings):
                mid = (lo + hi) / 2
                fmid = f(mid)
                if (fmid < 0) == (flo < 0):
                    lo, flo = mid, fmid
                else:
                    hi = mid
            found.append((lo + hi) / 2)
    return found
