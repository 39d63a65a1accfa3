"""An exact value as the results screens show it, by the program's rule: the
value taken to 15 significant digits (halves away from zero), then that
decimal rounded half away from zero to the places shown; above 10^12 in
magnitude nine significant digits and an exponent. 270,648,784,065.5347
shows as 270,648,784,065.54: its fifteen digits end in .535."""

from fractions import Fraction

from exact import decimal_text, fifteen, significant


def scientific(q, trimmed=False):
    """d.dddddddde+XX from the 15 significant digits of q; `trimmed` drops
    the mantissa's trailing zeros (and its point with them)."""
    d = significant(fifteen(q), 9)
    digits, exponent = d.as_tuple().digits, d.adjusted()
    mantissa = "".join(map(str, digits)).ljust(9, "0")
    decimals = mantissa[1:].rstrip("0") if trimmed else mantissa[1:]
    text = mantissa[0] + ("." + decimals if decimals else "")
    return ("-" if q < 0 else "") + text + "e%s%02d" % ("+" if exponent >= 0 else "-", abs(exponent))


def shown(q, places=2):
    """formatNumber: grouped with `places` decimals, a whole number of zero
    shown as nothing, exponent form above 10^12 in magnitude."""
    q = Fraction(q)
    if abs(q) > 10**12:
        return scientific(q)
    text = decimal_text(fifteen(q), places, grouped=True) if q != 0 else decimal_text(0, places)
    return "" if places == 0 and text == "0" else text


def dollars(q):
    return "$" + shown(q, 2)


def percent(q):
    return shown(q, 2) + "%"


def near_boundary(q, fmt):
    """Whether q lies within 1e-15 (relative) of a rounding boundary of the
    format `fmt`: the texts 1e-15 either side differ."""
    q = Fraction(q)
    eps = abs(q) / 10**15
    return len({fmt(q - eps), fmt(q), fmt(q + eps)}) > 1


def checked(q, fmt):
    """The text of q, for a table of the tests: q must not lie within 1e-15
    of a rounding boundary, where either neighbour would do."""
    assert not near_boundary(q, fmt), "%s lies at a rounding boundary" % q
    return fmt(q)
