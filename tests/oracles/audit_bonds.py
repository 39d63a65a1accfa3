"""Randomized audit of Bonds (code 15) and Term Structure (code 16): random
accepted entries over the boxes' whole ranges, weighted to their extremes,
run through the audit tool; every figure the screens show is compared with
its exact value (tests/oracles/bonds.py, forward_rate.py), rounded by the
program's rule, with either neighbour accepted where the exact value lies
within 1e-15 (relative) of a rounding boundary. Not part of CI.

    python3 tests/oracles/audit_bonds.py [accepted entries per kind] [seed]

(10,000 and 34 by default; the tool is build-audit/tests/finpack_audit or
$FINPACK_AUDIT, see audit.py.)

Kinds: a price solved, a yield solved (each with its reinvestment table at a
random rate: the first rows, a page in between and the last rows), and a
forward rate. Besides the solved figures, the bond's terms as shown, the
table's heading and the forward rate's label are checked. A solved yield is
Newton's last iterate, which stops within 1e-6 of the price: its shown yield
must be one that some yield within that tolerance shows, and its duration
one that such a yield gives (worked out with as many digits as a price that
cancels needs). Prints the count of entries and figures checked, every case
left to the boundary rule, and every mismatch; exits with 1 if there is one.
"""

import math
import random
import re
import sys
from decimal import ROUND_DOWN, Decimal
from fractions import Fraction

import audit
from box_rule import drawn_within, typed_texts
import bonds
import forward_rate
from bonds import accepted, dec, dollars, percent, wide, years

WIDTH = 8  # the field takes eight characters


# ---------------------------------------------------------------- entries

def fit(value, width=WIDTH):
    """The text of at most `width` characters nearest to value: fixed or with
    an exponent ("1.23e-5", "9.9e+299"), as a user could type it."""
    if value == 0:
        return "0"
    best, best_err = None, None
    for d in range(width, -1, -1):
        t = "%.*f" % (d, value)
        if len(t) <= width and float(t) != 0:
            best, best_err = t, abs(float(t) - value) / abs(value)
            break
    for k in range(width, -1, -1):
        t = "%.*e" % (k, value)
        mant, exp = t.split("e")
        t = "%se%s%d" % (mant, "-" if exp[0] == "-" else "+", abs(int(exp)))
        if len(t) <= width and float(t) != 0 and math.isfinite(float(t)):
            err = abs(float(t) - value) / abs(value)
            if best is None or err < best_err:
                best, best_err = t, err
            break
    if best is None and math.isfinite(value):
        # Rounded to nearest, the few digits that fit pass the largest
        # double (1.79e+308 as "2e+308"): cut toward zero instead.
        d = Decimal(value)
        e = d.adjusted()
        for k in range(width, -1, -1):
            mant = d.scaleb(-e).quantize(Decimal(1).scaleb(-k), rounding=ROUND_DOWN)
            t = "%se%s%d" % (mant, "-" if e < 0 else "+", abs(e))
            if len(t) <= width and float(t) != 0 and math.isfinite(float(t)):
                return t
    return best


def log_uniform(rng, lo, hi):
    return math.exp(rng.uniform(math.log(lo), math.log(hi)))


def count(rng):
    r = rng.random()
    if r < 0.15:
        return 99999999
    if r < 0.3:
        return rng.choice([1, 2, 4, 12, 52, 365])
    if r < 0.5:
        return rng.randint(1, 100)
    return min(99999999, max(1, int(log_uniform(rng, 1, 1e8))))


def amount(rng):
    r = rng.random()
    sign = -1 if rng.random() < 0.15 else 1
    if r < 0.1:
        return "0"
    if r < 0.2:
        return str(sign * 99999999)
    if r < 0.45:
        return fit(sign * round(log_uniform(rng, 0.01, 99999.99), 2))
    if r < 0.65:
        return str(sign * int(log_uniform(rng, 1, 99999999)))
    if r < 0.85:
        return fit(sign * log_uniform(rng, 1e-6, 1e8))
    return fit(sign * log_uniform(rng, 1e8, 1e300))


def growth(rng, limit):
    """A log growth factor n ln(1 + y) in [-limit, limit], often near its ends."""
    r = rng.random()
    if r < 0.25:
        return rng.choice([-1, 1]) * limit * rng.uniform(0.97, 1)
    if r < 0.4:
        return rng.uniform(-1e-3, 1e-3) * rng.choice([1, 1e-6, 1e-12])
    return rng.uniform(-limit, limit)


def bond_entries(rng):
    m, n = count(rng), count(rng)
    while True:
        c, f = amount(rng), amount(rng)
        if Decimal(c) > 0 or Decimal(f) > 0:
            return m, n, c, f


def percent_text(rng, m, n, limit):
    """A rate in percent a year, nominal over m periods: a typical one or one
    that compounds to e^(+-limit) or less over n periods."""
    r = rng.random()
    if r < 0.1:
        return rng.choice(["0", "14.25", "8.25", "3652.63", "-99.99", "2.43", "0.01", "-50"])
    y = math.expm1(growth(rng, limit) / n)
    if y <= -1:
        return "-99.99"
    return fit(100 * m * y)


def price_text(rng, m, n, c, f):
    """A price: that of the bond at a random yield, or any amount."""
    if rng.random() < 0.2:
        return fit(log_uniform(rng, 0.01, 1e9))
    y = math.expm1(growth(rng, 60) / n)
    if rng.random() < 0.1:
        y = 0.0
    if y <= -1:
        y = -0.999999
    with wide():
        v = float(bonds.exact_price(n, dec(c), dec(f), dec(Fraction(y))))
    if not (v > 0) or not math.isfinite(v):
        return fit(log_uniform(rng, 0.01, 1e9))
    return fit(v)


# ---------------------------------------------------------------- screens

def parse(text):
    """The number of a shown text ("-$1,234.50", "1.23e+31", "12.07%"), as a Decimal."""
    t = text.replace("$", "").replace(",", "").replace("%", "").replace(" years", "")
    return Decimal(t)


def between(text, texts):
    """Whether `text` lies within the range of the numeric `texts`."""
    try:
        v = parse(text)
        values = [parse(t) for t in texts if t != "-"]
    except Exception:
        return False
    return bool(values) and min(values) <= v <= max(values)


def table_cells(screen):
    """{coupon: [fv, price, total, realized]} of a table screen."""
    out = {}
    for line in audit.rows(screen).values():
        if len(line) == 5 and line[0].isdigit():
            out[int(line[0])] = line[1:]
    return out


class Tally:
    def __init__(self):
        self.entries, self.figures, self.refused = {}, {}, {}
        self.mismatches, self.ties = [], []
        self.in_tolerance = {}

    def entry(self, kind):
        self.entries[kind] = self.entries.get(kind, 0) + 1

    def refuse(self, kind):
        self.refused[kind] = self.refused.get(kind, 0) + 1

    def check(self, kind, what, text, allowed, session, extra_ok=False):
        """extra_ok: the figure was found within the search's tolerance."""
        self.figures[kind] = self.figures.get(kind, 0) + 1
        if extra_ok:
            self.in_tolerance[kind] = self.in_tolerance.get(kind, 0) + 1
            return True
        if text in allowed:
            if len(allowed) > 1:
                # Shown as the exact value's own text, or as its neighbour.
                own = getattr(allowed, "own", None)
                side = "own" if own is None or text == own else "neighbour"
                self.ties.append((kind, what, text, side, sorted(allowed), session))
            return True
        self.mismatches.append((kind, what, text, sorted(allowed), session))
        return False


def results_screen(tally, kind, screens, label):
    """The first screen taken, where it shows `label` with a value (the
    entries were accepted), else None."""
    if audit.value_of(screens[0], label) is None:
        tally.refuse(kind)
        return None
    tally.entry(kind)
    return screens[0]


# ---------------------------------------------------------------- Bonds

def table_actions(rng, n, rate):
    mid = rng.randint(1, max(1, n))
    return [("f", rate), ("p",), ("t",), ("s", mid), ("t",), ("s", 0), ("t",)]


HEADING = re.compile(r"^The future value of a \$(\S+) bond with (\d+) (.*)coupons and a \$(\S+) maturation value, "
                     r"at a (\S+)% future interest rate: $")
PERIOD_WORDS = {1: "annual ", 2: "semi-annual ", 4: "quarterly ", 12: "monthly "}


def check_terms(tally, kind, screen, m, n, c, f, session):
    """The bond's terms on the results screen, as typed."""
    word = PERIOD_WORDS.get(m, "")
    tally.check(kind, "m", audit.value_of(screen, "Number of coupons per year:"), {str(m)}, session)
    tally.check(kind, "n", audit.value_of(screen, "Total number of %scoupons:" % word), {str(n)}, session)
    tally.check(kind, "C", audit.value_of(screen, "Size of %scoupons:" % word),
                accepted(dec(c)).mapped(dollars), session)
    tally.check(kind, "F", audit.value_of(screen, "Maturation value of bond:"),
                accepted(dec(f)).mapped(dollars), session)


def check_heading(tally, kind, screen, m, n, f, p, rate, session):
    """The table's heading: the price, the coupons, the maturation value and
    the rate in hundredths of a percent."""
    top = min(t.y for t in screen if t.text == "coupon")
    text = "".join(t.text for t in sorted(screen, key=lambda t: (t.y, t.x)) if t.y < top)
    match = HEADING.match(text)
    if match is None:
        tally.check(kind, "heading", text, {"a heading"}, session)
        return
    with wide():
        rr = Fraction(bonds.cents(dec(rate)), 100)
        for what, shown_text, allowed in (("heading price", match.group(1), accepted(dec(p))),
                                          ("heading n", match.group(2), {str(n)}),
                                          ("heading word", match.group(3), {PERIOD_WORDS.get(m, "")}),
                                          ("heading F", match.group(4), accepted(dec(f))),
                                          ("heading rate", match.group(5), accepted(dec(rr)))):
            tally.check(kind, what, shown_text, allowed, session)


def check_table(tally, kind, screens, m, n, c, f, p, rate, session):
    """The table screens (first page, a page in between, last page)."""
    cells = {}
    for s in screens:
        if not any(t.text == "coupon" for t in s):
            return False
        cells.update(table_cells(s))
    check_heading(tally, kind + " table", screens[0], m, n, f, p, rate, session)
    rows = sorted(cells)
    for (t, fv, bond, total, realized) in bonds.table_rows(m, n, c, f, p, rate, rows):
        shown_cells = cells[t]
        for what, allowed, text in zip(("FV", "P", "total", "R"), (fv, bond, total, realized), shown_cells):
            tally.check(kind + " table", "row %d %s" % (t, what), text, allowed, session)
    return True


def price_session(rng):
    m, n, c, f = bond_entries(rng)
    typed_yield = percent_text(rng, m, n, 69)
    rate = percent_text(rng, m, n, 600) if rng.random() < 0.9 else fit(rng.uniform(-99.99, 100))
    boxes = [("b", 1, str(m)), ("b", 2, str(n)), ("b", 3, c), ("b", 4, f), ("b", 5, typed_yield)]
    return (m, n, c, f, typed_yield, rate), (15, boxes + [("p",), ("t",)] + table_actions(rng, n, rate))


def check_price(tally, entry, screens):
    m, n, c, f, typed_yield, rate = entry
    session = "m=%d n=%d C=%s F=%s yield=%s rate=%s" % entry
    first = results_screen(tally, "price", screens, "Price of bond:")
    if first is None:
        return
    price = audit.value_of(first, "Price of bond:")
    p, prices, durations = bonds.price_solved(m, n, c, f, typed_yield)
    ok = tally.check("price", "price", price, prices, session)
    tally.check("price", "duration", audit.value_of(first, "Duration of this bond:"), durations, session)
    tally.check("price", "yield", audit.value_of(first, "Annual yield to maturity:"),
                accepted(dec(typed_yield)).mapped(percent), session)
    check_terms(tally, "price", first, m, n, c, f, session)
    if not ok:
        return
    if len(prices) > 1:  # the program's own cents where it chose a neighbour
        if "e" in price:
            return
        p = Fraction(parse(price))
    if check_table(tally, "price", screens[1:], m, n, c, f, p, rate, session):
        tally.entry("price table")
    else:
        tally.refuse("price table")


def yield_session(rng):
    m, n, c, f = bond_entries(rng)
    p = price_text(rng, m, n, c, f)
    rate = percent_text(rng, m, n, 600)
    boxes = [("r", 0), ("b", 1, str(m)), ("b", 2, str(n)), ("b", 3, c), ("b", 4, f), ("b", 6, p)]
    return (m, n, c, f, p, rate), (15, boxes + [("p",), ("t",)] + table_actions(rng, n, rate))


def yield_range(text, m):
    """The periodic yields that show as `text` (a percentage a year), with
    the boundary rule's 1e-15 of the value beyond each end: a root at
    -3,681,499,963.185% + 1e-50 (a coupon over the yield that is the face
    value to 58 digits, beside a discount factor of 1e+58) shows either way."""
    v = parse(text)
    if "e" in text:
        half = Decimal(5).scaleb(v.adjusted() - 9)
    else:
        half = Decimal("0.005")
    half += abs(v) * Decimal("1e-15")
    return (v - half) / (100 * m), (v + half) / (100 * m)


def near_price_spans(m, n, c, f, p, lo, hi, scan=False):
    """The parts [a, b] of lo..hi where the price lies within 1e-6 of p (a
    little wider, for the program's own rounding): from the ends, or with
    `scan`, from points spaced a quarter of a period's growth apart, since
    the price can rise and fall within the range when its payments have
    both signs."""
    tol = p * Decimal("1e-6") * (1 + Decimal("1e-6"))
    lo = max(lo, Decimal(-1) + Decimal("1e-30"))
    if hi <= lo:
        return []

    def g(y):
        return bonds.exact_price(n, c, f, y) - p

    points = [lo, hi]
    if scan:
        steps = int(min(4000, max(16, (hi - lo) * n * 4)))
        points = [lo + (hi - lo) * k / steps for k in range(steps + 1)]
    values = [g(y) for y in points]
    spans = _spans(g, tol, points, values)
    if spans:
        return spans
    # Near a yield where payments of both signs cancel to the price, the
    # price can move by far more than the tolerance over the last digit of y:
    # the points between are worked out again with the digits that takes.
    spread = max(abs(v) for v in values)
    digits = max(0, spread.adjusted() - tol.adjusted()) + 20 if spread > 0 else 0
    with wide(digits):
        return _spans(g, tol, points, values)


def _spans(g, tol, points, values):

    def edge(inside, outside):
        for _ in range(80):
            mid = (inside + outside) / 2
            if abs(g(mid)) <= tol:
                inside = mid
            else:
                outside = mid
        return inside

    spans = []
    for k in range(len(points)):
        inner = None
        if abs(values[k]) <= tol:
            inner = points[k]
        elif k + 1 < len(points) and abs(values[k + 1]) > tol and (values[k] > 0) != (values[k + 1] > 0):
            a, b, ga = points[k], points[k + 1], values[k]
            for _ in range(3000):
                mid = (a + b) / 2
                if mid in (a, b):
                    break  # the context's digits are spent
                gm = g(mid)
                if abs(gm) <= tol:
                    inner = mid
                    break
                if (gm > 0) == (ga > 0):
                    a = mid
                else:
                    b = mid
        if inner is None:
            continue
        left = next((j for j in range(k, -1, -1) if points[j] <= inner and abs(values[j]) > tol), None)
        right = next((j for j in range(k, len(points)) if points[j] >= inner and abs(values[j]) > tol), None)
        a = points[0] if left is None else edge(inner, points[left])
        b = points[-1] if right is None else edge(inner, points[right])
        if not spans or a > spans[-1][1]:
            spans.append((a, b))
    return spans


def durations_over(m, n, c, f, p, spans):
    """The duration texts at the ends of the spans."""
    ends = set()
    for a, b in spans:
        for y in (a, b):
            if y != 0:
                ends |= {t + " years" for t in accepted(bonds.exact_duration(m, n, c, f, y, p))}
    return ends


def check_yield(tally, entry, screens):
    m, n, c_text, f_text, p_text, rate = entry
    session = "m=%d n=%d C=%s F=%s price=%s rate=%s" % entry
    first = results_screen(tally, "yield", screens, "Annual yield to maturity:")
    if first is None:
        return
    shown_yield = audit.value_of(first, "Annual yield to maturity:")
    shown_duration = audit.value_of(first, "Duration of this bond:")
    check_terms(tally, "yield", first, m, n, c_text, f_text, session)
    tally.check("yield", "price", audit.value_of(first, "Price of bond:"), accepted(dec(p_text)).mapped(dollars),
                session)
    with wide():
        c, f, p = dec(c_text), dec(f_text), dec(p_text)
        zero = abs(p - n * c - f) < min(Decimal("0.0001"), Decimal("1e-6") * p)
        yield_ok = duration_ok = False
        allowed_y, allowed_d = set(), set()
        if zero:
            # No search: the yield is 0 and the duration exact.
            zero_y = accepted(0).mapped(percent)
            zero_d = accepted(bonds.exact_duration(m, n, c, f, Decimal(0), p)).mapped(years)
            if shown_yield in zero_y and shown_duration in zero_d:
                tally.check("yield", "yield", shown_yield, zero_y, session)
                tally.check("yield", "duration", shown_duration, zero_d, session)
                zero = "checked"
        if zero != "checked":
            lo, hi = yield_range(shown_yield[:-1], m)
            spans = near_price_spans(m, n, c, f, p, lo, hi)
            for scan in (False, True):
                if scan:
                    spans = near_price_spans(m, n, c, f, p, lo, hi, scan=True)
                if spans:
                    yield_ok = True
                    allowed_y.add(shown_yield)
                    ends = durations_over(m, n, c, f, p, spans)
                    allowed_d |= ends
                    duration_ok = shown_duration in ends or any(
                        between(shown_duration, durations_over(m, n, c, f, p, [span])) for span in spans)
                if yield_ok and duration_ok:
                    break
            if not allowed_y:
                allowed_y = {"a yield whose price is within 1e-6 of %s" % p_text}
    if zero != "checked":
        tally.check("yield", "yield", shown_yield, allowed_y, session, yield_ok)
        tally.check("yield", "duration", shown_duration, allowed_d or {"?"}, session, duration_ok)
    if check_table(tally, "yield", screens[1:], m, n, c_text, f_text, Fraction(p_text), rate, session):
        tally.entry("yield table")
    else:
        tally.refuse("yield table")


# ---------------------------------------------------------------- Term Structure

def years_text(rng):
    r = rng.random()
    if r < 0.15:
        return rng.choice(["1", "2", "0.5", "2.3", "1.3", "30", "99999999"])
    if r < 0.5:
        return fit(round(log_uniform(rng, 0.01, 1300), 2))
    if r < 0.8:
        return fit(log_uniform(rng, 1e-6, 99999999))
    return str(rng.randint(1, 99999999))


def forward_session(rng):
    t1 = years_text(rng)
    r = rng.random()
    if r < 0.3:  # maturities close together
        t2 = fit(float(t1) * (1 + rng.choice([1, -1]) * log_uniform(rng, 1e-7, 1e-2)))
    else:
        t2 = years_text(rng)
    r1 = fit(rng.uniform(-99.99, 100)) if rng.random() < 0.6 else fit(log_uniform(rng, 1e-4, 99999999))
    if rng.random() < 0.3:  # rates close together
        r2 = fit(float(r1) + rng.choice([1, -1]) * log_uniform(rng, 1e-6, 1))
    else:
        r2 = fit(rng.uniform(-99.99, 100)) if rng.random() < 0.6 else fit(log_uniform(rng, 1e-4, 99999999))
    for r in (r1, r2):
        if float(r) <= -100:
            r1 = "-99.99"
    entry = (t1, r1, t2, r2)
    return entry, (16, [("b", 1, t1), ("b", 2, r1), ("b", 3, t2), ("b", 4, r2), ("p",), ("t",)])


def years_shown(years_double, exact):
    """M(T): "1 year", or the years with 2 decimals where the double has a
    fraction, else none."""
    if years_double == 1:
        return {"1 year"}
    places = 2 if years_double > math.floor(years_double) else 0
    return accepted(exact, places).mapped(years)


LABEL = re.compile(r"^Implied forward rate on a (.*)-year zero (.*)$")


def check_forward(tally, entry, screens):
    t1, r1, t2, r2 = entry
    session = "T1=%s r1=%s T2=%s r2=%s" % entry
    screen = results_screen(tally, "forward", screens, "Annual interest rate on first zero:")
    if screen is None:
        return
    with wide():
        d1, d2 = dec(t1), dec(t2)
        tally.check("forward", "T1", audit.value_of(screen, "Number of years until maturity of first zero:"),
                    years_shown(float(t1), d1), session)
        tally.check("forward", "T2", audit.value_of(screen, "Number of years until maturity of second zero:"),
                    years_shown(float(t2), d2), session)
        tally.check("forward", "r1", audit.value_of(screen, "Annual interest rate on first zero:"),
                    accepted(dec(r1)).mapped(percent), session)
        tally.check("forward", "r2", audit.value_of(screen, "Annual interest rate on second zero:"),
                    accepted(dec(r2)).mapped(percent), session)
        label = [t for t in screen if t.text.startswith("Implied forward rate on a ")]
        if not label:
            tally.check("forward", "label", "(none)", {"a label"}, session)
            return
        match = LABEL.match(label[0].text)
        gap_double = abs(float(t2) - float(t1))
        whole = abs(gap_double - math.floor(gap_double)) < 0.00005
        tally.check("forward", "gap", match.group(1), accepted(abs(d2 - d1), 0 if whole else 2), session)
        start_double = min(float(t1), float(t2))
        start = min(d1, d2)
        if start_double == 1:
            starts = {"1 year from now:"}
        else:
            starts = accepted(start, 2 if start_double > math.floor(start_double) else 0).mapped(
                lambda t: t + " years from now:")
        tally.check("forward", "start", match.group(2), starts, session)
        rate = forward_rate.exact_forward(t1, r1, t2, r2)
        tally.check("forward", "rate", audit.value_of(screen, label[0].text), accepted(rate).mapped(percent),
                    session)


# ---------------------------------------------------------------- run

KINDS = {"price": (price_session, check_price), "yield": (yield_session, check_yield),
         "forward": (forward_session, check_forward)}


def main():
    per_kind = int(sys.argv[1]) if len(sys.argv) > 1 else 10000
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 34
    rng = random.Random(seed)
    tally = Tally()
    for kind, (make, check) in KINDS.items():
        done = 0
        while tally.entries.get(kind, 0) < per_kind:
            batch = [drawn_within(lambda: make(rng), lambda b: typed_texts(b[1][1]), 8)
                     for _ in range(min(500, 2 * (per_kind - tally.entries.get(kind, 0)) + 10))]
            results = audit.run([s for _, s in batch])
            for (entry, _), screens in zip(batch, results):
                if tally.entries.get(kind, 0) >= per_kind:
                    break
                check(tally, entry, screens)
            done += len(batch)
            print("%s: %d sessions run, %d accepted" % (kind, done, tally.entries.get(kind, 0)), file=sys.stderr)
    for kind in sorted(tally.entries):
        print("%-12s %6d accepted entries, %7d figures checked, %5d refused"
              % (kind, tally.entries[kind], tally.figures.get(kind, 0), tally.refused.get(kind, 0)))
    for kind in sorted(set(tally.figures) - set(tally.entries)):
        print("%-12s %7d figures checked" % (kind, tally.figures[kind]))
    for kind in sorted(tally.in_tolerance):
        print("%-12s %7d figures of a solved yield within the search's tolerance" % (kind, tally.in_tolerance[kind]))
    print("%d cases left to the boundary rule (either neighbour), %d of them shown as the neighbour of the "
          "exact value's own text:" % (len(tally.ties), sum(1 for t in tally.ties if t[3] == "neighbour")))
    for t in tally.ties:
        print("  tie", *t)
    print("%d mismatches" % len(tally.mismatches))
    for mm in tally.mismatches:
        print("  MISMATCH", *mm)
    sys.exit(1 if tally.mismatches else 0)


if __name__ == "__main__":
    main()
