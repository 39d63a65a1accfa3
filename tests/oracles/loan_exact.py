"""Exact arithmetic of the loans family, shared by loan_payments.py,
loan_shop.py and audit_loans.py.

Entries count by the decimal typed (Decimal(text)); powers (1 + i)^n are
exp(n ln(1 + i)) in Decimal arithmetic with enough digits for the count and
the rate at hand (work() sets them); sums in closed form. The rules for the
texts shown: a figure is taken to 15 significant digits (halves away from
zero), then to its decimals, or to nine digits and an exponent beyond 10^12;
an amount of money is first taken to the cent that way and then shown.
"""

from decimal import MAX_EMAX, MIN_EMIN, ROUND_FLOOR, ROUND_HALF_UP, Context, Decimal, getcontext
from fractions import Fraction

import exact
from exact import decimal_text, neighbour_texts

# Powers far beyond the range of doubles stay numbers.
getcontext().Emax = MAX_EMAX
getcontext().Emin = MIN_EMIN

# --- the texts shown ---------------------------------------------------------


def sig(q, count):
    """q (Fraction, Decimal or int) rounded half away from zero to `count`
    significant digits, as a Decimal."""
    if isinstance(q, Decimal):
        return Context(prec=count, rounding=ROUND_HALF_UP, Emax=MAX_EMAX, Emin=MIN_EMIN).plus(q)
    q = Fraction(q)
    if q == 0:
        return Decimal(0)
    exact = Context(prec=3000).divide(Decimal(q.numerator), Decimal(q.denominator))
    return Context(prec=count, rounding=ROUND_HALF_UP).plus(exact)


def sig15(q):
    """q to 15 significant digits, as a Decimal; as it is (to 3000 digits)
    under exact.direct."""
    return sig(q, 15 if exact.FIRST_15 else 3000)


def scientific(q):
    """The nine-digit exponent form of q, as formatNumber writes it."""
    d = sig(q, 9)
    digits, exponent = d.as_tuple().digits, d.adjusted()
    text = "%d.%se%s%02d" % (digits[0], "".join(map(str, digits[1:])).ljust(8, "0"),
                             "+" if exponent >= 0 else "-", abs(exponent))
    return ("-" if d < 0 else "") + text


def shown_number(q, places=2):
    """formatNumber(q, places) for a figure whose exact value is q: 15
    significant digits, then `places` decimals (a zero without its sign) or,
    beyond 10^12, nine digits and an exponent."""
    q15 = Fraction(sig15(q))
    if abs(q15) > 10**12:
        return scientific(q15)
    text = decimal_text(q15, places, grouped=True)
    return text[1:] if text.startswith("-") and set(text[1:]) <= set("0.,") else text


def cents(q):
    """An amount taken to the cent: 15 significant digits, then the cent,
    halves away from zero; a Fraction."""
    d = sig15(q)
    if d.adjusted() < -3:
        return Fraction(0)
    return Fraction(d.quantize(Decimal("0.01"), rounding=ROUND_HALF_UP)) if d.adjusted() < 15 else frac(d)


def shown_money(q):
    """The text of an amount of money whose exact value is q."""
    return shown_number(cents(q))


EDGE = exact.BOUNDARY


def either_side(q, fn):
    """fn of q moved by 1e-15 of itself either way, by the rule and rounded
    directly (see exact.neighbour_texts)."""
    return set(neighbour_texts(fn, q))


def accepted(q, shown=shown_number):
    """The texts accepted for a figure of exact value q: its own, and where q
    lies within 1e-15 (relative) of a rounding boundary, the neighbour."""
    return {shown(Fraction(q))} | either_side(q, shown)


def near_boundary(q, shown=shown_number):
    """Whether q's neighbours 1e-15 away show otherwise by the rule itself,
    15 digits first, where a table's figure must not lie: a typed 1000.005
    lies clear, shown 1,000.01 (rounded directly, its neighbours would
    differ)."""
    q = Fraction(q)
    return len({shown(q), shown(q * (1 - EDGE)), shown(q * (1 + EDGE))}) > 1


# --- exact loan arithmetic ---------------------------------------------------


DOUBLE_MAX = Fraction(2**1024 - 2**971)


def frac(d):
    """A Decimal as a Fraction: 0 below 10^-400 in magnitude (far below any
    figure shown), and beyond the range of doubles, None (the program's
    doubles overflow there)."""
    if d.is_nan():
        return None
    if d.is_finite() and (d == 0 or d.adjusted() < -400):
        return Fraction(0)
    if d.is_infinite() or d.adjusted() > 400:
        return None
    q = Fraction(d)
    return None if abs(q) > DOUBLE_MAX else q


def dec(q):
    """A Fraction, int or text as a Decimal at the current precision."""
    if isinstance(q, (str, Decimal)):
        return +Decimal(q)
    q = Fraction(q)
    return Decimal(q.numerator) / Decimal(q.denominator)


def work(count=1, rate=Fraction(1), digits=60):
    """A precision that keeps `digits` digits of sums over `count` periods at
    the periodic rate `rate`, where they cancel as count x rate nears 0."""
    rate = abs(Fraction(rate))
    span = Fraction(count) * rate
    lost = 0
    if 0 < span < 1:
        lost = 2 * (len(str(span.denominator)) - len(str(span.numerator)) + 1)
    if 0 < rate < 1:
        lost = max(lost, len(str(rate.denominator)) - len(str(rate.numerator)) + 1)
    return digits + lost + len(str(int(abs(Fraction(count))) + 1))


def _series(first, ratio):
    """first + first ratio(2) + ...: the terms t(k) = t(k - 1) * ratio(k) added
    until they no longer count at the current precision."""
    total, term, k = first, first, 1
    limit = abs(first) * Decimal(10) ** (-getcontext().prec - 3)
    while abs(term) > limit:
        k += 1
        term = term * ratio(k)
        total += term
    return total


def log1p(x):
    """ln(1 + x) for x > -1 at the current precision, without losing the
    digits of a small x."""
    x = dec(x)
    if x == 0:
        return x
    if abs(x) < Decimal("1e-6"):
        # the sum of (-1)^(k+1) x^k / k, as powers and their divisors
        return _series(x, lambda k: -x * (k - 1) / k)
    return (1 + x).ln()


def expm1(x):
    """e^x - 1 at the current precision, without losing a small x."""
    x = dec(x)
    if x == 0:
        return x
    if abs(x) < Decimal("1e-3"):
        return _series(x, lambda k: x / k)
    return x.exp() - 1


def annuity(n, i):
    """(1 - (1 + i)^-n) / i, n at i = 0: what n payments of 1 are worth."""
    if i == 0:
        return dec(n)
    return -expm1(-dec(n) * log1p(i)) / dec(i)


def weighted(n, i):
    """The sum over t = 1..n of t (1 + i)^-t."""
    n = dec(n)
    if i == 0:
        return n * (n + 1) / 2
    i = dec(i)
    v = 1 / (1 + i)
    vn = (-n * log1p(i)).exp()
    # sum t v^t = (1 + i) / i * (a - n v^(n+1)) with a = (1 - v^n) / i
    return (annuity(n, i) - n * vn * v) * (1 + i) / i


def duration_periods(n, i, payment, amount):
    """The duration in periods of `amount` repaid by n payments of `payment`,
    the last one carrying the balance left: every payment's present value
    weighed by its time, over the amount: n + (payment / amount) times the
    sum of (t - n) (1 + i)^-t, taken as (payment * weighted(n - 1, i) + n *
    (amount - payment * annuity(n - 1, i))) / amount, terms of one sign
    (where the last payment is not negative), so that no precision is lost
    where the amount is far below the payments."""
    before = n - 1
    last = dec(amount) - dec(payment) * annuity(before, i)  # the last payment's present value
    return (dec(payment) * weighted(before, i) + dec(n) * last) / dec(amount)


def level_payment(amount, i, n):
    return dec(amount) / dec(n) if i == 0 else dec(amount) / annuity(n, i)


def floor_int(d):
    return int(d.to_integral_value(rounding=ROUND_FLOOR))
