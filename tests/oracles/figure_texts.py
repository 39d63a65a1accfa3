"""The texts the program shows for an exact value, by its rule: the value is
taken to 15 significant digits and then rounded half away from zero, to a
fixed number of decimals with thousands separators, or, above 10^12 in
magnitude, to the 9 digits of the exponent form d.dddddddde+XX.

An exact value within 1e-15 (relative) of a rounding boundary may be shown
as either neighbour: `accepted` gives every text the rule allows.
Standard library only; values are Fractions (or anything Fraction takes).
"""

from fractions import Fraction

import exact
from exact import BOUNDARY, direct, neighbour_texts, round_half_away

SCIENTIFIC_ABOVE = 10**12


def exponent10(q):
    """floor(log10 |q|) for q != 0."""
    q = abs(Fraction(q))
    e = int((q.numerator.bit_length() - q.denominator.bit_length()) * 0.30102999566398120)
    while Fraction(10) ** e > q:
        e -= 1
    while Fraction(10) ** (e + 1) <= q:
        e += 1
    return e


def significant(q, digits):
    """q rounded half away from zero to `digits` significant digits."""
    q = Fraction(q)
    if q == 0:
        return q
    scale = Fraction(10) ** (digits - 1 - exponent10(q))
    return Fraction(round_half_away(q * scale)) / scale


def number_text(q, places=2):
    """formatNumber(value, places) of a value whose exact value is q."""
    q = Fraction(q)
    if abs(q) * 10 ** (places + 1) < 1:
        # Below a tenth of the last decimal: 0 whatever its 15 digits.
        return "0" + ("." + "0" * places if places else "")
    s = significant(q, 15) if exact.FIRST_15 else q
    if abs(q) > SCIENTIFIC_ABOVE:
        m = significant(s, 9)
        e = exponent10(m)
        digits = str(abs(round_half_away(m / Fraction(10) ** (e - 8))))
        return "%s%s.%se%s%02d" % ("-" if m < 0 else "", digits[0], digits[1:], "-" if e < 0 else "+", abs(e))
    n = round_half_away(s * 10**places)
    whole, part = divmod(abs(n), 10**places)
    text = "{:,}".format(whole) + ("." + str(part).zfill(places) if places else "")
    return ("-" if n < 0 else "") + text


def dollar_text(q):
    """dollarText: the amount with its dollar sign after any minus sign."""
    t = number_text(q, 2)
    return "-$" + t[1:] if t.startswith("-") else "$" + t


def accepted(q, fmt=number_text):
    """The texts the rule accepts for the exact value q, in order: the text
    of q itself first, then any other the boundary rule allows.

    The neighbours are q moved by 1e-15 of itself, formatted by the rule and
    also rounded directly (see exact.direct)."""
    q = Fraction(q)
    texts = [fmt(q)]
    for t in neighbour_texts(fmt, q):
        if t not in texts:
            texts.append(t)
    return texts


def c_texts(q, fmt=number_text):
    """The accepted texts as a C++ initializer: {"text"} or {"text", "other"}."""
    return "{%s}" % ", ".join('"%s"' % t for t in accepted(q, fmt))
