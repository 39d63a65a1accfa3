"""Randomized audit of the planning calculators (codes 3 to 8), outside CI.

Draws random accepted entries for each calculator (the boxes' full ranges as
their fields take them, weighted to the extremes: long horizons, rates in the
thousands of percent and near -100%, nearly equal rates, amounts from cents
to the largest the fields hold), runs them on the program's audit tool
(see audit.py) and compares every figure the results screens show (the
Retirement Planner's table pages and the tick labels of its dollar axis too)
with its exact value, worked out here in 80-digit decimal arithmetic from the
typed texts, and rounded by the program's rule: 15 significant digits, then
half away from zero (nine digits with an exponent above 10^12). Where the
exact value lies within 1e-15 (relative) of a rounding boundary either
neighbour is accepted and the case is listed.

Counts decided in money follow the half-cent rule: a month counts as
reached, or a spending as paid, when the wealth misses by less than half a
cent. Solved rates are the calculators' own Newton iterates, taken here in
exact arithmetic from the exact start, and stopped by the same test; where
the Newton iteration leaves its domain, goes beyond the range of doubles or
does not stop within its step bound, the program's bracketed fallback
decides, and only the figures other than the rate are compared (counted as
"fallback").

    python3 tests/oracles/audit_planning.py [cases per calculator] [codes...] [--seed N]

The seed (34 by default) draws the same entries for the same count; another
seed draws others.

Exits with 1 on any mismatch.
"""

import argparse
import math
import random
import sys
from decimal import ROUND_FLOOR, ROUND_CEILING, Context, Decimal, localcontext
from fractions import Fraction
from multiprocessing import Pool

import audit
from box_rule import drawn_within, typed_texts
from exact import decimal_text, neighbour_texts, round_half_away, significant
from screen_text import dollars, percent, scientific, shown

PREC = 80
CTX = Context(prec=PREC, Emax=10**12, Emin=-10**12)
DBL_MAX = Decimal(repr(sys.float_info.max))
# Below what the program can hold apart from 0 on a screen of cents, and a
# little under the largest double (what lies between is no figure's concern).
TINY = Decimal("1e-330")
NEAR_MAX = Decimal("1.797e308")
HALF_CENT = Decimal("0.005")
ONE = Decimal(1)

# ---------------------------------------------------------------- formats


number_text = shown


def axis_text(v):
    """axisValue(v, 0) for a double v: nothing for a value that is not a
    number or infinite."""
    if not math.isfinite(v):
        return ""
    q = Fraction(v)
    whole = decimal_text(Fraction(significant(q, 15)), 0) if q != 0 else "0"
    if len(whole.lstrip("-")) > 12:
        return scientific(q, trimmed=True)
    text = decimal_text(Fraction(significant(q, 15)), 0, grouped=True) if q != 0 else "0"
    return "" if text in ("0", "-0") else text


def texts_near(q, fmt):
    """The texts of q and of its neighbours 1e-15 away: several where q lies
    that close to a rounding boundary; the neighbours by the rule and also
    rounded directly (see exact.direct)."""
    return [fmt(q)] + neighbour_texts(fmt, q)


class Tally:
    def __init__(self, name):
        self.name = name
        self.sessions = self.figures = self.refused = self.fallback = 0
        self.mismatches = []
        self.boundary = []
        self.no_double = []  # refusals where no double rate meets the stop test

    def check(self, what, shown, q, fmt, where):
        self.figures += 1
        if isinstance(q, Decimal):
            if not q.is_finite() or q.copy_abs() > DBL_MAX:
                self.mismatches.append("%s %s: shown %r for an exact value beyond the doubles" % (where, what, shown))
                return False
            if q.copy_abs() < TINY:
                q = Decimal(0)
        near = texts_near(q, fmt)
        if shown == near[0]:
            return True
        if shown in near:
            self.boundary.append("%s %s: %s (exact %s)" % (where, what, shown, float(q)))
            return True
        self.mismatches.append("%s %s: shown %r, exact %s gives %r" % (where, what, shown, q, near[0]))
        return False

    def same(self, what, shown, expected, where):
        self.figures += 1
        if shown == expected:
            return True
        self.mismatches.append("%s %s: shown %r, expected %r" % (where, what, shown, expected))
        return False


# ---------------------------------------------------------------- drawing


def fits(text, width):
    return len(text) <= width


def wealth_text(v, w):
    """A wealth of v as typed into a box w characters wide: whole above 10^7,
    else in cents; in exponent form where that does not fit."""
    text = str(v.quantize(Decimal(1)) if v >= 10**7 else v.quantize(Decimal("0.01")))
    return text if fits(text, w) else "%.3e" % float(v)


def solved_box_session(code, solved, boxes):
    """The session that chooses the box `solved` (from 0) to work out, types
    the others, presses the main button and asks for the table."""
    acts = [("r", solved)] + [("b", i + 1, t) for i, t in enumerate(boxes) if i != solved]
    return (code, acts + [("p",), ("t",)])


def amount_text(rng, width, low_exp=-2, high_exp=None, negative=False):
    """A typed amount of at most `width` characters, log-uniform between
    10^low_exp and the largest the field holds."""
    if high_exp is None:
        high_exp = width - (1 if negative else 0)
    while True:
        kind = rng.random()
        if kind < 0.1:
            text = rng.choice(["9" * (width - 1 if negative else width), "1", "0.01", "100", "1e%+d" % rng.randint(-6, 300)])
        else:
            e = rng.uniform(low_exp, high_exp)
            v = 10**e
            places = rng.choice([0, 0, 1, 2, 2, 2, 3, 4, 6])
            text = ("%." + str(places) + "f") % v
            if "." in text:
                text = text.rstrip("0").rstrip(".")
        if negative and text != "0":
            text = "-" + text
        if fits(text, width) and Decimal(text) != 0 and Decimal(text) < Decimal("1e305"):
            return text


def rate_text(rng, width, kind=None):
    """A typed percentage above -100 of at most `width` characters."""
    while True:
        k = kind or rng.choice(["small", "small", "small", "large", "near-100", "tiny", "zero", "whole"])
        if k == "small":
            text = "%.*f" % (rng.choice([0, 1, 2, 3, 4]), rng.uniform(-20, 30))
        elif k == "large":
            text = "%.*f" % (rng.choice([0, 1, 2]), 10 ** rng.uniform(2, width - 2))
        elif k == "near-100":
            places = rng.randint(1, max(1, width - 4))
            text = "-99." + "9" * (places - 1) + str(rng.randint(0, 8))
        elif k == "tiny":
            text = "%.*f" % (width - 3, rng.uniform(-1, 1) * 10 ** rng.uniform(-width + 4, 0))
        elif k == "zero":
            text = "0"
        else:
            text = str(rng.randint(-99, 10 ** (width - 2)))
        if "." in text:
            text = text.rstrip("0").rstrip(".")
        if text in ("-0", ""):
            text = "0"
        if fits(text, width) and Decimal(text) > -100:
            return text


def near_rate(rng, text, width):
    """A rate within a few units of the last typed digit of `text`."""
    d = Decimal(text)
    for _ in range(50):
        places = rng.randint(0, width)
        step = Decimal(1).scaleb(-places)
        t = str((d + rng.choice([-3, -2, -1, 1, 2, 3]) * step).normalize())
        if "E" in t:
            t = format(Decimal(t), "f")
        if fits(t, width) and Decimal(t) > -100:
            return t
    return text


def long_rate(rng, width, years, top=700.0):
    """A rate whose growth over `years` keeps the amounts within range:
    years ln(1 + R) mostly between -60 and `top`."""
    for _ in range(200):
        target = rng.uniform(-60, top)
        growth = math.expm1(target / years) * 100
        if growth <= -100:
            continue
        for places in range(width, -1, -1):
            text = "%.*f" % (places, growth)
            if "." in text:
                text = text.rstrip("0").rstrip(".")
            if fits(text, width) and text not in ("-0",) and Decimal(text) > -100:
                return text
    return "0"


# ---------------------------------------------------------------- exact arithmetic


def D(text):
    return Decimal(text)


def growth_log(percent):
    """ln(1 + percent / 100), exactly from the typed decimal."""
    return CTX.ln(1 + D(percent) / 100)


def monthly(percent):
    return CTX.exp(growth_log(percent) / 12) - 1


def exp(x):
    """e^x, or an infinity past what any figure needs."""
    if x > 10**11:
        return Decimal("Infinity")
    if x < -10**11:
        return Decimal(0)
    return CTX.exp(x)


def power(q, k):
    """q^k for q > 0 and a count k, through logarithms."""
    return exp(k * CTX.ln(q))


def newton(value, slope, start, target, tolerance, domain_hi, steps, keep_low=None):
    """The calculator's own Newton iteration in exact arithmetic. Gives the
    accepted iterate, or None where the program's fallback decides: an
    iterate outside (-1, domain_hi), a value or slope beyond the range of
    doubles, no stop within `steps`, or a root below keep_low."""
    x = start
    for _ in range(steps):
        if not (-1 < x < domain_hi):
            return None
        v = value(x)
        if abs(v - target) > DBL_MAX:
            return None
        gap = v - target
        if gap == 0 or abs(gap) <= tolerance * abs(target):
            if keep_low is not None and x < keep_low:
                return None
            return x, abs(abs(gap) - tolerance * abs(target)) <= abs(target) * Decimal("1e-12")
        s = slope(x)
        if not s or abs(s) > DBL_MAX:
            return None
        x = x - gap / s
    return None


# ---------------------------------------------------------------- Accumulating Wealth (3)


def acc_factor(r, g, n):
    """sum over k = 1..n of (1 + r)^k (1 + g)^(n - k); infinity beyond any
    figure."""
    if max(n * CTX.ln(1 + r), n * CTX.ln(1 + g)) > 10**11:
        return Decimal("Infinity")
    if r == g:
        return n * exp(n * CTX.ln(1 + r))
    return (1 + r) * (exp(n * CTX.ln(1 + r)) - exp(n * CTX.ln(1 + g))) / (r - g)


def acc_slope_r(r, g, n):
    """dF/dr by the closed form of sum k q^(k-1) with q = (1 + r)/(1 + g)."""
    q = (1 + r) / (1 + g)
    if q == 1:
        s = Decimal(n * (n + 1) // 2)
    else:
        s = (1 - (n + 1) * power(q, n) + n * power(q, n + 1)) / (1 - q) ** 2
    return exp((n - 1) * CTX.ln(1 + g)) * s


def acc_slope_g(r, g, n):
    q = (1 + g) / (1 + r)
    m = n - 1
    if q == 1:
        s = Decimal(m * (m + 1) // 2)
    else:
        s = (1 - (m + 1) * power(q, m) + m * power(q, m + 1)) / (1 - q) ** 2
    return exp((n - 1) * CTX.ln(1 + r)) * s


def acc_with_next(saving, r, g, m):
    """The wealth after m months with the next deposit made."""
    if r == g:
        return saving * (m + 1) * exp(m * CTX.ln(1 + r))
    return saving * (exp((m + 1) * CTX.ln(1 + r)) - exp((m + 1) * CTX.ln(1 + g))) / (r - g)


MOST_MONTHS = 119999999988


def acc_months(target, saving, r, g):
    """('found', m), ('never',), or ('too long',) by the half-cent rule;
    ('boundary', m1, m2) where a month's shortfall lies within 1e-15 of
    half a cent."""

    def short(m):
        return target - acc_with_next(saving, r, g, m)

    def reached(m):
        return short(m) < HALF_CENT

    if reached(0):
        return ("found", 0)
    top = max(r, g)
    if top == 0 and min(r, g) < 0:
        limit = saving / -min(r, g)
        if target - limit >= HALF_CENT:
            return ("never",)
    # Doubling until reached, or until the wealth falls (past its peak).
    m, prev = 1, 0
    while True:
        if reached(m):
            break
        if m > 2 * MOST_MONTHS:
            return ("too long",)
        if top < 0 and acc_with_next(saving, r, g, m) < acc_with_next(saving, r, g, m // 2):
            # Past the peak: search the peak in [m // 4, m] and test it.
            lo, hi = m // 4, m
            while hi - lo > 2:
                a, b = lo + (hi - lo) // 3, hi - (hi - lo) // 3
                if acc_with_next(saving, r, g, a) < acc_with_next(saving, r, g, b):
                    lo = a
                else:
                    hi = b
            best = max(range(lo, hi + 1), key=lambda k: acc_with_next(saving, r, g, k))
            if not reached(best):
                return ("never",)
            m = best
            break
        prev, m = m, 2 * m
    lo, hi = 0, m
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if reached(mid):
            hi = mid
        else:
            lo = mid
    if hi > MOST_MONTHS:
        return ("too long",)
    # Is the decision at hi or hi - 1 within 1e-15 of half a cent?
    for k in (hi - 1, hi):
        if k >= 0:
            w = acc_with_next(saving, r, g, k)
            if abs(target - w - HALF_CENT) <= abs(w) * Decimal("1e-15"):
                return ("boundary", hi, k + 1 if k == hi - 1 else hi + 1)
    return ("found", hi)


def draw_accumulating(rng):
    w = 10
    solved = rng.choice([0, 1, 2, 3, 4, 4, 4, 1])
    style = rng.random()
    if style < 0.35:
        years = str(rng.randint(1, 100))
        growth, ret = rate_text(rng, w, "small"), rate_text(rng, w, "small")
    elif style < 0.65:
        years = rng.choice(["1300", str(rng.randint(100, 3000)), str(int(10 ** rng.uniform(3, 10)))])
        growth, ret = long_rate(rng, w, int(years)), long_rate(rng, w, int(years))
    elif style < 0.85:
        years = str(rng.randint(1, 60))
        growth, ret = rate_text(rng, w), rate_text(rng, w)
    else:
        years = rng.choice([str(rng.randint(1, 100)), str(int(10 ** rng.uniform(2, 6)))])
        ret = long_rate(rng, w, int(years)) if rng.random() < 0.7 else rate_text(rng, w)
        growth = near_rate(rng, ret, w)
    saving = amount_text(rng, w)
    wealth = amount_text(rng, w)
    if solved in (0, 2, 3):
        # A target within reach: the plan's wealth at some horizon, moved a little.
        with localcontext(CTX):
            y = int(years) if solved != 0 else rng.randint(1, 200)
            try:
                f = D(saving) * acc_factor(monthly(ret), monthly(growth), 12 * y)
                if f.is_finite() and Decimal("0.01") < f < Decimal("1e300"):
                    wealth = wealth_text(f * Decimal(rng.uniform(0.5, 1.5)), w)
            except ArithmeticError:
                pass
    return {"solved": solved, "years": years, "saving": saving, "growth": growth, "ret": ret, "wealth": wealth}


def session_accumulating(c):
    return solved_box_session(3, c["solved"], [c["years"], c["saving"], c["growth"], c["ret"], c["wealth"]])


def check_accumulating(c, screens, tally, where):
    s = screens[0]
    shown = {label: audit.value_of(s, label) for label in
             ("Horizon:", "Monthly saving:", "Annual growth rate of saving:",
              "Annual rate of return earned on savings:", "Wealth at end of horizon:")}
    k = c["solved"]
    with localcontext(CTX):
        saving, wealth = D(c["saving"]), D(c["wealth"])
        r = monthly(c["ret"]) if k != 3 else None
        g = monthly(c["growth"]) if k != 2 else None
        n = 12 * int(c["years"]) if k != 0 else None
        expected = {}
        if k == 4:
            expected["wealth"] = saving * acc_factor(r, g, n)
        elif k == 1:
            expected["saving"] = wealth / acc_factor(r, g, n)
        elif k == 0:
            expected["months"] = acc_months(wealth, saving, r, g)
        else:
            if k == 2:
                if not wealth > saving * exp(n * CTX.ln(1 + r)):
                    expected["refused"] = True
                else:
                    res = newton(lambda x: saving * acc_factor(r, x, n), lambda x: saving * acc_slope_g(r, x, n),
                                 r, wealth, Decimal("0.001"), Decimal("1e24"), 2000, Decimal("-0.95"))
                    expected["rate"] = res
            else:
                res = newton(lambda x: saving * acc_factor(x, g, n), lambda x: saving * acc_slope_r(x, g, n),
                             g, wealth, Decimal("0.001"), Decimal("1e24"), 2000, Decimal("-0.95"))
                expected["rate"] = res
    if shown["Horizon:"] is None:
        # Refused: a solved amount beyond the numbers held, a horizon never
        # or too late reached, or a rate the search could not give.
        tally.refused += 1
        if k in (4, 1):
            v = expected["wealth" if k == 4 else "saving"]
            if v.is_finite() and Decimal("1e-300") < v < NEAR_MAX:
                tally.mismatches.append("%s refused an amount in range: %s" % (where, v))
        elif k == 0:
            if expected["months"][0] in ("found", "boundary"):
                tally.mismatches.append("%s refused a horizon: %s" % (where, expected["months"]))
        elif expected.get("rate") is not None and not expected.get("refused"):
            x, _ = expected["rate"]
            if -Decimal("0.95") <= x and abs(100 * ((1 + x) ** 12 - 1)) < DBL_MAX:
                tally.mismatches.append("%s refused a rate Newton gives: %s" % (where, x))
        return
    if expected.get("refused"):
        tally.mismatches.append("%s accepted a wealth no growth rate gives" % where)
        return
    typed = {"years": c["years"], "saving": c["saving"], "growth": c["growth"], "ret": c["ret"], "wealth": c["wealth"]}
    if k != 0:
        tally.check("horizon", shown["Horizon:"], D(typed["years"]), lambda q: number_text(q, 0) + " years", where)
    if k != 1:
        tally.check("saving", shown["Monthly saving:"], D(typed["saving"]), dollars, where)
    if k != 2:
        tally.check("growth", shown["Annual growth rate of saving:"], D(typed["growth"]), percent, where)
    if k != 3:
        tally.check("return", shown["Annual rate of return earned on savings:"], D(typed["ret"]), percent, where)
    if k != 4:
        tally.check("wealth", shown["Wealth at end of horizon:"], D(typed["wealth"]), dollars, where)
    if k == 4:
        tally.check("wealth", shown["Wealth at end of horizon:"], expected["wealth"], dollars, where)
    elif k == 1:
        tally.check("saving", shown["Monthly saving:"], expected["saving"], dollars, where)
    elif k == 0:
        m = expected["months"]
        if m[0] not in ("found", "boundary"):
            tally.mismatches.append("%s showed a horizon: %s, exact %s" % (where, shown["Horizon:"], m))
            return
        fmt = lambda q: number_text(q, 0 if q.denominator == 1 else 2) + " years"
        options = [fmt(Fraction(m[1], 12))] + ([fmt(Fraction(m[2], 12))] if m[0] == "boundary" else [])
        tally.figures += 1
        if shown["Horizon:"] not in options:
            tally.mismatches.append("%s horizon: shown %r, exact %s months" % (where, shown["Horizon:"], m))
        elif m[0] == "boundary":
            tally.boundary.append("%s horizon: half a cent within 1e-15" % where)
    else:
        label = "Annual growth rate of saving:" if k == 2 else "Annual rate of return earned on savings:"
        res = expected["rate"]
        if res is None:
            tally.fallback += 1
            return
        x, at_stop = res
        with localcontext(CTX):
            annual = 100 * ((1 + x) ** 12 - 1)
        if at_stop:
            tally.boundary.append("%s rate: the stop test within 1e-12 of its bound" % where)
            tally.figures += 1
            return
        tally.check("rate", shown[label], annual, percent, where)


# ---------------------------------------------------------------- Spending Wealth (4)


def sp_factor(q, n):
    if q == 1:
        return Decimal(n)
    return (1 - exp(n * CTX.ln(q))) / (1 - q)


def sp_slope(q, n):
    """1 + 2q + ... + (n - 1) q^(n - 2)."""
    m = n - 1
    if q == 1:
        return Decimal(m * (m + 1) // 2)
    return (1 - n * exp((n - 1) * CTX.ln(q)) + (n - 1) * exp(n * CTX.ln(q))) / (1 - q) ** 2


def sp_months(wealth, spending, q, limit):
    """The spendings paid by the half-cent rule: ('found', N), ('forever',)
    or ('boundary', N1, N2)."""

    def paid(n):
        return n <= 0 or spending * sp_factor(q, n) - wealth < HALF_CENT

    if q < 1 and spending / (1 - q) - wealth < HALF_CENT:
        return ("forever",)
    if q == 1:
        guess = int(wealth / spending)
    else:
        arg = 1 - (1 - q) * (wealth + HALF_CENT) / spending
        guess = int(CTX.ln(arg) / CTX.ln(q)) if arg > 0 else limit
    guess = max(0, min(guess, limit))
    lo = guess
    while lo > 0 and not paid(lo):
        lo = lo // 2
    hi = max(lo, 1)
    while paid(hi) and hi <= limit:
        hi *= 2
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if paid(mid):
            lo = mid
        else:
            hi = mid
    if lo > limit:
        return ("forever",)
    for k in (lo, lo + 1):
        cost = spending * sp_factor(q, k)
        if k > 0 and abs(cost - wealth - HALF_CENT) <= cost * Decimal("1e-15"):
            return ("boundary", lo, k if k != lo else lo - 1)
    return ("found", lo)


def draw_spending(rng):
    w = 10
    solved = rng.choice([0, 1, 2, 3, 4, 1, 4])
    style = rng.random()
    if style < 0.35:
        years = str(rng.randint(1, 100))
        ret, growth = rate_text(rng, w, "small"), rate_text(rng, w, "small")
    elif style < 0.6:
        years = rng.choice(["1300", str(int(10 ** rng.uniform(2, 10)))])
        ret = rate_text(rng, w) if rng.random() < 0.5 else long_rate(rng, w, int(years))
        growth = near_rate(rng, ret, w) if rng.random() < 0.5 else long_rate(rng, w, int(years), 60)
    elif style < 0.8:
        years = str(rng.randint(1, 60))
        ret, growth = rate_text(rng, w), rate_text(rng, w)
    else:
        years = rng.choice([str(rng.randint(1, 100)), str(int(10 ** rng.uniform(2, 9)))])
        ret = rate_text(rng, w)
        growth = near_rate(rng, ret, w)
    spending = amount_text(rng, w)
    wealth = amount_text(rng, w)
    if solved in (0, 2, 3) and rng.random() < 0.8:
        with localcontext(CTX):
            y = int(years) if solved != 0 else rng.randint(1, 300)
            q = CTX.exp((growth_log(growth) - growth_log(ret)) / 12)
            try:
                f = D(spending) * sp_factor(q, 12 * y)
                if f.is_finite() and Decimal("0.01") < f < Decimal("1e300"):
                    wealth = wealth_text(f * Decimal(rng.uniform(0.7, 1.3)), w)
            except ArithmeticError:
                pass
    return {"solved": solved, "years": years, "wealth": wealth, "ret": ret, "growth": growth, "spending": spending}


def session_spending(c):
    return solved_box_session(4, c["solved"], [c["years"], c["wealth"], c["ret"], c["growth"], c["spending"]])


def check_spending(c, screens, tally, where):
    s = screens[0]
    labels = ("Horizon:", "Current Wealth:", "Annual rate of return earned on wealth:",
              "Annual rate of increase in spending:", "Current monthly spending:")
    shown = {label: audit.value_of(s, label) for label in labels}
    k = c["solved"]
    with localcontext(CTX):
        wealth, spending = D(c["wealth"]), D(c["spending"])
        n = 12 * int(c["years"]) if k != 0 else None
        expected = {}
        if k in (0, 1, 4):
            q = CTX.exp((growth_log(c["growth"]) - growth_log(c["ret"])) / 12)
        if k == 1:
            expected["wealth"] = spending * sp_factor(q, n)
        elif k == 4:
            expected["spending"] = wealth / sp_factor(q, n)
        elif k == 0:
            expected["months"] = sp_months(wealth, spending, q, 12 * 10000000000)
        elif not wealth > spending:
            expected["refused"] = True
        elif k == 2:
            g = monthly(c["growth"])

            def value(r):
                return spending * sp_factor((1 + g) / (1 + r), n)

            def slope(r):
                return -(spending * (1 + g) / (1 + r) ** 2 * sp_slope((1 + g) / (1 + r), n))

            expected["rate"] = newton(value, slope, g, wealth, Decimal("0.0001"), Decimal("1e24"), 2000,
                                      Decimal("-0.95"))
        else:
            r = monthly(c["ret"])

            def value(g):
                return spending * sp_factor((1 + g) / (1 + r), n)

            def slope(g):
                return spending / (1 + r) * sp_slope((1 + g) / (1 + r), n)

            expected["rate"] = newton(value, slope, r, wealth, Decimal("0.0001"), Decimal("1e24"), 2000,
                                      Decimal("-0.95"))
    if shown["Horizon:"] is None:
        tally.refused += 1
        if k in (1, 4):
            v = expected["wealth" if k == 1 else "spending"]
            if v.is_finite() and Decimal("1e-300") < v < NEAR_MAX:
                tally.mismatches.append("%s refused an amount in range: %s" % (where, v))
        elif k == 0:
            m = expected["months"]
            if m[0] != "forever" and m[1] // 12 <= 9999999999:
                tally.mismatches.append("%s refused a horizon: %s" % (where, m))
        elif expected.get("rate") is not None and not expected.get("refused"):
            x, _ = expected["rate"]
            if -Decimal("0.95") <= x and abs(100 * ((1 + x) ** 12 - 1)) < DBL_MAX:
                tally.mismatches.append("%s refused a rate Newton gives: %s" % (where, x))
        return
    if expected.get("refused"):
        tally.mismatches.append("%s accepted a wealth no rate fits" % where)
        return
    if k != 0:
        tally.check("horizon", shown["Horizon:"], D(c["years"]), lambda q: number_text(q, 0) + " years", where)
    if k != 1:
        tally.check("wealth", shown["Current Wealth:"], D(c["wealth"]), dollars, where)
    if k != 2:
        tally.check("return", shown["Annual rate of return earned on wealth:"], D(c["ret"]), percent, where)
    if k != 3:
        tally.check("growth", shown["Annual rate of increase in spending:"], D(c["growth"]), percent, where)
    if k != 4:
        tally.check("spending", shown["Current monthly spending:"], D(c["spending"]), dollars, where)
    if k == 1:
        tally.check("wealth", shown["Current Wealth:"], expected["wealth"], dollars, where)
    elif k == 4:
        tally.check("spending", shown["Current monthly spending:"], expected["spending"], dollars, where)
    elif k == 0:
        m = expected["months"]
        if m[0] == "forever":
            tally.mismatches.append("%s showed a horizon for a wealth that lasts for ever" % where)
            return
        options = [number_text(m[1] // 12, 0) + " years"]
        if m[0] == "boundary":
            options.append(number_text(m[2] // 12, 0) + " years")
            tally.boundary.append("%s horizon: half a cent within 1e-15" % where)
        tally.figures += 1
        if shown["Horizon:"] not in options:
            tally.mismatches.append("%s horizon: shown %r, exact %s months" % (where, shown["Horizon:"], m))
    else:
        label = labels[k]
        res = expected["rate"]
        if res is None:
            tally.fallback += 1
            return
        x, at_stop = res
        if at_stop:
            tally.boundary.append("%s rate: the stop test within 1e-12 of its bound" % where)
            tally.figures += 1
            return
        with localcontext(CTX):
            annual = 100 * ((1 + x) ** 12 - 1)
        tally.check("rate", shown[label], annual, percent, where)


# ---------------------------------------------------------------- Federal Income Taxes (5)

TAX_RATES = [10, 12, 22, 24, 32, 35, 37]
TAX_BOUNDS = [
    [9950, 40525, 86375, 164925, 209425, 523600],
    [19900, 81050, 172750, 329850, 418850, 628300],
    [9950, 40525, 86375, 164925, 209425, 314150],
    [14200, 54200, 86350, 164900, 209400, 523600],
]
STATUS = ["single", "married filing jointly, or qualifying widow(er)", "married filing separately",
          "head of household"]


def draw_taxes(rng):
    status = rng.randint(0, 3)
    kind = rng.random()
    if kind < 0.3:
        b = rng.choice(TAX_BOUNDS[status])
        income = str(b + rng.choice([0, 1, -1])) if rng.random() < 0.5 else "%.2f" % (b + rng.uniform(-1, 1))
    else:
        income = amount_text(rng, 12)
    if Decimal(income) <= 0:
        income = "1"
    return {"status": status, "income": income}


def session_taxes(c):
    return (5, [("r", c["status"]), ("b", 1, c["income"]), ("p",), ("t",)])


def check_taxes(c, screens, tally, where):
    s = screens[0]
    income = Fraction(Decimal(c["income"]))
    bounds = TAX_BOUNDS[c["status"]]
    tax, lower = Fraction(0), 0
    for bound, rate in zip(bounds + [None], TAX_RATES):
        if bound is None or income <= bound:
            tax += (income - lower) * Fraction(rate, 100)
            marginal = rate
            break
        tax += (bound - lower) * Fraction(rate, 100)
        lower = bound
    tally.same("status", audit.value_of(s, "Filing status:"), STATUS[c["status"]], where)
    tally.check("income", audit.value_of(s, "Taxable income:"), income, dollars, where)
    tally.check("tax", audit.value_of(s, "Taxes:"), tax, dollars, where)
    tally.check("average", audit.value_of(s, "Average tax rate:"), 100 * tax / income, percent, where)
    tally.check("marginal", audit.value_of(s, "Marginal tax rate:"), Fraction(marginal), percent, where)


# ---------------------------------------------------------------- College Planner (6)


def draw_college(rng):
    w = 8
    style = rng.random()
    if style < 0.4:
        years = "%.*f" % (rng.choice([0, 0, 1, 2]), rng.uniform(0.1, 40))
        growth, ret = rate_text(rng, w, "small"), rate_text(rng, w, "small")
    elif style < 0.7:
        years = str(int(10 ** rng.uniform(2, 8))) if rng.random() < 0.8 else "%.2f" % (10 ** rng.uniform(2, 5))
        growth = long_rate(rng, w, float(years), 60)
        ret = long_rate(rng, w, float(years)) if rng.random() < 0.5 else near_rate(rng, growth, w)
    elif style < 0.85:
        years = "%.*f" % (rng.choice([0, 1, 2]), rng.uniform(0.01, 60))
        growth, ret = rate_text(rng, w), rate_text(rng, w)
    else:
        years = rng.choice([str(rng.randint(1, 100)), str(int(10 ** rng.uniform(2, 8)))])
        growth = rate_text(rng, w)
        ret = near_rate(rng, growth, w)
    years = years.rstrip("0").rstrip(".") if "." in years else years
    if Decimal(years) <= 0:
        years = "1"
    cost = amount_text(rng, w)
    saved = "0" if rng.random() < 0.2 else amount_text(rng, w, negative=rng.random() < 0.2)
    return {"cost": cost, "growth": growth, "years": years, "saved": saved, "ret": ret}


def session_college(c):
    return (6, [("b", 1, c["cost"]), ("b", 2, c["growth"]), ("b", 3, c["years"]), ("b", 4, c["saved"]),
                ("b", 5, c["ret"]), ("p",), ("t",)])


def college_figures(c):
    with localcontext(CTX):
        cost, growth, years, saved, ret = (D(c[k]) for k in ("cost", "growth", "years", "saved", "ret"))
        grow, earn = 1 + growth / 100, 1 + ret / 100
        first = cost * exp(years * CTX.ln(grow))
        lq = CTX.ln(grow) - CTX.ln(earn)
        due = cost * sum(exp((years + k) * lq) for k in range(4)) - saved
        months = 12 * (years + 3)
        rm, gm = CTX.exp(CTX.ln(earn) / 12) - 1, CTX.exp(CTX.ln(grow) / 12) - 1
        level = due / months if ret == 0 else due * rm / (1 - exp(-months * CTX.ln(1 + rm)))
        if ret == growth:
            growing = due * (1 + rm) / months
        else:
            growing = due * (rm - gm) / (1 - exp(months * (CTX.ln(1 + gm) - CTX.ln(1 + rm))))
        return first, level, growing


def check_college(c, screens, tally, where):
    s = screens[0]
    first, level, growing = college_figures(c)
    years = D(c["years"])
    ytext = number_text(years, 2 if years != years.to_integral_value() else 0)
    label6 = "Cost of first year of college " + ytext + " years from now:"
    growth2 = number_text(D(c["growth"]), 2)
    label9 = "if you increase your saving each year at a " + growth2 + "% annual rate:"
    if audit.value_of(s, "Current cost of 1 year of college:") is None:
        tally.refused += 1
        if all(v.is_finite() and v.copy_abs() < NEAR_MAX for v in (first, level, growing)):
            tally.mismatches.append("%s refused figures in range: %s %s %s" % (where, first, level, growing))
        return
    tally.check("cost", audit.value_of(s, "Current cost of 1 year of college:"), D(c["cost"]), dollars, where)
    tally.check("growth", audit.value_of(s, "Assumed annual growth rate of cost:"), D(c["growth"]), percent, where)
    tally.same("years", audit.value_of(s, "Number of years until begin college:"), ytext + " years", where)
    tally.check("saved", audit.value_of(s, "Amount already saved for college:"), D(c["saved"]), dollars, where)
    tally.check("return", audit.value_of(s, "Assumed after-tax annual rate of return on investments:"), D(c["ret"]),
                percent, where)
    tally.check("first year", audit.value_of(s, label6), first, dollars, where)
    tally.check("level", audit.value_of(s, "if you save a constant amount every month:"), level, dollars, where)
    tally.check("growing", audit.value_of(s, label9), growing, dollars, where)


# ---------------------------------------------------------------- Retirement Planner (7)


def aimed_retirement(rng):
    """Entries whose extremes are whole numbers of dollars: amounts of one or
    two decimals grown by factors of 2, 5 or 10 over a few years, at 0%, so
    the floor or ceiling of a computed extreme sits on its boundary."""
    age = rng.randint(20, 60)
    death = age + rng.randint(1, 12)
    retire = rng.choice([age, death + 1, rng.randint(age, death)])
    growth = [rng.choice(["0", "100", "400", "900"]) for _ in range(3)]
    amounts = [rng.choice(["%d.%d" % (rng.randint(0, 99999), rng.randint(0, 9)),
                           "%d.%02d" % (rng.randint(0, 9999), 5 * rng.randint(0, 19)), str(rng.randint(0, 9999999))])
               for _ in range(2)]
    wealth = "-" + str(rng.randint(1, 9999999)) if rng.random() < 0.7 else str(rng.randint(0, 9999999))
    return {"boxes": [wealth, amounts[0], amounts[1], growth[0], growth[1], growth[2], str(age), str(retire),
                      str(death), "0"]}


def draw_retirement(rng):
    if rng.random() < 0.1:
        return aimed_retirement(rng)
    w = 8
    age = rng.choice([0, rng.randint(0, 80), rng.randint(0, 298)])
    death = rng.choice([299, age + 1, rng.randint(age + 1, 299), min(299, age + rng.randint(1, 80))])
    retire = rng.choice([rng.randint(0, 300), rng.randint(age, death + 1), age, 65])
    years = death - age + 1
    style = rng.random()
    if style < 0.5:
        rates = [rate_text(rng, w, "small") for _ in range(4)]
    elif style < 0.8:
        rates = [long_rate(rng, w, years, rng.choice([60, 300, 690])) for _ in range(4)]
    else:
        rates = [rate_text(rng, w) for _ in range(4)]
        if rng.random() < 0.5:
            rates = [long_rate(rng, w, years, 690) if rng.random() < 0.5 else r for r in rates]
    wealth = amount_text(rng, w, negative=rng.random() < 0.3) if rng.random() < 0.9 else "0"
    income = amount_text(rng, w) if rng.random() < 0.9 else "0"
    spending = amount_text(rng, w) if rng.random() < 0.9 else "0"
    return {"boxes": [wealth, income, spending, rates[0], rates[1], rates[2], str(age), str(retire), str(death),
                      rates[3]]}


def session_retirement(c):
    acts = [("b", i + 1, t) for i, t in enumerate(c["boxes"])]
    years = int(c["boxes"][8]) - int(c["boxes"][6]) + 1
    # The first page, one in between, the last, then the chart.
    acts += [("p",), ("t",), ("s", max(1, years // 2)), ("t",), ("s", 0), ("t",)]
    return (7, acts + [("p",), ("t",)])


def retirement_rows(c):
    """(age, income, spending, wealth) a year, month by month, exactly."""
    w0, i0, s0, gi, gb, ga, age, retire, death, ret = c["boxes"]
    with localcontext(CTX):
        r = monthly(ret)
        gi_, gb_, ga_ = D(gi) / 100, D(gb) / 100, D(ga) / 100
        income, spending = D(i0) / (1 + gi_), D(s0) / (1 + gb_)
        wealth = D(w0)
        rows = []
        a = int(age)
        big = Decimal("1e400")
        while a <= int(death):
            if int(retire) > a and a == int(age):
                # The first year's amounts as typed: divided by their growth
                # and grown again at 80 digits they would leave a wealth of
                # 1e-72 where income and spending are typed alike.
                income, spending = D(i0), D(s0)
            elif int(retire) > a:
                income, spending = income * (1 + gi_), spending * (1 + gb_)
            else:
                income, spending = Decimal(0), spending * (1 + ga_)
            for _ in range(12):
                wealth = (income / 12 - spending / 12) + (1 + r) * wealth
            if abs(income) > big or abs(spending) > big or abs(wealth) > big:
                return rows, True
            rows.append((a, income, spending, wealth))
            a += 1
        return rows, False


def axis_span(lo, hi):
    """From the dollar axis's bottom to its top, exactly, for whole extremes
    lo and hi: below 0 the bottom steps down by 10^(L - 1), L the length of
    the longer extreme's text, which for lo near -1e+308 is a step of
    10^309, beyond the doubles."""
    if hi == lo:
        hi = lo + 1000

    def length(v):
        return len(decimal_text(Fraction(significant(Fraction(v), 15)), 0)) if v != 0 else 0

    if lo >= 0:
        return Fraction(hi)
    step = Fraction(10) ** (max(length(lo), length(hi)) - 1)
    bottom = Fraction(0)
    for _ in range(20):
        if not bottom > lo:
            break
        bottom -= step
    return Fraction(hi) - bottom


def axis_labels(lo, hi):
    """The tick labels of the dollar axis for whole extremes lo and hi."""
    if hi == lo:
        hi = lo + 1000

    def length(v):
        return len(decimal_text(Fraction(significant(Fraction(v), 15)), 0)) if v != 0 else 0

    if lo >= 0:
        bottom, L = 0, length(hi)
    else:
        L = max(length(lo), length(hi))
        step = 10.0 ** (L - 1)
        bottom = 0.0
        for _ in range(20):
            if not bottom > lo:
                break
            bottom -= step
        if abs(bottom) <= 2**53:
            bottom = int(bottom)
    start = 10.0 ** (L - 2)
    whole = abs(bottom) <= 1e15 and abs(hi) <= 1e15 and not start > 1e15
    if whole:
        base = int(bottom)
        step = max(1, int(start))
        while True:
            n = 0
            while hi > base + n * step:
                n += 1
            if n <= 8:
                break
            step *= 2
        top = base + n * step
        values = [Fraction((top - base) * t, n) + base for t in range(n + 1)] if n else [Fraction(base)]
        return [axis_text(v) for v in values]
    # Beyond whole numbers, the program's doubles, the top and a span beyond
    # the largest double (-9e+307 to 9e+307) taken in halves.
    base, mx = float(math.trunc(float(bottom))), float(hi)
    if not mx > base:
        return None
    step = max(1.0, float(math.trunc(start)))

    def top_at(n):
        return (base / 2 + n * (step / 2)) * 2

    while math.isfinite(step):
        est = math.ceil((mx / 2 - base / 2) / step * 2)
        if est <= 9:
            n = max(1.0, est)
            while n > 1 and not mx > top_at(n - 1):
                n -= 1
            while n <= 8 and mx > top_at(n):
                n += 1
            top = top_at(n)
            if n <= 8 and math.isfinite(top):
                return [axis_text(tick_value(base, top, t, n)) for t in range(int(n) + 1)]
        step *= 2
    return None


def tick_value(lo, hi, t, n):
    """The program's value at tick t of n, in doubles: within a trillionth
    of the span of 0 it is 0."""
    span = hi - lo
    if math.isinf(span):
        half = hi / 2 - lo / 2
        v = half / n * t + lo / 2
        return 0.0 if abs(v) < 1e-12 * half else v * 2
    v = span * t / n + lo
    return 0.0 if abs(v) < 1e-12 * abs(span) else v


def floor_options(q, up):
    q = Fraction(q)
    eps = abs(q) / 10**15
    f = (lambda v: -((-v.numerator) // v.denominator)) if up else (lambda v: v.numerator // v.denominator)
    return sorted({f(q), f(q - eps), f(q + eps)})


def shown_rows(screen):
    """{age: [income, spending, wealth]} of a table page, by column."""
    edges = [20 + 99, 20 + 229, 20 + 359, 20 + 489]
    out = {}
    by_y = {}
    for t in screen:
        if t.y >= 97:
            by_y.setdefault(t.y, []).append(t)
    for y, ts in by_y.items():
        cells = ["", "", "", ""]
        for t in ts:
            col = next((i for i, e in enumerate(edges) if t.x < e), 3)
            cells[col] = t.text
        if cells[0]:
            out[int(cells[0].replace(",", ""))] = cells[1:]
    return out


def in_cents(q):
    """An amount as the table shows it: 15 significant digits, then the cent."""
    return Fraction(round_half_away(Fraction(significant(q, 15)) * 100), 100) if q else Fraction(0)


def check_retirement(c, screens, tally, where):
    rows, beyond = retirement_rows(c)
    table = screens[0]
    if not any(t.text == "your" for t in table):
        tally.refused += 1
        finite = not beyond and all(x.copy_abs() < NEAR_MAX for row in rows for x in row[1:])
        if finite and abs(D(c["boxes"][0])) < DBL_MAX:
            # Refused only for amounts, or an axis span, beyond the doubles.
            vals = [D(c["boxes"][0])] + [x for row in rows for x in row[1:]]
            if axis_span(math.floor(Fraction(min(vals))), math.ceil(Fraction(max(vals)))) < NEAR_MAX:
                tally.mismatches.append("%s refused a projection in range" % where)
        return
    if beyond:
        tally.mismatches.append("%s showed a projection beyond the numbers held" % where)
        return
    by_age = {row[0]: row for row in rows}
    for page in screens[:3]:
        for age, cells in shown_rows(page).items():
            row = by_age.get(age)
            if row is None:
                tally.mismatches.append("%s row of age %d not projected" % (where, age))
                continue
            for what, text, q in zip(("income", "spending", "wealth"), cells, row[1:]):
                tally.check("%s at %d" % (what, age), text, q, lambda v: number_text(v, 0), where)
    # The dollar axis: ticks from the extremes of the amounts as the table
    # shows them, in cents, and the current wealth as typed; each extreme
    # whole after rounding out (either neighbour where it lies within 1e-15
    # of a whole number).
    graph = screens[3]
    vals = [Fraction(D(c["boxes"][0]))] + [in_cents(x) for row in rows for x in row[1:]]
    lo_opts, hi_opts = floor_options(min(vals), False), floor_options(max(vals), True)
    numeric = [t for t in graph if t.text and t.text[0] in "-0123456789"]
    bottom_y = max(t.y for t in numeric)
    ylabels = sorted({(t.y, t.text) for t in numeric if t.y != bottom_y}, reverse=True)
    shown = [text for _, text in ylabels]
    options = []
    for lo in lo_opts:
        for hi in hi_opts:
            labels = axis_labels(lo, hi)
            if labels is not None:
                options.append([x for x in labels if x])
    tally.figures += 1
    exact = axis_labels(math.floor(Fraction(min(vals))), math.ceil(Fraction(max(vals))))
    primary = [x for x in exact or [] if x]
    if shown not in options:
        tally.mismatches.append("%s dollar axis: shown %s, exact %s" % (where, shown, options[:1]))
    elif shown != primary:
        tally.boundary.append("%s dollar axis: an extreme within 1e-15 of a whole number" % where)


# ---------------------------------------------------------------- Buy or Lease a Car? (8)


def lease_worth(x, res, n, r):
    if abs(n * r) < Decimal("1e-30"):
        return n * x + res, -(n * res) - Decimal(n * (n + 1)) / 2 * x
    v = 1 / (1 + r)
    vn = exp(n * CTX.ln(v))
    value = res * vn + x * (1 - vn) / r
    weighted = v * (1 - (n + 1) * vn + n * vn * v) / (1 - v) ** 2
    return value, -n * res * vn * v - x * v * weighted


def draw_lease(rng):
    w = 8
    style = rng.random()
    price = amount_text(rng, w)
    immediate = rng.choice(["0", amount_text(rng, w, high_exp=max(-1, math.log10(float(price)) - 0.01)),
                            amount_text(rng, w, negative=True)])
    if Decimal(immediate) >= Decimal(price):
        immediate = "0"
    m = rng.choice(["1", "2", "4", "12", "12", str(rng.randint(1, 99999999)), "99999999"])
    if style < 0.5:
        n = str(rng.randint(1, 120))
    else:
        n = str(int(10 ** rng.uniform(0, 8)))
    p0 = D(price) - D(immediate)
    nn = int(n)
    rate = Decimal(rng.uniform(-0.5, 1.5)) ** 3 * Decimal(rng.choice([0.001, 0.01, 0.1]))
    # A payment and residual that a plausible rate makes worth about P0.
    share = Decimal(rng.uniform(0, 1))
    with localcontext(CTX):
        try:
            ann = nn if rate == 0 else (1 - exp(-nn * CTX.ln(1 + rate))) / rate
            disc = exp(-nn * CTX.ln(1 + rate))
            pay = p0 * (1 - share) / ann
            res = p0 * share / disc if disc > 0 else Decimal(0)
        except ArithmeticError:
            pay, res = p0 / nn, Decimal(0)
    def typed(v):
        if not v.is_finite() or v.copy_abs() > Decimal("1e300"):
            return "0"
        for places in (2, 4, 6, 0):
            t = ("%." + str(places) + "f") % float(v)
            if "." in t:
                t = t.rstrip("0").rstrip(".")
            if fits(t, w):
                return t
        return "%.2e" % float(v)
    payment = typed(pay) if rng.random() < 0.8 else amount_text(rng, w, negative=rng.random() < 0.1)
    residual = typed(res) if rng.random() < 0.7 else rng.choice(["0", amount_text(rng, w, negative=rng.random() < 0.3)])
    if not fits(payment, w):
        payment = "0"
    if not fits(residual, w):
        residual = "0"
    return {"boxes": [price, immediate, m, n, payment, residual]}


def session_lease(c):
    return (8, [("b", i + 1, t) for i, t in enumerate(c["boxes"])] + [("p",), ("t",)])


def double_fits(x, res, n, p0, root):
    """Whether a double next to the exact Newton root has a worth within the
    tolerance: where the payments' worth is a near-total cancellation of
    huge terms, the worth jumps past the amount between neighbouring
    doubles, and no rate the program can hold meets the stop test."""
    with localcontext(Context(prec=400, Emax=10**12, Emin=-10**12)):
        r = float(root)
        for d in (math.nextafter(r, -math.inf), r, math.nextafter(r, math.inf)):
            v = lease_worth(x, res, n, Decimal(d))[0]
            if abs(v - p0) <= Decimal("0.0001") * abs(p0):
                return True
    return False


WORDS = {1: "annual ", 2: "semi-annual ", 4: "quarterly ", 12: "monthly "}


def check_lease(c, screens, tally, where):
    s = screens[0]
    price, immediate, m, n, x, res = c["boxes"]
    with localcontext(CTX):
        p0 = D(price) - D(immediate)
        xx, rr, nn = D(x), D(res), int(n)
        start = (rr / nn + xx) / p0
        got = newton(lambda r: lease_worth(xx, rr, nn, r)[0], lambda r: lease_worth(xx, rr, nn, r)[1], start, p0,
                     Decimal("0.0001"), Decimal("1e300"), 400)
    if audit.value_of(s, "Price of car:") is None:
        tally.refused += 1
        # Refused although Newton's own steps find a rate whose percentage
        # is a number.
        if got is not None and (100 * int(m) * got[0]).copy_abs() < NEAR_MAX:
            if double_fits(xx, rr, nn, p0, got[0]):
                tally.mismatches.append("%s refused a rate Newton gives: %s" % (where, got[0]))
            else:
                tally.no_double.append("%s: rate %s a period, no double within the tolerance" % (where, got[0]))
        return
    tally.check("price", audit.value_of(s, "Price of car:"), D(price), dollars, where)
    tally.check("immediate", audit.value_of(s, "Immediate lease payment:"), D(immediate), dollars, where)
    tally.same("per year", audit.value_of(s, "Number of lease payments per year:"), str(int(m)), where)
    tally.same("count", audit.value_of(s, "Total number of " + WORDS.get(int(m), "") + "payments:"), str(int(n)), where)
    tally.check("payment", audit.value_of(s, "Periodic lease payments:"), D(x), dollars, where)
    tally.check("residual", audit.value_of(s, "Final residual payment:"), D(res), dollars, where)
    if got is None:
        tally.fallback += 1
        return
    r, at_stop = got
    if at_stop:
        tally.boundary.append("%s rate: the stop test within 1e-12 of its bound" % where)
        tally.figures += 1
        return
    tally.check("rate", audit.value_of(s, "Implicit interest rate on lease:"), 100 * int(m) * r, percent, where)


# ---------------------------------------------------------------- driver

CALCULATORS = {
    3: ("Accumulating Wealth", draw_accumulating, session_accumulating, check_accumulating),
    4: ("Spending Wealth", draw_spending, session_spending, check_spending),
    5: ("Federal Income Taxes", draw_taxes, session_taxes, check_taxes),
    6: ("College Planner", draw_college, session_college, check_college),
    7: ("Retirement Planner", draw_retirement, session_retirement, check_retirement),
    8: ("Buy or Lease a Car?", draw_lease, session_lease, check_lease),
}


def check_chunk(args):
    code, chunk = args
    name, _, _, check = CALCULATORS[code]
    tally = Tally(name)
    for i, c, screens in chunk:
        tally.sessions += 1
        try:
            check(c, screens, tally, "#%d %s" % (i, c))
        except (ArithmeticError, ValueError, ZeroDivisionError) as e:
            tally.mismatches.append("#%d %s: the check failed: %r" % (i, c, e))
    return tally


def audit_code(code, count, seed=34):
    name, draw, session, _ = CALCULATORS[code]
    rng = random.Random("%d-%d" % (seed, code))
    limit = {3: 10, 4: 10, 5: 12}.get(code, 8)
    cases = [drawn_within(lambda: draw(rng), lambda c: typed_texts(session(c)[1]), limit) for _ in range(count)]
    sessions = [session(c) for c in cases]
    results = []
    for start in range(0, len(sessions), 2000):
        results.extend(audit.run(sessions[start:start + 2000]))
    items = list(zip(range(count), cases, results))
    chunks = [(code, items[k::4]) for k in range(4)]
    with Pool(4) as pool:
        parts = pool.map(check_chunk, chunks)
    total = Tally(name)
    for p in parts:
        total.sessions += p.sessions
        total.figures += p.figures
        total.refused += p.refused
        total.fallback += p.fallback
        total.mismatches += p.mismatches
        total.boundary += p.boundary
        total.no_double += p.no_double
    return total


def main():
    parser = argparse.ArgumentParser(description="Randomized audit of the planning calculators.")
    parser.add_argument("count", nargs="?", type=int, default=10000, help="entries drawn a calculator")
    parser.add_argument("codes", nargs="*", type=int, help="calculators audited (all by default)")
    parser.add_argument("--seed", type=int, default=34, help="seed of the drawing")
    args = parser.parse_args()
    codes = args.codes or sorted(CALCULATORS)
    bad = 0
    for code in codes:
        t = audit_code(code, args.count, args.seed)
        print("%s (code %d): %d sessions, %d figures compared, %d refused, %d rates left to the fallback, "
              "%d refused where no double rate fits, %d mismatches, %d within the boundary rule"
              % (t.name, code, t.sessions, t.figures, t.refused, t.fallback, len(t.no_double), len(t.mismatches),
                 len(t.boundary)))
        for line in t.mismatches[:40]:
            print("  MISMATCH " + line)
        for line in t.boundary[:40]:
            print("  boundary " + line)
        for line in t.no_double[:40]:
            print("  refused, no double fits " + line)
        bad += len(t.mismatches)
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
