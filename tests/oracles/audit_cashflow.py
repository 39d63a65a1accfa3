#!/usr/bin/env python3
"""Randomized audit of the cash-flow calculators, outside CI: Present/Future
Value (code 11), Implicit Return (code 12) and Annuities (code 13).

Draws random entries that the boxes accept (texts of at most 5, 10 and 8
characters, over the boxes' whole ranges and weighted to their extremes),
runs them through the program's audit tool (tests/oracles/audit.py), and
compares every figure the screens show with its exact value worked out here
with decimal and fractions:

- code 13: the results screen (first payment, rates, counts, present value,
  future value and its years, duration) and the table's rows (payment
  number, year, value) on its first page, a page in between and its last
  page; an entry whose present or future value lies beyond the largest
  double must be refused as too large, and only such an entry;
- code 11: the present value and the value at the valuation date with its
  label, or the refusal of a value beyond the largest double (amounts whose
  dates lie whole years apart summed exactly in fractions, the rest at 90
  digits and more where the sum cancels; a sum that vanishes to 400 digits
  is 0);
- code 12: every rate of the heading is an exact root, rounded; and where
  every date is a whole number of years (some 12 at most apart), the count
  is every crossing of the price in the range searched, counted exactly
  (Sturm's theorem, irr_crossings.py). A third of the entries are drawn
  with two or three crossings under half a percent apart; a fifth or more
  keep two so once their amounts are cut to fit the boxes.

The rule: a figure is the exact value taken to 15 significant digits (halves
away from zero) and then to the figure's decimals, or to 9 digits in
exponent form above 10^12. Where the exact value lies within 1e-15
(relative) of a boundary of that rule, either neighbour is accepted; those
cases are listed. A root search keeps its own stopping rule: a rate is
accepted when the exact root lies within the search's settling distance of a
boundary (listed too).

    python3 tests/oracles/audit_cashflow.py [--code 11|12|13] [--count N] [--seed S]

Build the tool first (see audit.py). Exits with 1 on any mismatch.
"""

import argparse
import math
import random
import re
import sys
from decimal import Decimal, Overflow, getcontext, localcontext
from fractions import Fraction

import audit
from box_rule import drawn_within, typed_texts
from exact import fifteen, neighbour_texts, number, significant
from irr_crossings import crossings

BOUNDARY = Fraction(1, 10**15)
DOUBLE_INFINITY = Fraction(2**1024 - 2**970)  # the least value a double rounds to infinity
DOUBLE_LOG = math.log(2.0**1023) + math.log(2.0)  # ln of that, near enough to pick the cases to work out


# ---------------------------------------------------------------- the rule


def rule(q, places=2):
    """The program's text for the exact value q: 15 significant digits,
    halves away from zero, then `places` decimals (or the exponent form)."""
    q = Fraction(q)
    if q == 0:
        return number(0, places)
    return number(fifteen(q), places)


class Judge:
    """Tallies the figures compared and lists the mismatches and the cases
    decided by the boundary rule."""

    def __init__(self):
        self.figures = 0
        self.at_boundary = 0  # within 1e-15 of a boundary and rounded as the exact value is
        self.mismatches = []
        self.boundary = []

    def figure(self, what, shown, exact, text):
        """`text(q)` gives the figure's text for a value q."""
        self.figures += 1
        exact = small_as_zero(exact)
        near = sorted(set(neighbour_texts(text, exact)))
        if len(near) == 1:
            if shown != near[0]:
                self.mismatches.append("%s: shows %r, exact %s gives %r" % (what, shown, decimal_of(exact), near[0]))
        elif shown == text(exact):
            self.at_boundary += 1
        elif shown in near:
            self.boundary.append("%s: shows %r, exact %s near %s" % (what, shown, decimal_of(exact),
                                                                    " and ".join(map(repr, near))))
        else:
            self.mismatches.append("%s: shows %r, exact %s gives %s" % (what, shown, decimal_of(exact),
                                                                       " or ".join(map(repr, near))))

    def refusal(self, what, refused, exact_magnitude):
        """A value beyond the largest double must be refused, and only such
        a value; within 1e-15 of that limit either is accepted."""
        self.figures += 1
        m = small_as_zero(exact_magnitude)
        beyond_low, beyond_high = m * (1 - BOUNDARY) >= DOUBLE_INFINITY, m * (1 + BOUNDARY) >= DOUBLE_INFINITY
        if beyond_low == beyond_high:
            if refused != beyond_low:
                self.mismatches.append("%s: %s, exact magnitude %s" % (what, "refused" if refused else "accepted",
                                                                       decimal_of(m)))
        else:
            self.boundary.append("%s: at the largest double, %s" % (what, "refused" if refused else "accepted"))

    def note(self, text):
        self.mismatches.append(text)


def small_as_zero(v):
    """A value as a Fraction, those below 10^-400 in magnitude as 0: they all
    show as 0.00, and their fractions would be very long."""
    if isinstance(v, Decimal) and v != 0 and v.adjusted() < -400:
        return Fraction(0)
    return Fraction(v)


def decimal_of(q):
    q = Fraction(q)
    if q == 0:
        return "0"
    return "%s" % significant(q, 20)


def dollars(q):
    return "$" + rule(q)


def plain_number(x):
    """numberText of a double: whole numbers in full, else 15 significant
    digits in the shortest general form."""
    if x == int(x) and abs(x) < 1e15:
        return str(int(x))
    return "%.15g" % x


def expm1(x):
    """e^x - 1 without cancellation, at the context's precision."""
    if abs(x) > Decimal("1e-6"):
        with localcontext() as ctx:
            ctx.prec += 8
            return +(x.exp() - 1)
    term, total, k = x, x, 1
    while abs(term) > abs(total) * Decimal(10) ** -(getcontext().prec + 5):
        k += 1
        term = term * x / k
        total += term
    return +total


def ln1p(x):
    """ln(1 + x) at the context's precision, also for an x below its last
    digit."""
    if abs(x) < Decimal("1e-20"):
        return +(x - x * x / 2 + x * x * x / 3)
    with localcontext() as ctx:
        ctx.prec += 5
        return +(1 + x).ln()


def typed(text):
    """A typed text by the decimal its double holds."""
    return Decimal(repr(float(text)))


# ---------------------------------------------------------------- drawing


def log_uniform_int(rng, top):
    return max(1, min(top, int(math.exp(rng.uniform(0, math.log(top + 1))))))


def fit(text, width):
    return text if len(text) <= width else None


def decimal_text(rng, width, low_exp, high_exp, negative=False):
    """A random decimal of at most `width` characters with its magnitude
    between 10^low_exp and 10^high_exp."""
    while True:
        v = 10 ** rng.uniform(low_exp, high_exp)
        digits = rng.randint(0, 6)
        text = ("%.*f" % (digits, v)).rstrip("0").rstrip(".") if digits else "%d" % round(v)
        if text.startswith("0."):
            text = text[1:]
        if negative:
            text = "-" + text
        if text not in ("", "-", ".", "-.") and len(text) <= width and float(text) != 0:
            return text


def exponent_text(rng, width, low, high, negative=False):
    """m[.d]e+XX or m[.d]e-XX within `width` characters, 10^low .. 10^high."""
    while True:
        e = rng.randint(low, high)
        mantissa = str(rng.randint(1, 9))
        if rng.random() < 0.5:
            mantissa += "." + str(rng.randint(0, 99))
        text = ("-" if negative else "") + mantissa + ("e+%d" % e if e >= 0 else "e-%d" % -e)
        if len(text) <= width and 0 < abs(float(text)) < float("inf"):
            return text


def rate_text(rng, width):
    """A rate above -100% within `width` characters, weighted to the ends."""
    while True:
        text = any_rate_text(rng, width)
        if float(text) > -100:
            return text


def any_rate_text(rng, width):
    r = rng.random()
    if r < 0.15:
        return rng.choice(["0", "2.43", "3652.63", "5", "7.25", "10", "1", "-50", "100"][: 99])[:width]
    if r < 0.30:
        near = ["-99.9999", "-99.999", "-99.99", "-99.9", "-99", "-99.5"]
        return rng.choice([t for t in near if len(t) <= width])
    if r < 0.45:
        return "9" * width if rng.random() < 0.5 else decimal_text(rng, width, 2, width - 0.01)
    if r < 0.55:
        return exponent_text(rng, width, -99, -1, negative=rng.random() < 0.3)
    if r < 0.75:
        return decimal_text(rng, width, -3, 2.5, negative=rng.random() < 0.25)
    if r < 0.85:
        return decimal_text(rng, width, -1, 1.99, negative=True)
    return decimal_text(rng, width, -4, 4)


# ---------------------------------------------------------------- code 13


ANNUITY_TEXT = {
    "pv": "Present value of this cash flow:",
    "duration": "Duration of this cash flow:",
    "growth": "Annual growth rate of annuity payment:",
    "per_year": "Number of payments per year:",
    "count": "Total number of payments:",
    "rate": "Effective annual interest rate:",
}
ANNUITY_TOO_LARGE = "The values of this annuity are too large to compute."


def annuity_entry(rng):
    r = rng.random()
    if r < 0.3:
        x = str(log_uniform_int(rng, 99999999 if rng.random() < 0.7 else 9999999))
        if rng.random() < 0.3 and len(x) < 8:
            x = "-" + x
    elif r < 0.55:
        x = decimal_text(rng, 8, -7, 7.9, negative=rng.random() < 0.2)
    elif r < 0.7:
        x = exponent_text(rng, 8, -323, 307, negative=rng.random() < 0.3)
    else:
        x = rng.choice(["99999999", "-9999999", "1", ".0000001", "1e+300", "-1e+300", "5e-324", "12345678",
                        "1000", "-1", "9.99e+99"])
    rate = rate_text(rng, 8)
    r = rng.random()
    if r < 0.12:
        growth = rate
    elif r < 0.2 and "e" not in rate:
        # A growth rate a digit away from the interest rate.
        d = Decimal(rate)
        step = Decimal(1).scaleb(min(d.as_tuple().exponent, 0) - rng.randint(0, 2))
        growth = str(d + step * rng.choice([-1, 1]))
        if len(growth) > 8 or Decimal(growth) <= -100:
            growth = rate
    else:
        growth = rate_text(rng, 8)
    r = rng.random()
    m = rng.choice(["1", "12", "99999999", "4", "2", "365"]) if r < 0.5 else str(log_uniform_int(rng, 99999999))
    r = rng.random()
    if r < 0.2:
        n = rng.choice(["1", "2", "99999999", "23", "24", "60"])
    elif r < 0.55:
        n = str(log_uniform_int(rng, 99999999))
    else:
        # A count whose values stay within the range of doubles more often.
        a = abs(math.log1p(float(rate) / 100)) + abs(math.log1p(float(growth) / 100)) + 1e-12
        top = max(1, min(99999999, int(rng.uniform(1, 900) * int(m) / a)))
        n = str(log_uniform_int(rng, top))
    return x, growth, m, n, rate


class AnnuityExact:
    """The annuity's exact values from the typed texts, to 90 digits and
    beyond the exponent range of doubles."""

    def __init__(self, texts, ctx):
        self.ctx = ctx
        x, growth, m, n, rate = texts
        with localcontext(ctx):
            self.x, self.g_pct, self.r_pct = typed(x), typed(growth), typed(rate)
            self.m, self.n = int(float(m)), int(float(n))
            a = ln1p(self.r_pct / 100)
            b = ln1p(self.g_pct / 100)
            self.lr = a / self.m
            self.lg = b / self.m
            self.lx = Decimal(0) if self.g_pct == self.r_pct else (b - a) / self.m

    def log_size(self, k, at_payment=True):
        """ln of |value| of k payments at payment k (or one period before the
        first), in floats: enough to tell the values beyond the range."""
        lx, lr, lg = float(self.lx), float(self.lr), float(self.lg)
        logsum = math.log(k) if lx == 0 else (
            (k - 1) * lx + math.log(-math.expm1(-k * lx) / -math.expm1(-lx)) if lx > 0
            else math.log(math.expm1(k * lx) / math.expm1(lx)))
        power = (k - 1) * lr if at_payment else -lr
        return math.log(abs(float(self.x))) + logsum + power

    def series(self, k):
        with localcontext(self.ctx):
            if self.lx == 0:
                return Decimal(k)
            return expm1(k * self.lx) / expm1(self.lx)

    def value_at(self, k):
        with localcontext(self.ctx):
            return self.x * ((k - 1) * self.lr).exp() * self.series(k)

    def present(self):
        with localcontext(self.ctx):
            return self.x * (-self.lr).exp() * self.series(self.n)

    def duration(self):
        """T / S / m: the mean payment number, n / (1 - e^-nx) - 1 / (e^x - 1),
        worked with as many more digits as the two terms cancel."""
        with localcontext(self.ctx) as ctx:
            n, x = self.n, self.lx
            if x == 0:
                return Decimal(n + 1) / 2 / self.m
            ctx.prec += max(0, -(abs(n * x)).adjusted()) + 10
            mean = n / -expm1(-n * x) - 1 / expm1(x)
            ctx.prec -= max(0, -(abs(n * x)).adjusted()) + 10
            return +(mean / self.m)

    def rows(self, first, last):
        """Exact values after payments first..last: the closed form at the
        first, then V(i + 1) = (1 + r) V(i) + X (1 + g)^i."""
        with localcontext(self.ctx):
            v = self.value_at(first)
            growth, rate = self.lg.exp(), self.lr.exp()
            payment = self.x * ((first) * self.lg).exp()
            out = [v]
            for _ in range(first + 1, last + 1):
                v = rate * v + payment
                payment *= growth
                out.append(v)
            return out


def table_rows(screen):
    """(number, year, value) texts of the table rows on a screen."""
    found = []
    for y, texts in sorted(audit.rows(screen).items()):
        if len(texts) == 3 and texts[0].isdigit():
            found.append((int(texts[0]), texts[1], texts[2]))
    return found


def check_annuity(judge, texts, screens, ctx):
    x, growth, m_text, n_text, rate = texts
    name = "13 %s" % "|".join(texts)
    results = screens[0]
    exact = AnnuityExact(texts, ctx)
    pv_log, fv_log = exact.log_size(exact.n, False), exact.log_size(exact.n)
    refused = audit.value_of(results, ANNUITY_TEXT["pv"]) is None
    if refused and not any(t.text == ANNUITY_TOO_LARGE for t in results):
        judge.note("%s: refused without the message" % name)
        return False
    if max(pv_log, fv_log) > DOUBLE_LOG + 1:
        judge.refusal(name, refused, DOUBLE_INFINITY * 2)
        return False
    pv, fv = exact.present(), exact.value_at(exact.n)
    judge.refusal(name, refused, max(abs(pv), abs(fv)))
    if refused:
        return False
    m, n = exact.m, exact.n
    judge.figure(name + " first payment", first_payment(results), exact.x, dollars)
    judge.figure(name + " growth", audit.value_of(results, ANNUITY_TEXT["growth"]), exact.g_pct,
                 lambda q: rule(q) + "%")
    judge.figure(name + " rate", audit.value_of(results, ANNUITY_TEXT["rate"]), exact.r_pct, lambda q: rule(q) + "%")
    if audit.value_of(results, ANNUITY_TEXT["per_year"]) != str(m) or \
            audit.value_of(results, ANNUITY_TEXT["count"]) != str(n):
        judge.note("%s: counts shown wrong" % name)
    judge.figure(name + " present value", audit.value_of(results, ANNUITY_TEXT["pv"]), pv, dollars)
    label = [t.text for t in results if t.text.startswith("Future value of this cash flow in ")]
    if len(label) != 1:
        judge.note("%s: no future value label" % name)
        return True
    if m == 1:
        judge.figure(name + " years", label[0], n, lambda q: "Future value of this cash flow in %d years:" % n)
    else:
        judge.figure(name + " years", label[0], Fraction(n, m),
                     lambda q: "Future value of this cash flow in %s years:" % strip_zeros(rule(q)))
    judge.figure(name + " future value", audit.value_of(results, label[0]), fv, dollars)
    judge.figure(name + " duration", audit.value_of(results, ANNUITY_TEXT["duration"]), exact.duration(),
                 lambda q: rule(q) + " years")
    # The table: every row of each page taken.
    seen = set()
    for screen in screens[1:]:
        rows = table_rows(screen)
        if not rows:
            judge.note("%s: a table page without rows" % name)
            continue
        first, last = rows[0][0], rows[-1][0]
        if [r[0] for r in rows] != list(range(first, last + 1)):
            judge.note("%s: table rows not consecutive" % name)
            continue
        values = exact.rows(first, last)
        for (i, year, value), v in zip(rows, values):
            if i in seen:
                continue
            seen.add(i)
            if m == 1:
                judge.figure("%s row %d year" % (name, i), year, i, lambda q: str(i))
            else:
                judge.figure("%s row %d year" % (name, i), year, Fraction(i, m), rule)
            judge.figure("%s row %d value" % (name, i), value, v, rule)
        if last == n and rows[-1][0] != n:
            judge.note("%s: the last page does not end at the last payment" % name)
    if n not in seen:
        judge.note("%s: the last row was not shown" % name)
    return True


def strip_zeros(text):
    return text[:-3] if text.endswith(".00") else text


def first_payment(screen):
    for t in screen:
        if t.text.startswith("Size of first "):
            return audit.value_of(screen, t.text)
    return None


def annuity_sessions(entries):
    sessions = []
    for texts in entries:
        n = int(float(texts[3]))
        actions = [("b", i + 1, t) for i, t in enumerate(texts)] + [("p",), ("t",), ("p",), ("t",)]
        if n > 23:
            actions += [("s", max(2, n // 2 - 11)), ("t",), ("s", 0), ("t",)]
        sessions.append((13, actions))
    return sessions


def audit_annuities(rng, count, ctx, judge):
    valued = refused = 0
    while valued < count:
        entries = [drawn_within(lambda: annuity_entry(rng), lambda e: e, 8) for _ in range(min(1000, 2 * count))]
        for texts, screens in zip(entries, audit.run(annuity_sessions(entries))):
            if check_annuity(judge, texts, screens, ctx):
                valued += 1
            else:
                refused += 1
    return "Annuities: %d entries, %d valued (results and table rows), %d refused as too large" % (
        valued + refused, valued, refused)


# ---------------------------------------------------------------- code 11


FV_TOO_LARGE = "The value of this cash flow is too large to compute at this required return."
FV_PV = "Present value of this cash flow:"


def date_text(rng):
    r = rng.random()
    if r < 0.3:
        return str(rng.randint(-9999, 99999) if rng.random() < 0.5 else rng.randint(-30, 60))
    if r < 0.5:
        return decimal_text(rng, 5, -2, 3.9, negative=rng.random() < 0.4)
    if r < 0.6:
        return rng.choice(["0", "99999", "-9999", ".5", "-.5", "1", "1e+99", "1e-99", "-1e-9"])
    return str(rng.randint(-100, 1500))


def amount_text(rng):
    r = rng.random()
    if r < 0.35:
        return str(rng.randint(1, 99999) if rng.random() < 0.6 else -rng.randint(1, 9999))
    if r < 0.6:
        return decimal_text(rng, 5, -4, 4.9, negative=rng.random() < 0.3)
    if r < 0.75:
        return exponent_text(rng, 5, -99, 99, negative=False) if rng.random() < 0.7 else \
            exponent_text(rng, 5, -9, 9, negative=True)
    return rng.choice(["99999", "-9999", ".0001", "1", "-1", "100", "-100", "9e+99", "1e-99", "-9e+9"])


def fv_entry(rng):
    flows = []
    for _ in range(rng.randint(1, 10)):
        flows.append((date_text(rng), amount_text(rng)))
    if rng.random() < 0.15:
        # Two amounts that cancel exactly at the rate: c at t, -c F at t + 1.
        rate = rng.choice(["10", "100", "25", "-50", "0"])
        t = rng.randint(-999, 999)
        flows[0] = (str(t), "11" if rate == "10" else "4")
        other = {"10": "-12.1", "100": "-8", "25": "-5", "-50": "-2", "0": "-4"}[rate]
        flows.append((str(t + 1), other))
        flows = flows[:10]
    else:
        rate = rate_text(rng, 5)
    if rng.random() < 0.1:
        flows = [(flows[0][0], a) for _, a in flows]  # all at one date
    when = rng.choice(["0", date_text(rng)]) if rng.random() < 0.8 else "0"
    return flows, rate, when


def exact_groups(flows, rate):
    """The amounts summed exactly, in fractions, over dates a whole number of
    years apart (while the power between them stays below e^3000 and 30,000
    digits): [(latest
    date, sum of amount F^(years to it))], the zero sums left out."""
    f = 1 + Fraction(typed(rate)) / 100
    log_f = abs(math.log(f))
    digits = len(str(f.numerator)) + len(str(f.denominator))
    groups = []
    for t, c in sorted(((Fraction(typed(t)), Fraction(typed(c))) for t, c in flows), reverse=True):
        if c == 0:
            continue
        for g in groups:
            k = g[0] - t
            if k.denominator == 1 and k * log_f <= 3000 and k * digits <= 30000:
                g[1] += c * f ** int(k)
                break
        else:
            groups.append([t, c])
    return [(t, c) for t, c in groups if c != 0]


def exact_dated(flows, rate, when, prec):
    """(present value, value at the date), each None where it is beyond the
    range of doubles, and whether `prec` digits settle them: the sums of the
    date groups are exact, their sum at `prec` digits must not vanish
    below its last digits."""
    groups = exact_groups(flows, rate)
    with localcontext() as ctx:
        ctx.prec = prec
        ctx.Emax, ctx.Emin = 999999999999999999, -999999999999999999
        ctx.traps[Overflow] = False
        if not groups:
            return Decimal(0), Decimal(0), True
        log_f = ln1p(typed(rate) / 100)
        terms = [(Decimal(t.numerator) / t.denominator, Decimal(c.numerator) / c.denominator) for t, c in groups]
        # Every sum carried to the date of the largest.
        ref = max(terms, key=lambda tc: float(abs(tc[1]).ln() - tc[0] * log_f))[0]
        parts = [c * ((ref - t) * log_f).exp() for t, c in terms]
        s = sum(parts, Decimal(0))
        scale = sum((abs(p) for p in parts), Decimal(0))
        resolved = abs(s) > scale * Decimal(10) ** (10 - prec)
        out = []
        for w in (Decimal(0), typed(when)):
            if s == 0:
                out.append(Decimal(0))
                continue
            e = (w - ref) * log_f
            size = float(abs(s).ln() + e) if abs(e) < 10**15 else float(e) * 2
            out.append(None if size > DOUBLE_LOG + 1 else s * e.exp())
        return out[0], out[1], resolved


def check_fv(judge, entry, screen):
    flows, rate, when = entry
    name = "11 %s r=%s w=%s" % (" ".join("%s:%s" % f for f in flows), rate, when)
    for prec in (90, 200, 400):
        pv, fv, resolved = exact_dated(flows, rate, when, prec)
        if resolved:
            break
    else:
        pv = fv = Decimal(0)  # zero to 400 digits: amounts that cancel exactly
    shown_pv = audit.value_of(screen, FV_PV)
    refused = shown_pv is None
    if refused and not any(t.text == FV_TOO_LARGE for t in screen):
        judge.note("%s: refused without the message" % name)
        return False
    w = float(when)
    sizes = [abs(v) if v is not None else Decimal(2) ** 1025 for v in ((pv, fv) if w != 0 else (pv,))]
    judge.refusal(name, refused, max(sizes))
    if refused or small_as_zero(max(sizes)) >= DOUBLE_INFINITY:
        return False
    judge.figure(name + " present value", shown_pv, pv, dollars)
    if w == 0:
        return True
    label = ("Future value of this cash flow in %s years:" % plain_number(w) if w > 0
             else "Value of this cash flow %s years ago:" % plain_number(-w))
    shown_fv = audit.value_of(screen, label)
    if shown_fv is None:
        judge.note("%s: no line %r" % (name, label))
        return True
    judge.figure(name + " value at the date", shown_fv, fv, dollars)
    return True


def fv_session(entry):
    flows, rate, when = entry
    actions = []
    for i, (t, c) in enumerate(flows):
        actions += [("b", i + 1, t), ("b", 10 + i + 1, c)]
    actions += [("b", 21, rate), ("b", 22, when), ("p",), ("t",)]
    return 11, actions


def audit_present_values(rng, count, ctx, judge):
    valued = refused = 0
    while valued < count:
        entries = [drawn_within(lambda: fv_entry(rng), lambda e: typed_texts(fv_session(e)[1]), 5)
                   for _ in range(min(1000, 2 * count))]
        for entry, screens in zip(entries, audit.run([fv_session(e) for e in entries])):
            if check_fv(judge, entry, screens[0]):
                valued += 1
            else:
                refused += 1
    return "Present/Future Value: %d entries, %d valued, %d refused as too large" % (valued + refused, valued, refused)


# ---------------------------------------------------------------- code 12


IRR_FLOWS = 20
IRR_SETTLED = 1e-12  # the search's last step, relative to max(1, |rate|)
NO_RATE = "There is no solution for the implicit (or internal) rate of return!"


def irr_entry(rng):
    flows = []
    k = rng.choice([1, 2, 3, rng.randint(1, IRR_FLOWS), IRR_FLOWS])
    style = rng.random()
    for i in range(k):
        r = rng.random()
        if style < 0.4:
            t = str(i + rng.choice([0, 1]))
        elif r < 0.5:
            t = str(rng.randint(-50, 200))
        elif r < 0.8:
            t = decimal_text(rng, 10, -3, 3, negative=rng.random() < 0.2)
        else:
            t = rng.choice(["9999999999", "1e+9", "-99999", "1000", ".0001", "0"])
        r = rng.random()
        if r < 0.6:
            c = str(rng.randint(-999999, 999999))
        elif r < 0.85:
            c = decimal_text(rng, 10, -2, 9.9, negative=rng.random() < 0.4)
        else:
            c = rng.choice(["9999999999", "-999999999", ".01", "-1", "1e+99", "-1e+99"])
        flows.append((t, c))
    total = sum(float(c) for _, c in flows)
    r = rng.random()
    if r < 0.2:
        price = "0"
    elif r < 0.7:
        # A price the flows' present value crosses within the scan, often.
        v = abs(total) * rng.uniform(0.2, 1.5) if total else 100.0
        price = ("%.2f" % v).rstrip("0").rstrip(".")[:10] or "1"
    else:
        price = str(rng.randint(-99999, 999999))
    return flows, price


def fitting_text(x):
    """x in at most 10 characters, with as many digits as fit."""
    for digits in range(10, 0, -1):
        text = ("%%.%dg" % digits) % x
        if len(text) <= 10:
            return text
    return "%.0e" % x


def cancelling_entry(rng):
    """Flows that cancel to high order near a rate r0: S (1 - (1 + r0) x)^m
    x^t0 for x = 1 / (1 + r), amounts S C(m, j) (-(1 + r0))^j a year apart
    from t0; where their texts cannot hold them whole, as many digits as
    fit (the multiple root then splits into roots close together). The
    price, small beside them, places the roots near r0."""
    m = rng.randint(2, 9)
    r0 = rng.choice(["0", "0.1", "0.5", "1", "-0.5", "0.05",
                     "%.3f" % rng.uniform(-0.6, 3.0), "%.2f" % rng.uniform(-0.6, 3.0)])
    base = 1 + Fraction(r0)
    scale = 10 ** rng.choice([rng.randint(3, 30), rng.randint(3, 30), rng.randint(30, 120)])
    t0 = rng.randint(0, 3)
    flows = []
    for j in range(m + 1):
        c = scale * math.comb(m, j) * (-base) ** j
        flows.append((str(t0 + j), fitting_text(float(c))))
    price = rng.choice(["0", "1", "100", "500000", str(rng.randint(-99999, 999999)), fitting_text(scale * 1e-12)])
    return flows, price


def close_entry(rng):
    """Two or three crossings under half a percent apart: S times the
    product of (1 - g x) over their growths g = 1 + r, x = 1 / (1 + r),
    and sometimes another such factor or one without real roots, as
    amounts a year apart from a whole date t0; as many digits as fit (the
    roots move with them; the exact count is worked out from the texts)."""
    first = Fraction(rng.randint(-9000, 40000), 10000)  # -90% .. 400%
    growths = [1 + first]
    for _ in range(rng.choice([1, 1, 2])):
        growths.append(growths[-1] + Fraction(rng.randint(1, 49), 10000))
    poly = [Fraction(1)]
    factors = [[1, -g] for g in growths]
    r = rng.random()
    if r < 0.3:
        factors.append([1, -(1 + Fraction(rng.randint(-9000, 40000), 10000))])
    elif r < 0.5:
        factors.append([1, Fraction(rng.randint(-20, 20), 10), Fraction(rng.randint(150, 400), 100)])
    for f in factors:
        poly = [sum(poly[i] * f[k - i] for i in range(len(poly)) if 0 <= k - i < len(f))
                for k in range(len(poly) + len(f) - 1)]
    scale = Fraction(10) ** rng.randint(0, 6) * rng.choice([1, -1])
    t0 = rng.choice([0, 0, 1, 2])
    flows = [(str(t0 + j), fitting_text(float(scale * c))) for j, c in enumerate(poly)]
    price = "0"
    if t0 == 0 and rng.random() < 0.5:
        # The first amount as the price paid today.
        price = fitting_text(-float(Fraction(flows[0][1])))
        flows = flows[1:]
    return flows, price


def whole_years(flows):
    """Whether every date is a whole number of years, some 12 at most
    apart: then the crossings are counted exactly."""
    try:
        dates = [Fraction(t) for t, c in flows if Fraction(c) != 0] + [Fraction(0)]
    except ValueError:
        return False
    return all(d.denominator == 1 for d in dates) and max(dates) - min(dates) <= 12


def exact_value(flows, price, g):
    """PV - price and its derivative at the decimal rate g, at the context's
    precision, from the typed decimals; amounts due at one date summed
    first, exactly (1e+99 and -1e+99 due in 1,000 years, discounted to
    1e+268 each at -32%, would otherwise leave their rounding)."""
    lg = ln1p(g)
    dated = {}
    for t, c in flows:
        dated[t] = dated.get(t, Decimal(0)) + c
    terms = [(t, c * (-t * lg).exp()) for t, c in dated.items()]
    v = sum((x for _, x in terms), Decimal(0)) - price
    return v, -sum((t * x for t, x in terms), Decimal(0)) / (1 + g)


def root_near(flows, price, percent):
    """The exact roots within half a hundredth of a percent of `percent`: the
    present value less the price at 65 points across that width, at 40
    digits beyond the amounts' spread, each change of sign bisected to 100
    bits, and each point where it comes nearest 0 between two of the same
    sign taken where the derivative vanishes, a root where it touches 0
    there (to 1e-30 of the terms' sizes: a price met exactly at a double
    root, 1e+23 (1 - 1.1 / (1 + r))^2 at 10%)."""
    width = Decimal("0.0000501")
    with localcontext() as ctx:
        # 40 digits below the smallest amount's place beside the largest:
        # amounts of 1e+99 that cancel (at one date, or where their powers
        # meet) leave the small ones whole.
        sizes = [abs(typed(c)) for _, c in flows if typed(c) != 0] + [abs(typed(price))]
        sizes = [x for x in sizes if x != 0]
        spread = int((max(sizes) / min(sizes)).log10()) + 1 if sizes else 0
        ctx.prec = 40 + spread
        ctx.Emax, ctx.Emin = 999999999999999999, -999999999999999999
        exact = [(typed(t), typed(c)) for t, c in flows]
        price_d = typed(price)
        centre = Decimal(repr(percent)) / 100
        lo, hi = max(centre - width, Decimal("-0.999999")), centre + width
        grid = [lo + (hi - lo) * i / 64 for i in range(65)]
        values = [exact_value(exact, price_d, g)[0] for g in grid]
        if all(v == 0 for v in values):
            return [centre]  # the present value is the price at every rate
        found = []

        def bisect(a, b, fa, key):
            for _ in range(100):
                mid = (a + b) / 2
                fm = key(mid)
                if fm == 0:
                    return mid
                a, b, fa = (mid, b, fm) if (fm > 0) == (fa > 0) else (a, mid, fa)
            return (a + b) / 2

        for i in range(64):
            a, b, fa, fb = grid[i], grid[i + 1], values[i], values[i + 1]
            if fa == 0:
                found.append(a)
            elif (fa > 0) != (fb > 0) and fb != 0:
                found.append(bisect(a, b, fa, lambda g: exact_value(exact, price_d, g)[0]))
        if values[64] == 0:
            found.append(grid[64])
        for i in range(1, 64):
            v0, v1, v2 = values[i - 1], values[i], values[i + 1]
            if not ((v0 > 0) == (v1 > 0) == (v2 > 0) and abs(v1) <= abs(v0) and abs(v1) <= abs(v2)):
                continue
            d0, d2 = exact_value(exact, price_d, grid[i - 1])[1], exact_value(exact, price_d, grid[i + 1])[1]
            if d0 == 0 or (d0 > 0) == (d2 > 0):
                continue
            m = bisect(grid[i - 1], grid[i + 1], d0, lambda g: exact_value(exact, price_d, g)[1])
            size = sum(abs(c * (1 + m) ** -t) for t, c in exact) + abs(price_d)
            if abs(exact_value(exact, price_d, m)[0]) <= size * Decimal(10) ** -30:
                found.append(m)
        # Roots closer together than the points (two within 1.6e-6 of 0%,
        # where 1e+99 due in 1e+9 years and -1e+99 in 1e+10 years cancel):
        # Newton's method from the shown rate and the ends, each root
        # confirmed by the signs beside it.
        for start in ([] if found else [centre, lo, hi]):
            g = start
            for _ in range(60):
                v, d = exact_value(exact, price_d, g)
                if v == 0 or d == 0:
                    break
                g -= v / d
                # A step to -100% or below leaves the rates there are.
                if not g > -1:
                    break
            eps = Decimal(10) ** -25 * max(1, abs(g))
            if not g - eps > -1:
                continue
            below, above = exact_value(exact, price_d, g - eps)[0], exact_value(exact, price_d, g + eps)[0]
            if lo <= g <= hi and (below == 0 or above == 0 or (below > 0) != (above > 0)):
                found.append(g)
        return found


def heading_rates(text):
    """The count of rates and the rates listed by an Implicit Return heading."""
    if text == NO_RATE:
        return 0, []
    head, listed = text.split(": ", 1)
    m = re.search(r"(\d+) implicit", head)
    count = int(m.group(1)) if m else 1
    return count, [r.strip().rstrip("%").replace(",", "") for r in listed.split(";")]


def check_irr(judge, entry, screen):
    flows, price = entry
    flows = [(t, c) for t, c in flows if float(c) != 0]
    name = "12 %s p=%s" % (" ".join("%s:%s" % f for f in flows), price)
    heading = [t.text for t in screen if t.y == 25]
    if len(heading) != 1:
        judge.note("%s: no heading" % name)
        return
    count, shown = heading_rates(heading[0])
    judge.figures += 1
    if count != len(shown) and not (count > 10 and len(shown) == 10):
        judge.note("%s: the heading counts %d rates and lists %d" % (name, count, len(shown)))
    if whole_years(flows):
        judge.counted += 1
        exact = crossings(flows, price)
        if exact is None:  # the price at every rate: the first forty intervals' mid-points
            exact = [Fraction(0)] * 40
        judge.close += 1 if any(b - a < Fraction(1, 2) for a, b in zip(exact, exact[1:])) else 0
        if count != min(len(exact), 40):
            judge.note("%s: %d rates listed, %d crossings %s" % (name, count, len(exact),
                                                                [decimal_of(r) for r in exact]))
    # Every rate listed is an exact root, rounded: within the search's
    # settling distance of a boundary either neighbour.
    for i, s in enumerate(shown):
        judge.figures += 1
        roots = root_near(flows, price, float(s))
        if not roots:
            judge.note("%s: rate %d shows %s%%, no root near it" % (name, i + 1, s))
            continue
        verdicts = []
        for r in roots:
            exact = Fraction(r) * 100
            slack = max(Fraction(IRR_SETTLED) * max(1, abs(Fraction(r))) * 100, abs(exact) * BOUNDARY)
            low, high = rule(exact - slack), rule(exact + slack)
            verdicts.append("ok" if low == high == s or s == rule(exact) else
                            "boundary" if s in (low, high) else "no")
        if "ok" in verdicts:
            continue
        if "boundary" in verdicts:
            judge.boundary.append("%s: rate %d shows %s%%, exact %s%% within the search's settling distance"
                                  % (name, i + 1, s, [decimal_of(Fraction(r) * 100) for r in roots]))
        else:
            judge.note("%s: rate %d shows %s%%, exact %s%%" % (name, i + 1, s,
                                                             [decimal_of(Fraction(r) * 100) for r in roots]))


def irr_session(entry):
    flows, price = entry
    actions = []
    for i, (t, c) in enumerate(flows):
        actions += [("b", i + 1, t), ("b", IRR_FLOWS + i + 1, c)]
    actions += [("b", 2 * IRR_FLOWS + 1, price), ("p",), ("t",)]
    return 12, actions


def audit_implicit_returns(rng, count, judge, cancelling=False):
    done = 0
    judge.counted = judge.close = 0
    while done < count:
        def draw(i):
            return cancelling_entry(rng) if cancelling else close_entry(rng) if i % 3 == 0 else irr_entry(rng)
        entries = [drawn_within(lambda: draw(i), lambda e: typed_texts(irr_session(e)[1]), 10)
                   for i in range(min(500, 2 * count))]
        for entry, screens in zip(entries, audit.run([irr_session(e) for e in entries])):
            check_irr(judge, entry, screens[0])
            done += 1
    return ("Implicit Return: %d entries (their rates); %d of whole years, their crossings counted exactly,"
            " %d of them with two crossings under half a percent apart" % (done, judge.counted, judge.close))


# ---------------------------------------------------------------- main


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--code", type=int, choices=[11, 12, 13], action="append")
    parser.add_argument("--count", type=int, default=10000, help="valued entries per calculator")
    parser.add_argument("--seed", type=int, default=34)
    parser.add_argument("--cancelling", action="store_true",
                        help="Implicit Return: only flows that cancel to high order near a rate")
    args = parser.parse_args()
    codes = args.code or [11, 12, 13]
    with localcontext() as ctx:
        ctx.prec = 90
        ctx.Emax, ctx.Emin = 999999999999999999, -999999999999999999
        judge = Judge()
        summary = []
        for code in codes:
            rng = random.Random(args.seed * 100 + code)
            if code == 13:
                summary.append(audit_annuities(rng, args.count, ctx, judge))
            elif code == 11:
                summary.append(audit_present_values(rng, args.count, ctx, judge))
            else:
                summary.append(audit_implicit_returns(rng, args.count, judge, args.cancelling))
    for line in summary:
        print(line)
    print("%d figures compared, %d mismatches; %d within 1e-15 of a rounding boundary shown as the exact value"
          " rounds, %d shown as its other neighbour (listed)"
          % (judge.figures, len(judge.mismatches), judge.at_boundary, len(judge.boundary)))
    for line in judge.boundary:
        print("boundary: " + line)
    for line in judge.mismatches[:200]:
        print("MISMATCH: " + line)
    return 1 if judge.mismatches else 0


if __name__ == "__main__":
    sys.exit(main())
