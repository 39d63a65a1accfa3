"""Randomized audit of the loans family (not part of CI): Amortized Loans
(program code 14: results, table heading figures and schedule rows) and the
Loan Shopper (code 10: every row of its table), for random accepted entries
drawn over the boxes' full ranges and weighted to their extremes, each shown
figure compared with its exact value (loan_exact.py) by the rule: the exact
value taken to 15 significant digits, then to the figure's decimals; within
1e-15 (relative) of a rounding boundary either neighbour is accepted. Where
a level payment that the program rounds to the cent lies so near a
boundary, the figures that follow from it (a schedule, the Loan Shopper's
rows) may follow either cent.

    python3 tests/oracles/audit_loans.py [--count N] [--seed S] [--only 10|14] [--show N]

Needs the audit tool (see audit.py). Refused entries are drawn too: each
refusal is checked against the refusal the exact arithmetic gives, and only
accepted entries count towards N. Rates found by Newton's method are
compared with Newton's iterates taken in exact arithmetic from the same
start with the same stop test; where the program's search leaves its own
steps (a step outside the bracket or the domain), the row is not compared
and is counted apart.
"""

import argparse
import math
import random
import sys
from decimal import Decimal, localcontext
from fractions import Fraction

import audit
from box_rule import drawn_within, typed_texts
from loan_exact import accepted, cents, either_side, shown_money, shown_number
from loan_model import (AMOUNT, COUNT, K_MAX, MAX_PER_YEAR, PAYMENT, PER_YEAR, RATE, NotComparable, Refused,
                        amortized, duration_years, loan_shop, round_half, schedule_rows, typed)

# --- drawing entries ---------------------------------------------------------


def text_of(value, width, decimals=8):
    """A text of at most `width` characters for a positive or negative value
    near `value`: fixed with as many decimals as fit, else an exponent."""
    with localcontext() as ctx:
        ctx.prec = 400
        return _text_of(Fraction(value), width, decimals)


def _text_of(value, width, decimals):
    sign = "-" if value < 0 else ""
    v = abs(value)
    for d in range(decimals, -1, -1):
        q = Decimal(v.numerator) / Decimal(v.denominator)
        t = format(q.quantize(Decimal(1).scaleb(-d)), "f")
        if "." in t:
            t = t.rstrip("0").rstrip(".")
        if t.startswith("0."):
            t = t[1:]
        if len(sign + t) <= width and t not in ("", "0"):
            return sign + t
    q = Decimal(v.numerator) / Decimal(v.denominator)
    for digits in range(8, 0, -1):
        t = "%.*e" % (digits - 1, q)
        mant, exp = t.split("e")
        t = mant + "e" + ("+" if int(exp) >= 0 else "-") + str(abs(int(exp)))
        if len(sign + t) <= width:
            return sign + t
    return sign + "1"


def log_uniform(rng, lo, hi):
    return Fraction(math.exp(rng.uniform(math.log(lo), math.log(hi))))


def draw_rate(rng, highest, tiniest):
    """A rate in percent: ordinary (0.01 to 40), in the hundreds up to
    `highest`, tiny (`tiniest` to 0.01), negative (down to -99.99), or 0."""
    kind = rng.random()
    if kind < 0.35:
        return log_uniform(rng, 0.01, 40)
    if kind < 0.6:
        return log_uniform(rng, 100, highest)
    if kind < 0.75:
        return log_uniform(rng, tiniest, 1e-2)
    if kind < 0.92:
        return -Fraction(rng.uniform(0.0001, 99.99))
    return Fraction(0)


def float_payment(A, i, n):
    """About the level payment, in doubles (for drawing entries only)."""
    i = float(i)
    if i == 0:
        return A / n
    g = n * math.log1p(i)
    if g < -700 or g > 700:
        return A / n
    factor = -math.expm1(-g) / i
    return A / n if factor == 0 or not math.isfinite(factor) else A / Fraction(factor)


def draw_amortized(rng):
    W = 10
    choice = rng.randrange(5)
    amount = rng.choice([
        lambda: log_uniform(rng, 1, 1e6), lambda: log_uniform(rng, 1e6, 1e10),
        lambda: Fraction(9999999999), lambda: log_uniform(rng, 0.01, 1),
        lambda: log_uniform(rng, 1e10, 1e13), lambda: Fraction(rng.choice([100000, 500, 1000, 250000])),
        lambda: log_uniform(rng, 1e-300, 1e-2), lambda: log_uniform(rng, 1e13, 1e300)])()
    per_year = rng.choice([
        lambda: rng.choice([1, 2, 4, 12, 12, 12, 26, 52, 365]),
        lambda: int(log_uniform(rng, 1, 1e10)), lambda: rng.choice([K_MAX, 99999999, 1000000])])()
    count = rng.choice([
        lambda: rng.choice([1, 2, 12, 60, 360, 480]), lambda: int(log_uniform(rng, 1, 1e5)),
        lambda: int(log_uniform(rng, 1, 1e10)), lambda: rng.choice([K_MAX, 100000, 99999])])()
    count = max(1, min(count, K_MAX))
    per_year = max(1, min(per_year, K_MAX))
    # A rate from a growth n ln(1 + i) spread up to the 10^30 the amount and
    # payment allow, or on its own: tiny, ordinary, thousands, negative, zero.
    if rng.random() < 0.35:
        g = log_uniform(rng, 1e-12, 69.5) * rng.choice([1, 1, 1, -1])
        rate = max(100 * per_year * Fraction(math.expm1(float(g) / count)), Fraction(-9999, 100))
    else:
        rate = draw_rate(rng, 1e5, 1e-8)
    rate_text = text_of(rate, W) if rate != 0 else "0"
    R = typed(rate_text)
    amount_text = text_of(amount, W, 2)
    A = typed(amount_text)
    i = R / (100 * per_year)
    # The payment: the loan's own, or near the interest (count solved), or
    # a little above amount / count (rate solved).
    if choice == COUNT:
        u = log_uniform(rng, 1e-10, 1e3)
        payment = max(A * i, A / 10**6) * (1 + u) if R > 0 else A / log_uniform(rng, 1, 1e9)
    elif choice == RATE:
        payment = A / count * (1 + log_uniform(rng, 1e-10, 1e4) * rng.choice([1, 1, 1, -0.9]))
    elif choice == PER_YEAR:
        payment = float_payment(A, R / (100 * int(log_uniform(rng, 1, 1e9))), count)
    else:
        payment = float_payment(A, i, count) * Fraction(rng.uniform(0.5, 1.5))
    payment_text = text_of(payment, W, 2) if payment > 0 else "1"
    texts = [amount_text, rate_text, str(per_year), str(count), payment_text]
    texts[choice] = ""
    return choice, texts


def draw_shop(rng):
    W = 8
    amount = rng.choice([lambda: log_uniform(rng, 100, 1e6), lambda: log_uniform(rng, 1e6, 99999999),
                         lambda: Fraction(99999999), lambda: log_uniform(rng, 0.01, 100)])()
    rate = draw_rate(rng, 99999999, 1e-6)
    years = rng.choice([lambda: Fraction(rng.choice([30, 15, 5, 100, 1, 21, 66, 2.5])),
                        lambda: log_uniform(rng, 1e-3, 100), lambda: Fraction(rng.uniform(20, 100))])()
    per_year = rng.choice([lambda: rng.choice([1, 2, 4, 12, 12, 52, 365]), lambda: int(log_uniform(rng, 1, 1e8)),
                           lambda: MAX_PER_YEAR])()
    per_year = max(1, min(per_year, MAX_PER_YEAR))
    fees = rng.choice([lambda: Fraction(0), lambda: amount * Fraction(rng.uniform(0, 0.2)),
                       lambda: amount * Fraction(rng.uniform(0.2, 0.999)), lambda: -amount * Fraction(rng.random())])()
    penalty = rng.choice([lambda: Fraction(0), lambda: amount * Fraction(rng.uniform(0, 0.2)),
                          lambda: -amount * Fraction(rng.uniform(0, 0.5)), lambda: amount * Fraction(rng.uniform(0, 10))])()
    texts = [text_of(amount, W, 2), text_of(rate, W) if rate != 0 else "0", text_of(years, W),
             str(per_year), text_of(fees, W, 2) if fees != 0 else "0", text_of(penalty, W, 2) if penalty != 0 else "0"]
    return texts


# --- reading the screens -----------------------------------------------------

LABELS = {AMOUNT: "Amount borrowed:", RATE: "Annual interest rate on loan:", PER_YEAR: "Number of payments per year:"}


def find_value(screen, prefix):
    for t in screen:
        if t.text.startswith(prefix) and t.text.endswith(":"):
            return audit.value_of(screen, t.text)
    return None


class Tally:
    def __init__(self, name):
        self.name = name
        self.sessions = self.accepted = self.refused = self.figures = self.rows = 0
        self.skipped = 0
        self.mismatches = []
        self.boundary = []

    def exact(self, entries, refused_here, work):
        """The exact figures of an entry the program accepted as they should,
        or None: a refusal (checked against the program's) or a search not
        compared."""
        self.sessions += 1
        try:
            result = work()
        except Refused as r:
            self.refused += 1
            if not refused_here:
                self.mismatches.append((entries, "refusal", "accepted", r.why, 0))
            return None
        except NotComparable:
            self.skipped += 1
            return None
        if refused_here:
            self.mismatches.append((entries, "refusal", "refused", "accepted", 0))
            return None
        self.accepted += 1
        return result

    def check(self, what, shown, exact, fn, entries):
        """One figure against its exact value; None: no figure, "-"."""
        self.figures += 1
        if exact is None:
            if shown != "-":
                self.mismatches.append((entries, what, shown, "-", 0))
            return
        if fn is str:  # a whole number, shown as it is
            if shown != str(exact):
                self.mismatches.append((entries, what, shown, str(exact), float(exact)))
            return
        ok = accepted(exact, fn)
        if shown in ok:
            if len(ok) > 1:
                self.boundary.append((entries, what, shown, sorted(ok)))
            return
        self.mismatches.append((entries, what, shown, sorted(ok), float(exact)))


def money_text(q):
    s = shown_money(q)
    return "-$" + s[1:] if s.startswith("-") else "$" + s


def number_text(q):
    return shown_number(q)


def audit_amortized(rng, count, tally):
    batch = []
    while tally.accepted < count:
        batch = [drawn_within(lambda: draw_amortized(rng), lambda e: e[1], 10) for _ in range(200)]
        sessions = []
        for choice, texts in batch:
            actions = [("r", choice)] + [("b", b + 1, t) for b, t in enumerate(texts) if b != choice]
            actions += [("p",), ("t",), ("p",), ("t",), ("s", 2), ("t",), ("s", 0), ("t",)]
            sessions.append((14, actions))
        for (choice, texts), screens in zip(batch, audit.run(sessions)):
            if tally.accepted >= count:
                break
            entries = (choice, texts)
            refused_here = find_value(screens[0], "Duration of this loan") is None
            loan = tally.exact(entries, refused_here, lambda: amortized(choice, texts))
            if loan is not None:
                check_amortized(tally, entries, loan, screens)


def check_amortized(tally, entries, loan, screens):
    results = screens[0]
    choice = entries[0]
    # A solved amount or payment by its exact value: where that lies within
    # the boundary rule of a cent and the program kept the other neighbour,
    # the duration and the schedule follow the cents it kept. Where the
    # figure is shown in exponent form, without its cents, the schedule may
    # follow either neighbour.
    neighbours = []
    for attribute, label in ((AMOUNT, "amount"), (PAYMENT, "payment")):
        shown = audit.value_of(results, "Amount borrowed:") if attribute == AMOUNT else find_value(results, "Size of ")
        exact = loan["exact"] if choice == attribute else loan[label]
        tally.check(label, shown, exact, money_text, entries)
        # (an amount at 0% is kept as it is, not to the cent)
        rounded = choice == attribute and not (attribute == AMOUNT and loan["rate"] == 0)
        kept = cents_of(shown.replace("$", "")) if rounded and shown else None
        if kept is not None and Fraction(kept, 100) != loan[label] and shown in accepted(exact, money_text):
            loan[label] = Fraction(kept, 100)
            loan["duration"] = duration_years(loan)
        if rounded and shown and kept is None:
            neighbours += [(label, c) for c in either_side(exact, cents) if c != loan[label]]
    tally.check("rate", audit.value_of(results, "Annual interest rate on loan:"), loan["rate"],
                lambda q: shown_number(q) + "%", entries)
    tally.check("per year", audit.value_of(results, "Number of payments per year:"), loan["perYear"], str, entries)
    tally.check("count", find_value(results, "Total number of "), loan["count"], str, entries)
    tally.check("duration", audit.value_of(results, "Duration of this loan:"), loan["duration"],
                lambda q: shown_number(q) + " years", entries)
    if loan["count"] > 100000 or len(screens) < 4 or not any(t.text == "Total" or t.text == "number"
                                                               for t in screens[1]):
        return
    n = loan["count"]
    pages = []
    for screen in screens[1:]:
        for y, texts in sorted(audit.rows(screen).items()):
            if texts and (texts[0].isdigit() or texts[0] == "Total") and len(texts) >= 4:
                pages.append(texts)
    wanted = {int(t[0]) for t in pages if t[0] != "Total"}
    terms = {"amount": loan["amount"], "payment": loan["payment"]}
    figures, boundary, mismatches = compare_schedule(entries, pages, wanted, loan, terms)
    for label, c in neighbours if mismatches else []:
        other = compare_schedule(entries, pages, wanted, loan, dict(terms, **{label: c}))
        if not other[2]:
            figures, boundary, mismatches = other
            boundary.append((entries, "schedule from the %s's other cent, %d cents, within 1e-15" % (label, c * 100)))
            break
    tally.rows += len(pages)
    tally.figures += figures
    tally.boundary += boundary
    tally.mismatches += mismatches


def compare_schedule(entries, pages, wanted, loan, terms):
    """The schedule rows shown against the exact schedule of the loan with
    the amount and payment `terms`: the count of figures compared, the rows
    within the boundary rule and the mismatches."""
    n = loan["count"]
    rows, totals = schedule_rows((terms["amount"], loan["scheduleRate"], loan["perYear"], n, terms["payment"]), wanted)
    figures, boundary, mismatches = 0, [], []
    before = None  # the row shown just above, when it is the previous payment
    for t in pages:
        if t[0] == "Total":
            expect = [shown_number(Fraction(c, 100)) for c in totals[:3]]
            got, near = t[1:4], totals[3]
        elif int(t[0]) not in rows:
            mismatches.append((entries, "schedule row " + t[0], t, "no such row", 0))
            continue
        else:
            k = int(t[0])
            expect = [shown_number(Fraction(c, 100)) for c in rows[k][:4]]
            got, near = t[1:5], rows[k][4]
        figures += len(expect)
        if got != expect:
            if near and consistent(t, before):
                boundary.append((entries, "schedule row " + t[0] + " after %d half cents within 1e-15" % near,
                                 got, expect))
            else:
                mismatches.append((entries, "schedule row " + t[0], got, expect, 0))
        before = t if t[0] != "Total" else None
    return figures, boundary, mismatches


def cents_of(text):
    """Whole cents of a table cell ("1,234.56"), None for an exponent form."""
    if "e" in text:
        return None
    return round_half(Fraction(text.replace(",", "")) * 100)


def consistent(row, before):
    """A shown payment row agrees with itself (principal = payment - interest)
    and with the row shown above it (its balance less the principal)."""
    if row[0] == "Total":
        return True
    pay, interest, principal, balance = (cents_of(c) for c in row[1:5])
    if None in (pay, interest, principal):
        return True  # an amount in exponent form shows no cents
    if principal != pay - interest:
        return False
    if before is None or int(before[0]) != int(row[0]) - 1 or None in (balance, cents_of(before[4])):
        return True  # a balance in exponent form shows no cents
    return cents_of(before[4]) - principal == balance


def audit_shop(rng, count, tally):
    while tally.accepted < count:
        batch = [drawn_within(lambda: draw_shop(rng), lambda e: e, 8) for _ in range(200)]
        sessions = [(10, [("b", b + 1, t) for b, t in enumerate(texts)] + [("p",), ("t",)]) for texts in batch]
        for texts, screens in zip(batch, audit.run(sessions)):
            if tally.accepted >= count:
                break
            screen = screens[0]
            shown = [texts_ for y, texts_ in sorted(audit.rows(screen).items())
                     if len(texts_) == 4 and texts_[0] not in ("year", "repaid")]
            refused_here = not any(t.text == "repaid" for t in screen)
            rows = tally.exact(texts, refused_here, lambda: loan_shop(texts))
            if rows is None:
                continue
            if len(shown) != len(rows):
                tally.mismatches.append((texts, "rows", len(shown), len(rows), 0))
                continue
            # Where the level payment's exact value lies within 1e-15 of a
            # rounding boundary and the program kept its other cent, every
            # row follows that cent.
            mine = Tally(tally.name)
            shop_rows(mine, texts, shown, rows)
            if mine.mismatches:
                other = loan_shop(texts, other_cent=True)
                if other is not None and len(other) == len(rows):
                    again = Tally(tally.name)
                    shop_rows(again, texts, shown, other)
                    if not again.mismatches:
                        mine = again
                        mine.boundary.append((texts, "rows from the payment's other cent, within 1e-15"))
            tally.rows += len(rows)
            tally.figures += mine.figures
            tally.skipped += mine.skipped
            tally.boundary += mine.boundary
            tally.mismatches += mine.mismatches


def shop_rows(tally, texts, shown, rows):
    """The Loan Shopper's rows shown against their exact values."""
    for k, (cells, row) in enumerate(zip(shown, rows), 1):
        tally.check("row %d years" % k, cells[0], row["years"], shown_number, texts)
        tally.check("row %d annual payment" % k, cells[1], row["annual"], shown_number, texts)
        tally.check("row %d balance" % k, cells[2], row["balance"], shown_number, texts)
        if row["rate"] is NotComparable:
            tally.skipped += 1
        else:
            tally.check("row %d rate" % k, cells[3], row["rate"], shown_number, texts)


def report(t, show):
    print("%s: %d sessions, %d accepted (checked), %d refused (refusals checked), %d rows, %d figures; "
          "%d searches outside their own steps not compared; %d figures within the boundary rule; %d mismatches"
          % (t.name, t.sessions, t.accepted, t.refused, t.rows, t.figures, t.skipped, len(t.boundary),
             len(t.mismatches)))
    kinds = {}
    for m in t.mismatches:
        kind = " ".join(w for w in m[1].split() if not w[0].isdigit())
        kinds.setdefault(kind, set()).add(repr(m[0]))
    for kind, sessions in sorted(kinds.items()):
        print("  mismatched %s: %d sessions" % (kind, len(sessions)))
    for b in t.boundary:
        print("  boundary:", b)
    for m in t.mismatches[:show]:
        print("  MISMATCH:", m)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--count", type=int, default=10000)
    parser.add_argument("--seed", type=int, default=34)
    parser.add_argument("--only", type=int, choices=[10, 14])
    parser.add_argument("--show", type=int, default=60, help="mismatches listed (all are counted)")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    tallies = []
    if args.only in (None, 14):
        t = Tally("Amortized Loans (14)")
        audit_amortized(rng, args.count, t)
        tallies.append(t)
    if args.only in (None, 10):
        t = Tally("Loan Shopper (10)")
        audit_shop(rng, args.count, t)
        tallies.append(t)
    for t in tallies:
        report(t, args.show)
    return 1 if any(t.mismatches for t in tallies) else 0


if __name__ == "__main__":
    sys.exit(main())
