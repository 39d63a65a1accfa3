"""Randomized audit of Mean-Variance Analysis (program code 21), outside CI.

Draws random entries the grid accepts (2 to 8 risky assets, with and without
a safe asset, standard deviations or variances, correlations or
covariances; every box within its 7 characters: 0, or a size from 0.000001
to 9,999,999), a quarter of them degenerate (correlations of exactly 1 and
-1, repeated assets, equal means, a variance 10^26 times another), runs them
through finpack_audit and compares every figure of the frontier table (mean,
standard deviation and weights of each row shown, and the portfolio to
combine with the safe asset) with its exact value from portfolio_exact.py,
under the rule: rounded half away from zero, where the exact value lies
within 1e-15 (relative) of a rounding boundary either neighbour. Drawn
entries that the checks refuse are kept in a tenth of the sessions, and the
refusal (box and message) is compared too.

    python3 tests/oracles/audit_portfolio.py [--cases N] [--seed S] [--jobs J]

Needs the audit tool (tests/oracles/audit.py says how to build it). Exits 1
on any mismatch.
"""

import argparse
import multiprocessing
import random
import sys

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
SMALLEST, LARGEST = 0.000001, 9999999


# ---------------------------------------------------------------- drawing

def fit(x):
    """x typed in at most 7 characters in plain digits, the most digits that
    fit, within the grid's range; None where it rounds to 0 or out of range."""
    if x == 0:
        return "0"
    for places in range(6, -1, -1):
        t = "%.*f" % (places, x)
        if "." in t:
            t = t.rstrip("0").rstrip(".")
        if t.startswith("0."):
            t = t[1:]
        elif t.startswith("-0."):
            t = "-" + t[2:]
        if len(t) <= WIDTH:
            v = abs(float(t))
            return t if v == 0 or SMALLEST <= v <= LARGEST else None
    return None


def level(rng, positive, scale):
    """A mean or spread: ordinary, seven digits, or small, at the case's scale."""
    kind = rng.choices(["ordinary", "large", "small", "digits"], weights=[50, 15, 15, 20])[0]
    sign = 1 if positive or rng.random() < 0.7 else -1
    if kind == "ordinary":
        v = rng.uniform(0.5 if positive else -5, 40) * scale
    elif kind == "large":
        v = rng.uniform(1e5, LARGEST)
    elif kind == "small":
        v = rng.uniform(SMALLEST, 0.01)
    else:
        v = rng.randint(1, 9999999) / 10 ** rng.randint(0, 6)
    t = fit(sign * v) if v <= LARGEST else None
    if t is None or (positive and float(t) <= 0):
        return "1"
    return t


def correlation(rng, base):
    kind = rng.choices(["factor", "one", "near one", "two decimals", "six decimals", "zero"],
                       weights=[50, 8, 10, 15, 12, 5])[0]
    if kind == "factor":
        return fit(max(-1.0, min(1.0, round(base, rng.choice([1, 2, 4, 6]))))) or "0"
    if kind == "one":
        return rng.choice(["1", "-1"])
    if kind == "near one":
        return rng.choice([".999999", "-.99999", ".9999", "-.999"])
    if kind == "two decimals":
        return fit(round(rng.uniform(-1, 1), 2)) or "0"
    if kind == "six decimals":
        return fit(round(rng.uniform(-1, 1), 6)) or "0"
    return "0"


def correlations(rng, n):
    d = rng.randint(1, n)
    vectors = []
    for _ in range(n):
        v = [rng.gauss(0, 1) for _ in range(d)]
        norm = sum(x * x for x in v) ** 0.5 or 1.0
        vectors.append([x / norm for x in v])
    return {(i, j): correlation(rng, sum(a * b for a, b in zip(vectors[i], vectors[j])))
            for i in range(n) for j in range(i + 1, n)}


def degenerate(rng, n, means, sds, corr):
    """Makes the case degenerate in one or more of the ways the procedure
    meets singular systems and ties."""
    for way in rng.sample(["one", "minus one", "repeat", "equal means", "far variances"], rng.randint(1, 3)):
        i, j = sorted(rng.sample(range(n), 2))
        if way == "one":
            corr[(i, j)] = "1"
        elif way == "minus one":
            corr[(i, j)] = "-1"
        elif way == "repeat":
            means[j], sds[j] = means[i], sds[i]
            corr[(i, j)] = "1"
            for k in range(n):
                if k not in (i, j):
                    corr[(min(j, k), max(j, k))] = corr[(min(i, k), max(i, k))]
        elif way == "equal means":
            value = means[i]
            for k in rng.sample(range(n), rng.randint(2, n)):
                means[k] = value
        else:
            sds[i], sds[j] = rng.choice([("1000000", ".00001"), ("9999999", ".000001"), ("4000000", ".0004")])


def draw_case(rng, keep_refused, is_degenerate):
    n = rng.choices(range(2, 9), weights=[10, 20, 14, 14, 14, 14, 14])[0]
    variances = rng.random() < 0.3
    covariances = rng.random() < 0.3
    safe_asset = rng.random() < 0.55
    for _ in range(60):
        scale = rng.choice([1, 1, 0.01, 100])
        means = [level(rng, False, scale) for _ in range(n)]
        sds = [level(rng, True, scale) for _ in range(n)]
        corr = correlations(rng, n)
        if is_degenerate:
            degenerate(rng, n, means, sds, corr)
        if variances:
            spreads = [fit(float(s) * float(s)) for s in sds]
            if any(s is None or float(s) == 0 for s in spreads):
                continue
        else:
            spreads = sds
        if covariances:
            # The product of the spreads' deviations, which variances give as roots.
            dev = [float(s) ** 0.5 if variances else float(s) for s in spreads]
            pairs = []
            for i in range(n):
                for j in range(i + 1, n):
                    c = float(corr[(i, j)]) * dev[i] * dev[j]
                    t = fit(c)
                    pairs.append(t if t is not None else "0")
        else:
            pairs = [corr[(i, j)] for i in range(n) for j in range(i + 1, n)]
        safe = None
        if safe_asset:
            kind = rng.choice(["mean", "between", "above", "below", "ordinary"])
            lo, hi = min(map(float, means)), max(map(float, means))
            if kind == "mean":
                safe = rng.choice(means)
            elif kind == "between":
                safe = fit(lo + (hi - lo) * rng.random()) or means[0]
            elif kind == "above":
                safe = fit(min(hi * 1.5 + 1, LARGEST)) or means[0]
            elif kind == "below":
                safe = fit(max(lo - abs(lo) * 0.5 - 1, -LARGEST)) or means[0]
            else:
                safe = fit(round(rng.uniform(-2, 8), 2)) or "0"
        e = px.Entries(means, spreads, pairs, safe, variances, covariances)
        if keep_refused or px.refusal(e) is None:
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


def check_case(e, screen):
    """(figures checked, neighbour cases, mismatches, kind) of one session."""
    lines = {}
    for t in screen:
        lines.setdefault(t.y, []).append(t.text)
    texts = {t.text for t in screen}
    shown_refusal = next((m for m in MESSAGES if m in texts), None)
    expected = px.refusal(e)
    if "portfolio" not in texts:
        if expected is not None and shown_refusal == expected[1]:
            return 0, [], [], "refused"
        return 0, [], ["refused with %r; expected %s" % (shown_refusal, expected)], "refused"
    if expected is not None:
        return 0, [], ["accepted; expected the refusal %s" % (expected,)], "accepted"
    f = px.Frontier(e)
    points = px.shown_points(len(f.targets))
    rows = []
    for r, k in enumerate(points):
        w = f.point(k)
        rows.append(("point %d" % k, lines.get(90 + 16 * r, []), px.row_texts(e, f.targets[k - 1], w)))
    if e.safe is not None:
        y = 90 + 16 * len(points) + 20
        heading = "The optimal portfolio to combine with a safe asset with a %s%% return:" % safe_heading(e.texts[3])
        if lines.get(y) != [heading]:
            return 0, [], ["safe heading %r, expected %r" % (lines.get(y), heading)], "accepted"
        w = px.safe_weights(e, f)
        rows.append(("safe asset", lines.get(y + 15, []), px.row_texts(e, px.mean_of(e, w), w)))
    figures, neighbours, bad = 0, [], []
    for name, shown, accepted in rows:
        figures += len(shown)
        if len(shown) != len(accepted) or not all(s in a for s, (_, a) in zip(shown, accepted)):
            bad.append("%s: shown %s, exact %s" % (name, shown, [sorted(a) for _, a in accepted]))
            continue
        neighbours += ["%s: %s for %s" % (name, s, t) for s, (t, _) in zip(shown, accepted) if s != t]
    return figures, neighbours, bad, "accepted"


def work(args):
    seed, count = args
    rng = random.Random(seed)
    cases = []
    while len(cases) < count:
        is_degenerate = len(cases) % 4 == 0
        e = draw_case(rng, rng.random() < 0.1, is_degenerate)
        if e is not None:
            cases.append((e, is_degenerate))
    screens = audit.run([session(e) for e, _ in cases])
    result = {"sessions": 0, "degenerate": 0, "accepted": 0, "refused": 0, "figures": 0,
              "neighbours": [], "mismatches": []}
    for (e, is_degenerate), taken in zip(cases, screens):
        figures, neighbours, bad, kind = check_case(e, taken[0])
        result["sessions"] += 1
        result["degenerate"] += is_degenerate
        result[kind] += 1
        result["figures"] += figures
        label = "%s%s%s %s" % ("var " if e.variances else "", "cov " if e.covariances else "",
                               "safe" if e.safe is not None else "", list(e.texts))
        result["neighbours"] += ["%s | %s" % (x, label) for x in neighbours]
        result["mismatches"] += ["%s | %s" % (x, label) for x in bad]
    return result


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cases", type=int, default=20000)
    parser.add_argument("--seed", type=int, default=58)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--chunk", type=int, default=100)
    args = parser.parse_args()
    chunks = [(args.seed * 1000003 + i, min(args.chunk, args.cases - i * args.chunk))
              for i in range((args.cases + args.chunk - 1) // args.chunk)]
    total = {"sessions": 0, "degenerate": 0, "accepted": 0, "refused": 0, "figures": 0,
             "neighbours": [], "mismatches": []}
    with multiprocessing.Pool(args.jobs) as pool:
        for r in pool.imap_unordered(work, chunks):
            for k, v in r.items():
                total[k] += v
            print("%d sessions, %d mismatches" % (total["sessions"], len(total["mismatches"])),
                  file=sys.stderr, flush=True)
    print("sessions: %d (degenerate: %d; accepted with a table: %d; refused as the checks say: %d)"
          % (total["sessions"], total["degenerate"], total["accepted"], total["refused"]))
    print("figures compared: %d" % total["figures"])
    print("figures shown as the neighbour of the exact rounding (within 1e-15 of its boundary): %d"
          % len(total["neighbours"]))
    for x in total["neighbours"]:
        print("  " + x)
    print("mismatches: %d" % len(total["mismatches"]))
    for x in total["mismatches"]:
        print("  " + x)
    return 1 if total["mismatches"] else 0


if __name__ == "__main__":
    sys.exit(main())
