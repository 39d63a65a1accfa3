"""Randomized audit of Mean-Variance Analysis (program code 21), outside CI.

Draws random entries the grid accepts (2 to 8 risky assets, with and without
a safe asset, standard deviations or variances, correlations or
covariances; every box up to its 7 characters, weighted to the extremes:
7-digit values, 5-decimal ones, exponents up to e+300 and down to e-99,
correlations of +-1 and +-.999999, equal and nearly equal means, safe
returns at and around the means), runs them through finpack_audit and
compares every figure of the frontier table (mean, standard deviation and
weights of each row shown, and the portfolio to combine with the safe
asset) with its value worked out by portfolio_exact.py at 60 digits and as
many more as the exponents of the entries span (scales 1e300 apart meet in
the sums), under the rule: rounded half away from zero, where the exact
value lies within 1e-15 (relative) of a rounding boundary either neighbour. Where the
calculator's own decisions can go either way at the program's precision
(see portfolio_exact.py) every branch is accepted, and the cases that
needed one are listed; where the safe asset's procedure turns on the sign
of a weight within rounding of zero, so is the steepest long-only mix over
every support, which the program shows where it cannot confirm the
procedure's end. Drawn entries that the checks refuse are kept in a
tenth of the sessions, and the refusal (box and message) is compared too.

    python3 tests/oracles/audit_portfolio.py [--cases N] [--seed S] [--jobs J]

Needs the audit tool (tests/oracles/audit.py says how to build it). Exits 1
on any mismatch.
"""

import argparse
import multiprocessing
import random
import sys
from decimal import Decimal

import audit
import portfolio_exact as px

WIDTH = 7
MESSAGES = {
    "A standard deviation cannot be negative!", "A risky asset cannot have a zero standard deviation.",
    "A variance cannot be negative!", "A risky asset cannot have a zero variance.",
    "A correlation coefficient cannot be greater than 1", "A correlation coefficient cannot be less than -1.",
    "A covariance's absolute value cannot be greater than the product of the standard deviations.",
    "These correlation coefficients are not consistent with one another.",
    "These covariances are not consistent with one another.",
    "No frontier can be computed from these data.",
}


# ---------------------------------------------------------------- drawing

def fit(text):
    """A number's text in at most 7 characters: no leading zero before the
    point, no trailing zeros after it; None when it does not fit."""
    t = text
    if "e" in t:
        mant, exp = t.split("e")
        if "." in mant:
            mant = mant.rstrip("0").rstrip(".")
        sign = exp[0] if exp[0] in "+-" else "+"
        digits = exp.lstrip("+-").lstrip("0") or "0"
        t = mant + "e" + sign + digits
    elif "." in t:
        t = t.rstrip("0").rstrip(".")
    if t.startswith("0.") and len(t) > 2:
        t = t[1:]
    if t.startswith("-0.") and len(t) > 3:
        t = "-" + t[2:]
    if t in ("", "-", "-0"):
        t = "0"
    return t if len(t) <= WIDTH else None


def shortest(x, rng):
    """x typed in at most 7 characters: fixed where it fits, else exponent
    (where exponents are drawn)."""
    for digits in (7, 6, 5, 4, 3, 2, 1):
        t = fit("%.*g" % (digits, x))
        if t is not None and "e" not in t:
            return t
        t = fit("%.*f" % (max(0, 5 - digits), x))
        if t is not None and float(t) != 0 and abs(float(t) - x) <= abs(x) * 10 ** -digits:
            return t
    if EXPONENTS[0] <= 0:
        return None
    for digits in (2, 1, 0):
        t = fit("%.*e" % (digits, x))
        if t is not None:
            return t
    return None


# The largest exponent drawn (--exponents): typed exponents reach 1e+307.
EXPONENTS = [99]


def exponent_value(rng, low=None, high=None):
    low = -EXPONENTS[0] if low is None else low
    high = EXPONENTS[0] if high is None else high
    near = (max(low, -12), min(high, 12))
    exp = rng.choice([rng.randint(low, high), rng.randint(*near) if near[0] <= near[1] else low, rng.choice([low, high])])
    mant = rng.choice(["1", str(rng.randint(1, 9)), "%d.%d" % (rng.randint(1, 9), rng.randint(0, 9))])
    return "%se%s%d" % (mant, "+" if exp >= 0 else "-", abs(exp))


def draw_regime(rng):
    if EXPONENTS[0] <= 0:
        return rng.choices(["ordinary", "large", "small", "mixed"], weights=[35, 25, 20, 20])[0]
    return rng.choices(["ordinary", "large", "small", "exponent", "mixed", "huge"],
                       weights=[30, 15, 12, 15, 20, 8])[0]


def draw_level(rng, regime, positive):
    """One mean or spread in the case's regime, as typed."""
    if regime == "mixed":
        regime = rng.choice(["ordinary", "large", "small"] + (["exponent"] if EXPONENTS[0] > 0 else []))
    sign = "" if positive or rng.random() < 0.7 else "-"
    if regime == "ordinary":
        v = rng.uniform(0.5 if positive else -5, 40)
        return fit("%.*f" % (rng.choice([0, 1, 2, 3]), v)) or "1"
    if regime == "large":
        width = WIDTH - len(sign)
        return sign + str(rng.randint(1, 10 ** width - 1) if rng.random() < 0.5 else 10 ** width - rng.randint(1, 999))
    if regime == "small":
        t = fit(sign + "0.%05d" % rng.randint(1, 99999)) or (sign + ".00001")
        return t
    if regime == "huge":
        t = fit(sign + exponent_value(rng, min(100, EXPONENTS[0]), max(EXPONENTS[0], 300) if EXPONENTS[0] > 99 else EXPONENTS[0]))
        return t or ("1e+%d" % EXPONENTS[0])
    t = fit(sign + exponent_value(rng))
    return t or "1e+99"


def draw_correlation(rng):
    kind = rng.choices(["zero", "one", "near one", "two decimals", "six decimals"], weights=[8, 8, 25, 34, 25])[0]
    sign = "-" if rng.random() < 0.35 else ""
    if kind == "zero":
        return "0"
    if kind == "one":
        return sign + "1"
    if kind == "near one":
        return sign + rng.choice([".999999", ".99999", ".9999", ".999"] if not sign else [".99999", ".9999", ".999"])
    if kind == "two decimals":
        return fit("%.2f" % rng.uniform(-1, 1))
    return fit("%.6f" % rng.uniform(-1, 1)) or "0"


def correlation_matrix(rng, n):
    """Typed correlations: a factor structure rounded, some pairs near +-1."""
    d = rng.randint(1, n)
    vectors = []
    for i in range(n):
        if i > 0 and rng.random() < 0.25:
            base = vectors[rng.randrange(i)]
            sign = rng.choice([1, -1]) if rng.random() < 0.3 else 1
            noise = [rng.gauss(0, 1) * rng.choice([1e-3, 1e-2, 0]) for _ in range(d)]
            v = [sign * b + e for b, e in zip(base, noise)]
        else:
            v = [rng.gauss(0, 1) for _ in range(d)]
        norm = sum(x * x for x in v) ** 0.5 or 1.0
        vectors.append([x / norm for x in v])
    texts = {}
    for i in range(n):
        for j in range(i + 1, n):
            if rng.random() < 0.15:
                texts[(i, j)] = draw_correlation(rng)
                continue
            r = sum(a * b for a, b in zip(vectors[i], vectors[j]))
            r = max(-1.0, min(1.0, r))
            places = rng.choice([1, 2, 4, 6])
            texts[(i, j)] = fit("%.*f" % (places, r)) or fit("%.4f" % r) or "0"
    return texts


def draw_case(rng, keep_refused):
    n = rng.choices(range(2, 9), weights=[15, 20, 13, 13, 13, 13, 13])[0]
    variances = rng.random() < 0.3
    covariances = rng.random() < 0.3
    safe_asset = rng.random() < 0.55
    for _ in range(60):
        mreg, sreg = draw_regime(rng), draw_regime(rng)
        means = []
        for i in range(n):
            if i > 0 and rng.random() < 0.15:
                means.append(rng.choice(means))
            elif i > 0 and rng.random() < 0.1:
                prev = Decimal(rng.choice(means))
                ulp = Decimal(1).scaleb(prev.as_tuple().exponent)
                means.append(fit(format(prev + rng.choice([ulp, -ulp]), "f") if abs(prev) < 10 ** 7 else
                                 "%.6e" % (prev + ulp)) or means[-1])
            else:
                means.append(draw_level(rng, mreg, False))
        sds = [draw_level(rng, sreg, True) for _ in range(n)]
        if rng.random() < 0.1:
            sds = [rng.choice(sds)] * n
        corr = correlation_matrix(rng, n)
        if variances:
            spreads = [shortest(float(s) * float(s), rng) if 1e-300 < float(s) * float(s) < 1e300 else s for s in sds]
            if any(s is None for s in spreads):
                continue
        else:
            spreads = sds
        if covariances:
            pairs = []
            for i in range(n):
                for j in range(i + 1, n):
                    c = float(corr[(i, j)]) * float(sds[i]) * float(sds[j])
                    t = shortest(c, rng) if c != 0 and abs(c) < 1e300 and abs(c) > 1e-300 else "0"
                    pairs.append(t or "0")
        else:
            pairs = [corr[(i, j)] for i in range(n) for j in range(i + 1, n)]
        safe = None
        if safe_asset:
            kind = rng.choice(["level", "mean", "between", "above", "below", "ordinary"])
            if kind == "mean":
                safe = rng.choice(means)
            elif kind == "between":
                lo, hi = min(map(float, means)), max(map(float, means))
                safe = shortest(lo + (hi - lo) * rng.random(), rng) or means[0]
            elif kind == "above":
                safe = shortest(max(map(float, means)) * 1.5 + 1, rng) or means[0]
            elif kind == "below":
                safe = shortest(min(map(float, means)) - abs(min(map(float, means))) * 0.5 - 1, rng) or means[0]
            elif kind == "ordinary":
                safe = fit("%.2f" % rng.uniform(-2, 8))
            else:
                safe = draw_level(rng, mreg, False)
        e = px.Entries(means, spreads, pairs, safe, variances, covariances)
        if keep_refused or (px.refusal(e) is None and px.definiteness(e) == "psd"):
            return e
    return None


# ---------------------------------------------------------------- sessions

def session(e):
    means, spreads, pairs, safe = e.texts
    acts = [("f", str(e.n))]
    if safe is None:
        acts.append(("r", 1))
    if e.variances:
        acts.append(("r", 3))
    if e.covariances:
        acts.append(("r", 5))
    acts.append(("p",))
    values = list(means) + list(spreads) + list(pairs) + ([safe] if safe is not None else [])
    for k, v in enumerate(values, 1):
        acts.append(("b", k, v))
    acts += [("p",), ("t",)]
    return (21, acts)


def safe_heading(text):
    x = float(text)
    if x == int(x) and abs(x) < 1e15:
        return str(int(x))
    return "%.15g" % x


def painted_rows(screen):
    """The texts of a screen by baseline, in paint order: a table row's mean
    and deviation, then its weights (long numbers may start left of their
    column, so the order of x is no guide)."""
    by_line = {}
    for t in screen:
        by_line.setdefault(t.y, []).append(t.text)
    return by_line


def expected_rows(e, lines):
    """Per table row: its name, the texts shown and the outcomes the
    calculator can end on (lazily formatted), or the text of a mismatch."""
    f = px.Frontier(e)
    points = px.shown_points(len(f.targets))
    rows = []
    for r, k in enumerate(points):
        y = 90 + 16 * r
        outcomes = [(lambda o=o, t=f.targets[k - 1]: px.row_texts(e, t, o.weights), o.notes) for o in f.point(k)]
        rows.append(("point %d" % k, lines.get(y, []), outcomes))
    if e.safe is not None:
        y = 90 + 16 * len(points) + 20
        heading = "The optimal portfolio to combine with a safe asset with a %s%% return:" % safe_heading(e.texts[3])
        if lines.get(y) != [heading]:
            return "safe heading %r, expected %r" % (lines.get(y), heading)
        outcomes = [(lambda o=o: px.row_texts(e, px.mean_of(e, o.weights), o.weights), o.notes)
                    for o in px.safe_outcomes(e, f, doubtful_steepest=True)]
        rows.append(("safe asset", lines.get(y + 15, []), outcomes))
    return rows


def shown_value(text):
    """The number a shown figure stands for (thousands separators dropped)."""
    return Decimal(text.replace(",", ""))


def check_case(e, screen):
    """(figures checked, neighbour cases, branch notes, mismatches) of one session."""
    lines = painted_rows(screen)
    texts = {t.text for t in screen}
    shown_refusal = next((m for m in MESSAGES if m in texts), None)
    expected = px.refusal(e)
    definite = px.definiteness(e) if expected is None else "psd"
    if "portfolio" not in texts:
        if expected is not None and shown_refusal == expected[1]:
            return 0, [], [], [], "refused"
        if expected is None and definite != "psd" and shown_refusal in MESSAGES:
            return 0, [], [], [], "refused"
        return 0, [], [], ["refused with %r; expected %s" % (shown_refusal, expected or definite)], "refused"
    if expected is not None or definite == "indefinite":
        return 0, [], [], ["accepted; expected the refusal %s" % (expected or "of an indefinite matrix",)], "accepted"
    if definite == "near":
        return 0, [], [], [], "accepted within rounding of semi-definite"

    rows = None
    for digits in (px.working_digits(e), 0):
        if rows is not None and (isinstance(rows, str) or all(outcomes for _, _, outcomes in rows)):
            break
        # Entries whose scales lie far apart need the digits where they
        # meet; a point with no outcome at all, still more (a system the
        # working precision sees as singular).
        px.set_precision(digits or max(400, 2 * px.working_digits(e)))
        try:
            e = px.Entries(*e.texts, variances=e.variances, covariances=e.covariances)
            rows = expected_rows(e, lines)
            if not isinstance(rows, str):
                rows = [(name, shown, [(texts_of(), notes) for texts_of, notes in outcomes])
                        for name, shown, outcomes in rows]
        finally:
            px.set_precision(px.PREC)
    if isinstance(rows, str):
        return 0, [], [], [rows], "accepted"
    figures, neighbours, branches, bad = 0, [], [], []
    for name, shown, outcomes in rows:
        figures += len(shown)
        match = None
        primary = outcomes[0][0] if outcomes else []
        for accepted, notes in outcomes:
            if len(shown) == len(accepted) and all(s in a for s, a in zip(shown, accepted)):
                match = (accepted, notes)
                break
        if match is None and outcomes and all("a singular system" in notes or "a system near singular" in notes
                                              for _, notes in outcomes):
            # The procedure meets a singular system on every path: what the
            # program then shows is its own choice. Where that choice's
            # deviation lies above the least over every support, it is
            # reported apart (not a mismatch: the README says when).
            least = [accepted[1] for accepted, notes in outcomes if "least variance over every support" in notes]
            above = bool(least) and len(shown) > 1 and all(shown_value(shown[1]) > max(map(shown_value, texts))
                                                          for texts in least)
            branches.append("%s: a singular system, the program's choice %s%s"
                            % (name, shown, ", its deviation above the least %s" % sorted(least[0]) if above else ""))
            continue
        if match is None:
            first = primary
            bad.append("%s: shown %s, exact %s %s" % (name, shown, [sorted(a) for a in first],
                                                       outcomes[0][1] if outcomes else "(no outcome)"))
            continue
        accepted, notes = match
        for s, a in zip(shown, accepted):
            if len(a) > 1:
                neighbours.append("%s: %s of %s" % (name, s, sorted(a)))
        if not all(s in a for s, a in zip(shown, primary)):
            branches.append("%s: %s" % (name, "; ".join(notes)))
    return figures, neighbours, branches, bad, "accepted"


def work(args):
    seed, count, exponents = args
    EXPONENTS[0] = exponents
    rng = random.Random(seed)
    cases = []
    while len(cases) < count:
        e = draw_case(rng, keep_refused=rng.random() < 0.1)
        if e is not None:
            cases.append(e)
    screens = audit.run([session(e) for e in cases])
    result = {"sessions": 0, "accepted": 0, "refused": 0, "figures": 0, "other": 0,
              "neighbours": [], "branches": [], "mismatches": []}
    for e, taken in zip(cases, screens):
        figures, neighbours, branches, bad, kind = check_case(e, taken[0])
        result["sessions"] += 1
        result["accepted" if kind == "accepted" else "refused" if kind == "refused" else "other"] += 1
        result["figures"] += figures
        label = "%s%s%s %s" % ("var " if e.variances else "", "cov " if e.covariances else "",
                               "safe" if e.safe is not None else "", list(e.texts))
        result["neighbours"] += ["%s | %s" % (x, label) for x in neighbours]
        result["branches"] += ["%s | %s" % (x, label) for x in branches]
        result["mismatches"] += ["%s | %s" % (x, label) for x in bad]
    return result


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cases", type=int, default=12000)
    parser.add_argument("--seed", type=int, default=34)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--chunk", type=int, default=100)
    parser.add_argument("--exponents", type=int, default=0)
    args = parser.parse_args()
    chunks = [(args.seed * 1000003 + i, min(args.chunk, args.cases - i * args.chunk), args.exponents)
              for i in range((args.cases + args.chunk - 1) // args.chunk)]
    total = {"sessions": 0, "accepted": 0, "refused": 0, "figures": 0, "other": 0,
             "neighbours": [], "branches": [], "mismatches": []}
    with multiprocessing.Pool(args.jobs) as pool:
        for r in pool.imap_unordered(work, chunks):
            for k, v in r.items():
                total[k] += v
            print("%d sessions, %d mismatches" % (total["sessions"], len(total["mismatches"])),
                  file=sys.stderr, flush=True)
    print("sessions: %d (accepted with a table: %d; refused as the checks say: %d; other: %d)"
          % (total["sessions"], total["accepted"], total["refused"], total["other"]))
    print("figures compared: %d" % total["figures"])
    print("figures within 1e-15 of a rounding boundary (either neighbour): %d" % len(total["neighbours"]))
    for x in total["neighbours"]:
        print("  " + x)
    above = [x for x in total["branches"] if "above the least" in x]
    print("rows where the procedure meets a singular system on every path and the program's choice lies above"
          " the least variance over every support: %d (in %d sessions)"
          % (len(above), len({x.split(" | ", 1)[1] for x in above})))
    for x in above:
        print("  " + x)
    print("rows that needed a branch of a decision taken at the program's precision: %d" % len(total["branches"]))
    for x in total["branches"][:200]:
        print("  " + x)
    print("mismatches: %d" % len(total["mismatches"]))
    for x in total["mismatches"]:
        print("  " + x)
    return 1 if total["mismatches"] else 0


if __name__ == "__main__":
    sys.exit(main())
