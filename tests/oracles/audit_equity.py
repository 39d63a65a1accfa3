#!/usr/bin/env python3
"""Randomized audit of the stock and option calculators, outside CI: codes
17 Stocks (Dividend-Discount), 18 Stocks (Multi-Stage), 19 Stocks
(Price/Earnings) and 22 Options.

Draws random entries that the boxes accept (eight typed characters: whole
numbers up to 99,999,999, decimals of every length, exponents up to 1e+307,
weighted to the extremes), types them into the program through its audit
tool (tests/oracles/audit.py), and compares every figure the results show
with its exact value worked out here from the typed decimals: fractions
where the formula is rational, the decimal module at 60 to 120 digits
where it has powers, logarithms and the normal distribution.

The rule: a figure equals its exact value taken to 15 significant digits
and then rounded half away from zero (to its decimals, or to 9 digits in
exponent form above 10^12). Where the exact value lies within 1e-15
(relative) of a rounding boundary, either neighbour passes; such figures
are counted and listed.

Iterative answers keep the program's own stopping rule, so they are checked
against what that rule accepts: a solved required return or implicit return
must lie where the value is within the program's tolerance of the price
(every figure shown between the roundings of the ends of that range), and a
duration computed at it between the durations at those ends. The implied
standard deviation search is replayed with exact valuations, step by step.

    python3 tests/oracles/audit_equity.py [count per calculator] [seed] [codes...]

The default count is 10,000 accepted entries per calculator. Refusals are
counted apart: a refusal the program makes for numbers beyond its range is
checked to be one (the exact figure beyond the double range, or no rate).
Exits with 1 when any figure fails.
"""

import math
import random
import sys
from decimal import Decimal, localcontext, Context, ROUND_HALF_UP, MAX_EMAX, MIN_EMIN
from fractions import Fraction

import audit
from box_rule import drawn_within, typed_texts
import options
import stock_div
from figure_texts import BOUNDARY, accepted, direct, dollar_text, number_text, round_half_away

DOUBLE_MAX = Fraction(1.7976931348623157e308)


def number_text_fixed(places):
    return lambda q: number_text(q, places)


def typed(text):
    """The exact decimal a typed text stands for, as the program reads it."""
    return Fraction(Decimal(repr(float(text))))


# ---------------------------------------------------------------------------
# Tallies.

class Tally:
    def __init__(self, name):
        self.name = name
        self.sessions = 0
        self.figures = 0
        self.refused = 0
        self.boundary = []
        self.failures = []
        self.refusals = {}
        self.missed = []
        self.hard = {}  # kinds of hard entries answered, and how many

    def figure(self, label, shown, q, fmt, entries):
        self.figures += 1
        texts = accepted(q, fmt)
        near = len(texts) > 1
        if shown not in texts:
            self.failures.append("%s: %s shows %r, exact %s gives %r" % (entries, label, shown, _dec(q), fmt(q)))
        elif near:
            self.boundary.append("%s: %s %r (exact %s)" % (entries, label, shown, _dec(q)))

    def ranged(self, label, shown, lo, hi, fmt, entries):
        """A figure from an iteration: any text between those of lo and hi."""
        self.figures += 1
        lo, hi = min(lo, hi), max(lo, hi)
        below = lo * (1 - BOUNDARY) if lo > 0 else lo * (1 + BOUNDARY)
        above = hi * (1 + BOUNDARY) if hi > 0 else hi * (1 - BOUNDARY)
        # Each end by the rule and rounded directly (see accepted), the wider.
        texts = [min(fmt(below), direct(fmt, below), key=_parse_or_zero),
                 max(fmt(above), direct(fmt, above), key=_parse_or_zero)]
        if shown in texts:
            return
        # A solved figure that rounds to 0 shows as an empty box.
        value = 0 if shown == "" else _parse(shown)
        if value is None or not (_parse_or_zero(texts[0]) <= value <= _parse_or_zero(texts[1])):
            self.failures.append("%s: %s shows %r, outside [%s, %s] (%s .. %s)" %
                                 (entries, label, shown, texts[0], texts[1], _dec(lo), _dec(hi)))

    def fail(self, text):
        self.failures.append(text)

    def refusal(self, warning):
        self.refused += 1
        self.refusals[warning] = self.refusals.get(warning, 0) + 1

    def report(self):
        print("%s: %d sessions accepted, %d figures checked, %d refused, %d within the boundary rule, %d failures"
              % (self.name, self.sessions, self.figures, self.refused, len(self.boundary), len(self.failures)))
        for w, n in sorted(self.refusals.items()):
            print("  refused %d: %s" % (n, w))
        for w, n in sorted(self.hard.items()):
            print("  answered %d: %s" % (n, w))
        print("  refused though a root exists: %d" % len(self.missed))
        for b in self.boundary:
            print("  boundary: " + b)
        for m in self.missed:
            print("  search: " + m)
        for f in self.failures[:40]:
            print("  FAIL: " + f)
        if len(self.failures) > 40:
            print("  ... %d more failures" % (len(self.failures) - 40))


def _dec(q):
    q = Fraction(q)
    with localcontext() as ctx:
        ctx.prec = 25
        return str(Decimal(q.numerator) / Decimal(q.denominator))


def _parse(text):
    t = text.replace("$", "").replace(",", "").replace("%", "").replace(" years", "")
    try:
        return Fraction(Decimal(t))
    except Exception:
        return None


def _parse_or_zero(text):
    """_parse, with the empty text of a box holding 0."""
    value = _parse(text)
    return 0 if value is None else value


def value_after(screen, label):
    return audit.value_of(screen, label)


_FRESH = {}


def warning_of(code, screen):
    """The warning line of an entry screen: the text with words in it that a
    fresh entry screen of the calculator does not show."""
    if code not in _FRESH:
        setup = {18: [("p",)]}.get(code, [])
        _FRESH[code] = {t.text for t in audit.run([(code, setup + [("t",)])])[0][0]}
    for t in reversed(screen):
        if t.text not in _FRESH[code] and any(c.isalpha() for c in t.text.replace("e+", "").replace("e-", "")):
            return t.text
    return None


# ---------------------------------------------------------------------------
# Random typed entries: at most eight characters, as the field takes them.

def _digits(rng, n):
    return "".join(rng.choice("0123456789") for _ in range(n))


def _fit(text):
    return text if len(text) <= 8 else text[:8]


def amount_text(rng, negative=False):
    """A positive amount as typed (or, with negative, either sign)."""
    kind = rng.random()
    sign = "-" if negative and rng.random() < 0.4 else ""
    room = 8 - len(sign)
    if kind < 0.25:
        text = "%d.%02d" % (rng.randint(0, 999), rng.randint(0, 99))
    elif kind < 0.40:
        text = str(rng.randint(1, 10**rng.randint(1, room) - 1))
    elif kind < 0.50:
        text = "9" * room
    elif kind < 0.70:
        whole = rng.randint(0, room - 2)
        text = (_digits(rng, whole).lstrip("0") or ("0" if rng.random() < 0.5 else "")) + "."
        text += _digits(rng, room - len(text))
    elif kind < 0.80:
        text = "." + "0" * rng.randint(0, room - 2) + str(rng.randint(1, 9))
    else:
        mant = str(rng.randint(1, 9))
        if rng.random() < 0.5:
            mant += "." + _digits(rng, rng.randint(1, 2))
        exp = rng.choice([rng.randint(-307, 307), rng.randint(-30, 30), rng.randint(10, 99)])
        etext = "e%s%d" % ("-" if exp < 0 else "+", abs(exp))
        text = mant[:room - len(etext)].rstrip(".") + etext
    text = sign + text
    if text in ("", ".", "-", "-.") or float(text) == 0:
        text = sign + "1"
    return _fit(text)


def rate_text(rng, low=-100, allow_huge=True):
    """A rate in percent above `low`."""
    kind = rng.random()
    if kind < 0.30:
        text = "%d.%02d" % (rng.randint(0, 30), rng.randint(0, 99))
    elif kind < 0.40:
        text = "-%d.%s" % (rng.randint(0, 99), _digits(rng, rng.randint(1, 4)))
    elif kind < 0.50:
        text = "-99." + "9" * rng.randint(1, 5)
    elif kind < 0.60:
        text = str(rng.randint(1, 99999999))
    elif kind < 0.75:
        whole = rng.randint(0, 5)
        text = (_digits(rng, whole).lstrip("0") or "0") + "." + _digits(rng, rng.randint(1, 7 - whole))
    elif kind < 0.85 and allow_huge:
        text = "%de+%d" % (rng.randint(1, 9), rng.randint(1, 307))
    elif kind < 0.92:
        text = "." + "0" * rng.randint(0, 5) + str(rng.randint(1, 9))
    else:
        text = "0"
    text = _fit(text)
    if float(text) <= low:
        text = "0"
    return text


def close_above(rng, text):
    """A typed number a little above `text` (a plain decimal): its last digit
    or one of the digits before it raised, within eight characters."""
    value = Decimal(text)
    places = max(0, -value.as_tuple().exponent)
    room = 8 - len(text)
    places += rng.randint(0, max(0, room))
    step = Decimal(1).scaleb(-places) * rng.choice([1, 1, 3, 10, 100])
    out = str(value + step)
    if len(out) > 8 or "E" in out:
        out = str(value + 1)
    return out if len(out) <= 8 and float(out) > float(text) else "99999999"


def days_text(rng):
    kind = rng.random()
    if kind < 0.4:
        return str(rng.randint(1, 400))
    if kind < 0.6:
        return str(rng.randint(1, 99999999))
    if kind < 0.7:
        return "99999999"
    if kind < 0.8:
        return "%d.%d" % (rng.randint(1, 999), rng.randint(0, 9))
    return str(rng.choice([1, 2, 7, 30, 47, 90, 182, 365, 366, 730, 3650, 36500]))


# ---------------------------------------------------------------------------
# Code 17: the constant-dividend-growth model.

DIV_LABELS = {
    "n": "Number of dividends per year:",
    "D": "Size of the next dividend:",
    "G": "Annual growth rate of dividends:",
    "R": "Shareholders' annual required return:",
    "P": "Price of stock",
}


def dividend_session(rng):
    choice = rng.choice([0, 1, 2, 2])
    n = rng.choice(["1", "2", "4", "12", "365", "99999999", str(rng.randint(1, 99999999)), str(rng.randint(1, 99))])
    D = amount_text(rng)
    G = rate_text(rng)
    R = rate_text(rng)
    P = amount_text(rng)
    if choice == 2 and rng.random() < 0.5 and "e" not in G:
        # Close rates: the price from a small difference of typed rates.
        R = close_above(rng, G)
    entries = {"n": n, "D": D}
    if choice != 0:
        entries["G"] = G
    if choice != 1:
        entries["R"] = R
    if choice != 2:
        entries["P"] = P
    actions = [("r", choice)]
    for key, box in (("n", 1), ("D", 2), ("G", 3), ("R", 4), ("P", 5)):
        if key in entries:
            actions.append(("b", box, entries[key]))
    actions += [("p",), ("t",)]
    return choice, entries, actions


def dividend_exact(choice, e):
    """The figures by stock_div.py from the typed decimals (their shortest
    texts): G, R, P and the duration; None where the price is infinite."""
    name = {0: "kSolveGrowth", 1: "kSolveReturn", 2: "kSolvePrice"}[choice]
    D, G, R, P = (typed(e.get(k, "0")) for k in ("D", "G", "R", "P"))
    if choice == 2 and not G < R:
        return None
    solved, duration = stock_div.solve(name, int(e["n"]), *[Fraction(v) for v in (D, G, R, P)])
    figures = {"G": G, "R": R, "P": P, "duration": duration}
    figures[{0: "G", 1: "R", 2: "P"}[choice]] = solved
    return figures


def dividend_refusal_ok(choice, e, warning):
    """Whether a refusal is one the checks make: entries out of range, or an
    exact figure beyond the double range."""
    n = float(e["n"])
    if n <= 0 or n != int(n) or n > 99999999:
        return True
    if typed(e["D"]) <= 0:
        return True
    if choice != 0 and typed(e["G"]) <= -100:
        return True
    if choice != 1 and typed(e["R"]) <= -100:
        return True
    if choice == 2 and typed(e["G"]) >= typed(e["R"]):
        return True
    if choice != 2 and typed(e["P"]) <= 0:
        return True
    x = dividend_exact(choice, e)
    return x is not None and any(abs(v) > DOUBLE_MAX for v in x.values())


def audit_dividend(tally, rng, count):
    while tally.sessions < count:
        batch = [drawn_within(lambda: dividend_session(rng), lambda b: typed_texts(b[-1]), 8) for _ in range(500)]
        screens = audit.run([(17, a) for _, _, a in batch])
        for (choice, e, _), shot in zip(batch, screens):
            screen = shot[0]
            label = " ".join("%s=%s" % kv for kv in sorted(e.items())) + " solve %d" % choice
            if value_after(screen, DIV_LABELS["n"]) is None:
                warning = warning_of(17, screen)
                tally.refusal(warning)
                if not dividend_refusal_ok(choice, e, warning):
                    tally.fail("%s: refused (%s)" % (label, warning))
                continue
            tally.sessions += 1
            x = dividend_exact(choice, e)
            tally.figure("n", value_after(screen, DIV_LABELS["n"]), int(e["n"]), lambda q: str(round_half_away(Fraction(q))), label)
            tally.figure("D", value_after(screen, DIV_LABELS["D"]), typed(e["D"]), dollar_text, label)
            tally.figure("G", value_after(screen, DIV_LABELS["G"]), x["G"], lambda q: number_text(q, 2) + "%",
                         label)
            tally.figure("R", value_after(screen, DIV_LABELS["R"]), x["R"], lambda q: number_text(q, 2) + "%",
                         label)
            tally.figure("P", value_after(screen, DIV_LABELS["P"]), x["P"], dollar_text, label)
            line = [t.text for t in screen if t.text.startswith("Duration of this stock:")]
            tally.figure("duration", line[0] if line else None, x["duration"],
                         lambda q: "Duration of this stock:  " + number_text(q, 2) + " years", label)
            if tally.sessions >= count:
                break




# ---------------------------------------------------------------------------
# Code 18: the multi-stage model, from the stage sums of multistage.py.

FREQUENCIES = {5: 1, 6: 2, 7: 4, 8: 12}


def _multistage_context():
    return Context(prec=120, Emax=MAX_EMAX, Emin=MIN_EMIN, traps=[])


def length_text(rng):
    kind = rng.random()
    if kind < 0.35:
        return str(rng.randint(0, 60))
    if kind < 0.55:
        return str(rng.randint(1, 99999999))
    if kind < 0.70:
        return "99999999"
    if kind < 0.80:
        return "%d.%d" % (rng.randint(0, 99), rng.randint(0, 9))
    if kind < 0.85:
        return "-0.%d" % rng.randint(1, 9)
    return str(rng.randint(100, 5000))


def multistage_session(rng):
    stages = rng.randint(1, 5)
    freq = rng.choice([5, 6, 7, 8])
    solve = rng.choice([1, 2, 2])  # 1 the required return, 2 the price
    boxes = {1: amount_text(rng)}
    final_box = 10 if stages == 5 else 2 * stages + 1
    for j in range(1, stages):
        boxes[2 * j] = length_text(rng)
        boxes[2 * j + 1] = rate_text(rng)
    boxes[final_box] = rate_text(rng, allow_huge=rng.random() < 0.3)
    if solve == 2:
        if rng.random() < 0.4 and "e" not in boxes[final_box]:
            boxes[11] = close_above(rng, boxes[final_box])
        else:
            boxes[11] = rate_text(rng)
    else:
        boxes[12] = amount_text(rng)
    actions = [("r", stages - 1), ("r", freq), ("p",), ("r", 0 if solve == 1 else 1)]
    for box, text in sorted(boxes.items()):
        actions.append(("b", box, text))
    # The results, then the grid again with the other quantity chosen: the
    # solved value stands in its box.
    actions += [("p",), ("t",), ("p",), ("r", 1 if solve == 1 else 0), ("t",)]
    return (stages, FREQUENCIES[freq], solve), boxes, actions


def multistage_refusal(key, boxes):
    """Whether the entries fail a check (None when they pass)."""
    stages, per_year, solve = key
    value = lambda b: typed(boxes.get(b, "0"))
    final = value(10 if stages == 5 else 2 * stages + 1)
    if value(1) <= 0:
        return True
    for j in range(1, stages):
        if int(float(boxes.get(2 * j, "0"))) < 0:
            return True
    if final <= -100 or any(value(2 * j + 1) <= -100 for j in range(1, stages)):
        return True
    if solve == 2 and (value(11) <= -100 or final >= value(11)):
        return True
    if solve == 1 and value(12) <= 0:
        return True
    return None


def box_text(q):
    """formatBox(value, 2) for the exact value q."""
    q = Fraction(q)
    if abs(q) > 10**12:
        t = number_text(q, 2)  # d.dddddddde+XX, as the results write it
        mantissa, exponent = t.split("e")
        mantissa = mantissa.rstrip("0")
        return mantissa + "e" + exponent
    t = number_text(q, 2).replace(",", "")
    negative = t.startswith("-")
    whole, part = t.lstrip("-").split(".")
    part = part.rstrip("0")
    whole = "" if whole == "0" else whole
    text = whole + ("." + part if part else "")
    return ("-" + text) if negative and text else text


def _grid_box(screen, prompt_start):
    prompt = [t for t in screen if t.text.startswith(prompt_start)]
    if not prompt:
        return None
    y = prompt[0].y
    box = [t.text for t in screen if t.x > 400 and 0 < t.y - y <= 8]
    return box[0] if box else ""


def _after(screen, prefix):
    line = [t.text for t in screen if t.text.startswith(prefix)]
    return line[0][len(prefix):] if line else None


def audit_multistage(tally, rng, count):
    import multistage
    while tally.sessions < count:
        batch = [drawn_within(lambda: multistage_session(rng), lambda b: typed_texts(b[-1]), 8) for _ in range(200)]
        shots = audit.run([(18, a) for _, _, a in batch])
        for (key, boxes, _), shot in zip(batch, shots):
            stages, per_year, solve = key
            results, grid = shot
            label = "stages %d, %d a year, solve %d: %s" % (stages, per_year, solve,
                                                             " ".join("%d=%s" % b for b in sorted(boxes.items())))
            price_text = _after(results, "Price of this stock:  ")
            if price_text is None:
                warning = warning_of(18, results)
                tally.refusal(warning)
                verdict = multistage_refusal(key, boxes) or _multistage_refusal_ok(multistage, key, boxes, warning)
                if verdict == "missed":
                    tally.missed.append("%s: refused (%s), though rates within the tolerance exist" % (label, warning))
                elif not verdict:
                    tally.fail("%s: refused (%s)" % (label, warning))

                continue
            tally.sessions += 1
            return_text = _after(results, "Shareholders' annual required return:  ")
            dividend_line = [t.text for t in results if t.text.startswith("The size of the next ")]
            tally.figure("dividend", dividend_line[0].split("$", 1)[1] if dividend_line else None, typed(boxes[1]),
                         lambda q: number_text(q, 2), label)
            duration_text = _after(results, "Duration of this stock:  ")
            with localcontext(_multistage_context()):
                s = multistage.Stages(stages, per_year, sorted(boxes.items()))
                if solve == 2:
                    R = Decimal(repr(float(boxes[11])))
                    d = R / 100 / per_year - s.final
                    value, weighted = s.sums(d)
                    price, duration = Fraction(value), Fraction(weighted / value / per_year)
                    tally.figure("price", price_text, price, dollar_text, label)
                    tally.figure("duration", duration_text, duration, lambda q: number_text(q, 2) + " years", label)
                    tally.figure("return", return_text, typed(boxes[11]), lambda q: number_text(q, 2) + "%", label)
                    tally.figure("price box", _grid_box(grid, "Price of stock (if"), price, box_text, label)
                else:
                    P = Decimal(repr(float(boxes[12])))
                    lo_d = _spread_at(s, P * (1 + Decimal("1e-4")))
                    hi_d = _spread_at(s, P * (1 - Decimal("1e-4")))
                    low, high = Fraction(s.annual(lo_d)), Fraction(s.annual(hi_d))
                    r_low = s.final + lo_d
                    x = float(r_low)
                    if not any(r_low <= Decimal(c) <= s.final + hi_d and Decimal(c) > s.final
                               for c in (x, math.nextafter(x, math.inf), math.nextafter(math.nextafter(x, math.inf),
                                                                                        math.inf))):
                        tally.hard["no double rate within the tolerance"] = \
                            tally.hard.get("no double rate within the tolerance", 0) + 1
                    d_low = Fraction(s.sums(hi_d)[1] / P / per_year)
                    d_high = Fraction(s.sums(lo_d)[1] / P / per_year)
                    tally.figure("price", price_text, typed(boxes[12]), dollar_text, label)
                    tally.ranged("return", return_text, low, high, lambda q: number_text(q, 2) + "%", label)
                    tally.ranged("duration", duration_text, d_low, d_high, lambda q: number_text(q, 2) + " years",
                                 label)
                    tally.ranged("return box", _grid_box(grid, "Shareholders' annual required return (if"), low, high,
                                 box_text, label)
            if tally.sessions >= count:
                break


SPREAD_LOW, SPREAD_HIGH = Decimal("1e-900"), Decimal("1e900")


def _spread_at(s, price):
    """The d > 0 where V(f + d) equals `price`, over every rate a double
    holds; the nearer end of that range where the root lies beyond it."""
    if not s.sums(SPREAD_LOW)[0] > price:
        return SPREAD_LOW
    if not price > s.sums(SPREAD_HIGH)[0]:
        return SPREAD_HIGH
    return s.spread_at(price, SPREAD_LOW, SPREAD_HIGH, Decimal("1e-40"))


def _multistage_refusal_ok(multistage, key, boxes, warning):
    """A refusal for figures beyond the program's range: the price, the
    required return or the duration beyond the double range."""
    stages, per_year, solve = key
    with localcontext(_multistage_context()):
        s = multistage.Stages(stages, per_year, sorted(boxes.items()))
        if solve == 2:
            d = Decimal(repr(float(boxes[11]))) / 100 / per_year - s.final
            value, weighted = s.sums(d)
            return value > DOUBLE_MAX or weighted / value / per_year > DOUBLE_MAX
        P = Decimal(repr(float(boxes[12])))
        # One rate prices the share (the value falls from infinity to 0 above
        # f): a refusal only for a rate or a duration there beyond doubles.
        # Below r - f = 1e-900 the perpetuity carries the rest of the price,
        # at least P - V(f + 1e-900), with a weight above 1/1e-900 periods.
        below = s.sums(SPREAD_LOW)[0]
        if not below > P and (P - below) / P / SPREAD_LOW / per_year > DOUBLE_MAX:
            return True
        d = _spread_at(s, P)
        duration = s.sums(d)[1] / P / per_year
        if abs(s.annual(d)) > DOUBLE_MAX or duration > DOUBLE_MAX:
            return True
        return "missed"


# ---------------------------------------------------------------------------
# Code 19: the price-earnings model.

PE_PROMPTS = 6


def horizon_text(rng):
    kind = rng.random()
    if kind < 0.35:
        return str(rng.randint(1, 50))
    if kind < 0.55:
        return "%d.%s" % (rng.randint(0, 40), _digits(rng, rng.randint(1, 3)))
    if kind < 0.65:
        return "." + _digits(rng, rng.randint(1, 4)).rstrip("0") + "1"
    if kind < 0.75:
        return str(rng.choice([1300, 2249, 99999999, 1000000, 500]))
    return str(rng.randint(51, 99999999))


def growth_text(rng):
    kind = rng.random()
    if kind < 0.08:
        return "-%d" % rng.randint(100, 400)
    if kind < 0.12:
        return "-100"
    return rate_text(rng, allow_huge=rng.random() < 0.2)


def pe_session(rng):
    e = {1: horizon_text(rng),
         2: "%d.%02d" % (rng.randint(0, 20), rng.randint(1, 99)) if rng.random() < 0.7 else amount_text(rng),
         3: growth_text(rng), 4: growth_text(rng),
         5: rng.choice(["20", "15", "10", "25"]) if rng.random() < 0.5 else amount_text(rng),
         6: "0" if rng.random() < 0.15 else (rng.choice(["20", "18", "12"]) if rng.random() < 0.5 else amount_text(rng))}
    actions = [("b", box, text) for box, text in sorted(e.items())] + [("p",), ("t",)]
    return e, actions


def _pe_context():
    return Context(prec=60, Emax=MAX_EMAX, Emin=MIN_EMIN, traps=[])


def _typed_decimal(text):
    return Decimal(repr(float(text)))


def pe_end_price(e):
    H, B, c, end = _typed_decimal(e[1]), _typed_decimal(e[4]), _typed_decimal(e[5]), _typed_decimal(e[6])
    if end == 0:
        return Decimal(0)
    g = 1 + B / 100
    if H == H.to_integral_value():
        power = g ** int(H)
    elif g < 0:
        return None
    elif g == 0:
        power = Decimal(0)
    else:
        power = (H * g.ln()).exp()
    return 100 / c * power * end


def pe_value(e, end, r, v=None):
    """V(r) - 100, at the context's precision, for r > -1; or at 1 + r = v
    where that lies too near 0 for r to carry it."""
    H, d, G = _typed_decimal(e[1]), _typed_decimal(e[2]), _typed_decimal(e[3])
    whole = int(H)
    g = 1 + G / 100
    v = 1 + r if v is None else v
    q = g / v
    total = Decimal(0)
    if whole >= 1:
        total += d / v * (Decimal(whole) if q == 1 else (1 - q ** whole) / (1 - q))
    if H > whole and g != 0:
        total += (H - whole) * d * (((H - 1) * g.ln()).exp() if g > 0 else Decimal(0)) / (H * v.ln()).exp()
    total += end / (H * v.ln()).exp()
    return total - 100


def pe_return_ok(e, end, shown):
    """Whether some rate that the shown percentage rounds from has a value
    within 1e-4 of the index (the stopping rule)."""
    value = _parse(shown)
    if value is None:
        return False
    # The rates whose text is the one shown: half a unit of its last digit
    # either side, from the text itself.
    mantissa = shown.replace("%", "").replace(",", "")
    if "e" in mantissa:
        digits, exponent = mantissa.split("e")
        half = Fraction(5, 10**9) * Fraction(10) ** int(exponent)
    else:
        half = Fraction(5, 1000)
    lo, hi = (value - half) / 100, (value + half) / 100
    lo, hi = lo - abs(lo) * 2 * BOUNDARY, hi + abs(hi) * 2 * BOUNDARY
    deep = lo <= Fraction(-1) + Fraction(1, 10**30)
    lo = max(lo, Fraction(-1) + Fraction(1, 10**30))
    with localcontext(_pe_context()):
        points = [lo + (hi - lo) * k / 64 for k in range(65)]
        gaps = [pe_value(e, end, Decimal(p.numerator) / Decimal(p.denominator)) for p in points]
        if deep:
            # The text reaches -100%: 1 + r down to e^-1e10, below which no
            # entry the boxes take has a root.
            gaps = [pe_value(e, end, None, v) for v in _deep_points()] + gaps
        gaps = [gp for gp in gaps if not gp.is_nan()]
        tolerance = Decimal("1e-4")
        if any(abs(gp) <= tolerance for gp in gaps):
            return True
        return any((a < 0) != (b < 0) for a, b in zip(gaps, gaps[1:]))


def _deep_points():
    """1 + r = e^-(10^k), k = 10 down to 2: from e^-1e10 to below 1e-30."""
    return [(-(Decimal(10) ** k)).exp() for k in range(10, 1, -1)]


def pe_refusal_ok(e, warning):
    H, d, G, B, c, end_ratio = (_typed_decimal(e[k]) for k in range(1, 7))
    if H <= 0 or d <= 0 or c <= 0 or end_ratio < 0:
        return True
    fractional = H != H.to_integral_value()
    if fractional and (G < -100 or (G == -100 and H < 1)):
        return True
    with localcontext(_pe_context()):
        end = pe_end_price(e)
        if end is None or abs(end) > DOUBLE_MAX:
            return True
        if warning == "The rate of return is too large to show.":
            # Still above 100 at the largest rate the screen shows (its
            # percentage the largest double): the value falls to 0 beyond.
            return pe_value(e, end, None, Decimal(int(DOUBLE_MAX)) / 100 + 1) > 0
        if warning != "No rate of return makes these cash flows worth the current price.":
            return False
        # No rate: no change of sign of V - 100 on a grid of 1 + r from
        # 1e-30 to 1e300, and below it down to e^-1e10 (where r is -100% to
        # every digit shown), and no point within the tolerance. Otherwise
        # the refusal is the search's own: it misses a rate.
        grid = _deep_points() + [Decimal(10) ** (Decimal(k) / 8) for k in range(-240, 2401)]
        points = [(x, gp) for x, gp in ((x, pe_value(e, end, None, x)) for x in grid) if not gp.is_nan()]
        for (x0, a), (x1, b) in zip(points, points[1:]):
            if abs(a) > Decimal("1e-4") and (a < 0) == (b < 0):
                continue
            return "missed"
        return True


def _pe_horizon_text(text):
    x = float(text)
    if x == int(x) and abs(x) < 1e15:
        return str(int(x))
    return "%.15g" % x


def audit_price_earnings(tally, rng, count):
    while tally.sessions < count:
        batch = [drawn_within(lambda: pe_session(rng), lambda b: typed_texts(b[-1]), 8) for _ in range(200)]
        shots = audit.run([(19, a) for _, a in batch])
        for (e, _), shot in zip(batch, shots):
            screen = shot[0]
            label = " ".join("%d=%s" % kv for kv in sorted(e.items()))
            current = value_after(screen, "Current price (an index):")
            if current is None:
                warning = warning_of(19, screen)
                tally.refusal(warning)
                verdict = pe_refusal_ok(e, warning)
                if verdict == "missed":
                    tally.missed.append("%s: refused, though rates within the tolerance exist" % label)
                elif not verdict:
                    tally.fail("%s: refused (%s)" % (label, warning))
                continue
            tally.sessions += 1
            tally.figure("current price", current, 100, dollar_text, label)
            end_label = "Price after " + _pe_horizon_text(e[1]) + " years:"
            with localcontext(_pe_context()):
                end = pe_end_price(e)
            tally.figure("end price", value_after(screen, end_label), options.fraction(end), dollar_text, label)
            shown = value_after(screen, "Implicit rate of return provided by cash flow and terminal price:")
            tally.figures += 1
            if shown == "-100.00%":
                tally.hard["return shown as -100.00%"] = tally.hard.get("return shown as -100.00%", 0) + 1
            if shown is None or not pe_return_ok(e, end, shown):
                tally.fail("%s: return %r has no value within 1e-4 of 100 among the rates it rounds from" %
                           (label, shown))
            if tally.sessions >= count:
                break


# ---------------------------------------------------------------------------
# Code 22: options. The normal distribution is the program's definition: the
# tail Q(x) is the series 1/2 - c x e^(-x^2/8) S(x), summed here until it
# stops changing at the working precision, up to 6.8, and the asymptotic
# formula above, with c = 0.3989422804014327 as written.

def option_figures(S, K, days, R, sd):
    return options.figures(S, K, days, R, sd)


def option_put(S, K, days, R, price):
    return options.typed_put(S, K, days, R, price)


OPTION_LABELS = ["S", "K", "days", "R", "sd", "hedge", "call", "put"]


def option_session(rng):
    choice = rng.choice([1, 2, 2])
    S = amount_text(rng)
    kind = rng.random()
    if kind < 0.3:
        K = S
    elif kind < 0.45 and "e" not in S:
        K = close_above(rng, S) if rng.random() < 0.5 else _shorter(S)
    else:
        K = amount_text(rng)
    days = days_text(rng)
    kind = rng.random()
    if kind < 0.15:
        R = "0"
    elif kind < 0.25:
        R = "%s%de-%d" % (rng.choice(["", "-"]), rng.randint(1, 9), rng.randint(1, 300))
    else:
        R = rate_text(rng)
    e = {"S": S, "K": K, "days": days, "R": R}
    if choice == 2:
        kind = rng.random()
        if kind < 0.15:
            e["sd"] = "%de-%d" % (rng.randint(1, 9), rng.randint(1, 300))
        elif kind < 0.6:
            e["sd"] = "%d.%d" % (rng.randint(0, 150), rng.randint(0, 99))
        else:
            e["sd"] = amount_text(rng)
    else:
        e["price"] = call_price_text(rng, S, K)
    actions = [("r", 0 if choice == 1 else 1)]
    for key, box in (("S", 1), ("K", 2), ("days", 3), ("R", 4), ("sd", 5), ("price", 6)):
        if key in e:
            actions.append(("b", box, e[key]))
    actions += [("p",), ("t",)]
    return choice, e, actions


def _shorter(text):
    """The text without its last digit, where that leaves a positive number."""
    try:
        return text[:-1] if float(text[:-1]) > 0 else text
    except ValueError:
        return text


def call_price_text(rng, S, K):
    """A call price, mostly between max(S - K, 0) and S, as typed."""
    s, k = Decimal(repr(float(S))), Decimal(repr(float(K)))
    low = max(s - k, Decimal(0))
    kind = rng.random()
    if kind < 0.1:
        return S
    if kind < 0.2 and low > 0:
        return _fit(format(low.normalize(), "f")) if len(format(low.normalize(), "f")) <= 8 else S
    u = Decimal(rng.random())
    value = low + (s - low) * u
    for places in range(8, -1, -1):
        text = format(round(value, places), "f") if value < 10**8 else "%.2e" % value
        if len(text) <= 8 and float(text) > 0:
            return text
    return "%.1e" % float(value)


def option_refusal_ok(choice, e, warning):
    S, K, R = typed(e["S"]), typed(e["K"]), typed(e["R"])
    days = int(float(e["days"]))
    if S <= 0 or K <= 0 or days <= 0 or R <= -100 or 1 + R * days / 36500 <= 0:
        return True
    if choice == 2:
        sd = typed(e["sd"])
        if sd <= 0:
            return True
        call, hedge, put = option_figures(S, K, days, R, sd)
        return max(abs(call), abs(put)) > DOUBLE_MAX
    price = typed(e["price"])
    # No deviation gives a price of S: the call only nears it as the
    # deviation grows without end.
    if price <= 0 or price >= S or price < max(S - K, 0):
        return True
    if warning == "No standard deviation gives this price of the option.":
        return replay_deviation(S, K, days, R, price)[0] in ("cap", "boundary")
    return option_put(S, K, days, R, price) > DOUBLE_MAX


def replay_deviation(S, K, days, R, price, cap=10000):
    """The search replayed with exact valuations (options.search): a tie
    within the boundary rule is reported as "boundary"."""
    outcome, sd, hedge = options.search(S, K, days, R, price, cap)
    return ("boundary" if outcome == "tie" else outcome), sd, hedge


def option_rows(screen):
    """The eight result rows' values, top to bottom."""
    lines = [texts for y, texts in sorted(audit.rows(screen).items()) if len(texts) == 2]
    return [t[1] for t in lines] if len(lines) == 8 else None


def audit_options(tally, rng, count):
    while tally.sessions < count:
        batch = [drawn_within(lambda: option_session(rng), lambda b: typed_texts(b[-1]), 8) for _ in range(200)]
        screens = audit.run([(22, a) for _, _, a in batch])
        for (choice, e, _), shot in zip(batch, screens):
            screen = shot[0]
            label = " ".join("%s=%s" % kv for kv in sorted(e.items())) + " solve %d" % choice
            values = option_rows(screen)
            if values is None:
                warning = warning_of(22, screen)
                tally.refusal(warning)
                if not option_refusal_ok(choice, e, warning):
                    tally.fail("%s: refused (%s)" % (label, warning))
                continue
            tally.sessions += 1
            S, K, R = typed(e["S"]), typed(e["K"]), typed(e["R"])
            days = int(float(e["days"]))
            shown = dict(zip(OPTION_LABELS, values))
            percent = lambda q: number_text(q, 2) + "%"
            tally.figure("S", shown["S"], S, dollar_text, label)
            tally.figure("K", shown["K"], K, dollar_text, label)
            tally.figure("days", shown["days"], days, lambda q: str(round_half_away(q)), label)
            tally.figure("R", shown["R"], R, percent, label)
            if choice == 2:
                sd = typed(e["sd"])
                call, hedge, put = option_figures(S, K, days, R, sd)
                tally.figure("sd", shown["sd"], sd, percent, label)
                tally.figure("call", shown["call"], call, dollar_text, label)
                tally.figure("hedge", shown["hedge"], hedge, lambda q: number_text(q, 3), label)
                tally.figure("put", shown["put"], put, dollar_text, label)
                continue
            price = typed(e["price"])
            outcome, sd, hedge = replay_deviation(S, K, days, R, price)
            tally.figure("call", shown["call"], price, dollar_text, label)
            tally.figure("put", shown["put"], option_put(S, K, days, R, price), dollar_text, label)
            if outcome != "found":
                # Past a tie within the boundary rule (or the valuations'
                # bound) the search may end either way: the deviation shown
                # is taken as the program's, its hedge ratio checked there.
                tally.boundary.append("%s: the search meets a %s; shows %s" % (label, outcome, shown["sd"]))
                sd = _shown_deviation(shown["sd"])
                if sd is None:
                    tally.fail("%s: deviation %r is no multiple of 1/64" % (label, shown["sd"]))
                    continue
                hedge = option_figures(S, K, days, R, sd)[1] if sd > 0 else None
            else:
                tally.figure("sd", shown["sd"], sd, percent, label)
            if hedge is None:
                hedge = options.hedge_limit(S, K, days, R)
            tally.figure("hedge", shown["hedge"], hedge, lambda q: number_text(q, 3), label)
            if tally.sessions >= count:
                break


def _shown_deviation(text):
    value = _parse(text)
    if value is None:
        return None
    sd = Fraction(round(value * 64), 64)
    return sd if number_text(sd, 2) + "%" == text else None


# ---------------------------------------------------------------------------

def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 10000
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 34
    codes = [int(c) for c in sys.argv[3:]] or [17, 18, 19, 22]
    rng = random.Random(seed)
    failed = False
    for code, name, run in ((17, "Stocks (Dividend-Discount)", audit_dividend),
                            (18, "Stocks (Multi-Stage)", audit_multistage),
                            (19, "Stocks (Price/Earnings)", audit_price_earnings),
                            (22, "Options", audit_options)):
        if code not in codes:
            continue
        tally = Tally("%d %s" % (code, name))
        run(tally, rng, count)
        tally.report()
        failed = failed or bool(tally.failures)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
