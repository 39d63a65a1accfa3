"""Mean-Variance Analysis worked out from the typed entries at 60 digits, for
the randomized audit (audit_portfolio.py) and the tables of large and small
entries (efficient_frontier.py, safe_asset_portfolio.py).

The calculator's own steps are followed: the data checks, the number of
frontier points decided on the range of the means in doubles, the target
means, the two-asset closed form, the active-set procedure on the bordered
systems (the most negative free weight fixed first, the early stop, the
size rules; each system solved exactly: one that is not singular has one
solution, whatever the order of the pivots), and where the procedure gives
no point (it stops early, or a system is singular) the least-variance
long-only portfolio over every support; for the safe asset the copies, the
procedure, the rescaling and, where it gives no portfolio, the steepest
long-only mix.

Every value is carried at 60 significant digits from the typed decimals
(square roots of typed variances included), far beyond the 15 digits the
rule looks at; where the entries' exponents span more, as many digits more
(working_digits), since scales 1e300 apart meet in the sums. A decision
that the program's precision can take either way (a weight within 1e-30 of
zero, a system within 1e-12 of singular, two most negative weights or two
least variances that tie, a target whose double equals a mean it differs
from or the reverse, a risky part of wealth at the 1e-12 below which it is
not rescaled) is followed both ways:
`Frontier.point` and `safe_outcomes` give every portfolio the calculator
can end on, the procedure's own first, each with the notes of the
decisions taken.
"""

from decimal import Context, Decimal, localcontext, setcontext
from fractions import Fraction
import math

PREC = 60
CTX = Context(prec=PREC, Emax=10**7, Emin=-10**7)
# Every step works at CTX, also the ones written outside a localcontext
# (the default context's 28 digits would leave a variance of terms 1e+200
# that cancel at 1e+172, not at 0).
setcontext(CTX)


def set_precision(digits):
    """Works at `digits` significant digits from now on (the entries must be
    made again): scales 1e300 apart need more than 60 where they meet."""
    CTX.prec = digits


def singular(margin):
    """What counts as exactly zero at the working precision, `margin` digits
    above its last: an equilibrated pivot at or below 1e-45 at 60 digits
    (margin 15) marks a singular system, a correlation pivot or a 2 x 2
    determinant below 1e-40 (margin 20) singular correlations."""
    return Decimal(10) ** -(CTX.prec - margin)


NEAR_SINGULAR = Decimal("1e-12") # below this the program may find the system singular or not
BAND = Decimal("1e-6")           # relative: a risky part of wealth this close to 1e-12 goes either way
ZERO = Decimal("1e-30")          # relative: a weight this close to zero has no sign to trust
DOUBTFUL = "a weight within rounding of zero taken as not negative"
TIE = Decimal("1e-12")           # relative: weights or variances this close tie
NO_RISKY = Decimal("1e-12")      # a risky part of wealth below this is not rescaled


def D(x):
    """A typed text, int, Fraction or Decimal as a Decimal at the working precision."""
    if isinstance(x, Fraction):
        return CTX.divide(Decimal(x.numerator), Decimal(x.denominator))
    if isinstance(x, str):
        return CTX.plus(Decimal(repr(float(x))))
    return CTX.plus(Decimal(x))


class Entries:
    """The grid as typed: means, deviations or variances, pairs (1,2), (1,3),
    ..., (n-1,n) as correlations or covariances, and the safe return or None."""

    def __init__(self, means, spreads, pairs, safe=None, variances=False, covariances=False):
        self.texts = (list(means), list(spreads), list(pairs), safe)
        self.variances, self.covariances = variances, covariances
        self.n = n = len(means)
        self.mean = [D(m) for m in means]
        self.mean_double = [float(m) for m in means]
        self.safe = None if safe is None else D(safe)
        with localcontext(CTX):
            if variances:
                self.var = [D(v) for v in spreads]
                self.sd = [v.sqrt() if v > 0 else Decimal(0) for v in self.var]
            else:
                self.sd = [D(s) for s in spreads]
                self.var = [s * s for s in self.sd]
            self.cov = [[self.var[i] if i == j else None for j in range(n)] for i in range(n)]
            values = iter(pairs)
            for i in range(n):
                for j in range(i + 1, n):
                    p = D(next(values))
                    product = (self.var[i] * self.var[j]).sqrt() if variances else self.sd[i] * self.sd[j]
                    self.cov[i][j] = self.cov[j][i] = p if covariances else p * product

    def variance(self, w):
        with localcontext(CTX):
            return sum((self.cov[i][j] * w[i] * w[j] for i in range(self.n) for j in range(self.n)), Decimal(0))

    def variance_size(self, w):
        """The sum of the variance's terms' magnitudes: the scale at which two
        variances tie."""
        with localcontext(CTX):
            return sum((abs(self.cov[i][j] * w[i] * w[j]) for i in range(self.n) for j in range(self.n)), Decimal(0))


def working_digits(e):
    """The digits at which entries are worked out: 60, and as many more as
    the decimal exponents of their typed means, variances (a deviation's
    twice), covariances and safe return span, where scales far apart meet,
    with the units of the figures shown among them: variances of 1e+288
    that cancel in a hedge leave a deviation that shows to 1e-3 (1400 at
    most)."""
    means, spreads, pairs, safe = e.texts
    exponents = []
    for text, times in ([(m, 1) for m in means] + [(s, 1 if e.variances else 2) for s in spreads]
                        + [(p, 1) for p in pairs if e.covariances] + ([(safe, 1)] if safe is not None else [])):
        x = Decimal(text)
        if x != 0:
            exponents.append(times * x.adjusted())
    exponents.append(0)
    span = max(exponents) - min(exponents)
    return min(1400, PREC + span)


# ---------------------------------------------------------------- checks

def refusal(e):
    """The box and message the data checks refuse, or None (the checks in
    the calculator's order; exact comparisons)."""
    n = e.n
    for i in range(n):
        spread = e.var[i] if e.variances else e.sd[i]
        box = n + i + 1
        if spread < 0:
            return box, "A variance cannot be negative!" if e.variances else "A standard deviation cannot be negative!"
        if spread == 0:
            return box, ("A risky asset cannot have a zero variance." if e.variances
                         else "A risky asset cannot have a zero standard deviation.")
    k = 2 * n
    pairs = iter(e.texts[2])
    with localcontext(CTX):
        for i in range(n):
            for j in range(i + 1, n):
                k += 1
                typed = D(next(pairs))
                # Exactly: a correlation against +-1; a covariance's square
                # against the product of the variances.
                if e.covariances:
                    over = typed > 0 and typed * typed > e.var[i] * e.var[j]
                    under = typed < 0 and typed * typed > e.var[i] * e.var[j]
                else:
                    over, under = typed > 1, typed < -1
                if over:
                    return k, ("A correlation coefficient cannot be greater than 1" if not e.covariances else
                               "A covariance's absolute value cannot be greater than the product of the standard deviations.")
                if under:
                    return k, ("A correlation coefficient cannot be less than -1." if not e.covariances else
                               "A covariance's absolute value cannot be greater than the product of the standard deviations.")
    return None


def definiteness(e):
    """'psd' when the covariance matrix is positive semi-definite, 'near' when
    its correlation matrix (unit diagonal) is indefinite by less than 1e-10
    (the program may take either view), 'indefinite' otherwise."""
    n = e.n
    with localcontext(CTX):
        a = [[Decimal(1) if i == j else e.cov[i][j] / (e.sd[i] * e.sd[j]) for j in range(n)] for i in range(n)]
        scale = Decimal(1)
        worst = Decimal(0)
        order = list(range(n))
        for p in range(n):
            best = max(range(p, n), key=lambda r: a[order[r]][order[r]])
            order[p], order[best] = order[best], order[p]
            q = order[p]
            d = a[q][q]
            if d <= scale * Decimal("1e-60"):
                rest = max((abs(a[order[r]][order[s]]) for r in range(p, n) for s in range(p, n)), default=Decimal(0))
                worst = max(worst, rest, -d)
                break
            for r in range(p + 1, n):
                u = order[r]
                f = a[u][q] / d
                for s in range(p + 1, n):
                    a[u][order[s]] -= f * a[q][order[s]]
        if worst <= scale * Decimal("1e-60"):
            return "psd"
        return "near" if worst <= scale * Decimal("1e-10") else "indefinite"


# ---------------------------------------------------------------- points

def spacing(e):
    """Point count and targets, exact and as the program computes them in
    doubles: the count from the range in doubles."""
    low_d, high_d = min(e.mean_double), max(e.mean_double)
    spread = high_d - low_d
    low, high = min(e.mean), max(e.mean)
    with localcontext(CTX):
        if spread < 0.01:
            return [high], [high_d]
        if spread < 0.1:
            count = math.floor(spread / 0.01) + 1
            return ([(k - 1) * Decimal("0.01") + low for k in range(1, count)] + [high],
                    [float(k - 1) * 0.01 + low_d for k in range(1, count)] + [high_d])
        step = (high - low) / 50
        step_d = spread / 50
        return ([(k - 1) * step + low for k in range(1, 51)] + [high],
                [float(k - 1) * step_d + low_d for k in range(1, 51)] + [high_d])


def shown_points(count):
    """The points the table shows: every one of up to 11, else 1, 6, ..., 51."""
    return list(range(1, count + 1)) if count <= 11 else list(range(1, count + 1, 5))


def equilibrated(m, rhs_columns, size):
    """Solves a x = b for each right-hand side by Gaussian elimination with
    partial pivoting on the matrix scaled to a largest entry of 1 in every
    row, then every column. Returns (solutions, smallest scaled pivot);
    solutions None where a scaled pivot is singular (1e-45 at 60 digits)."""
    with localcontext(CTX):
        a = [list(row[:size]) for row in m[:size]]
        b = [[col[r] for col in rhs_columns] for r in range(size)]
        rows = [max((abs(x) for x in row), default=Decimal(0)) for row in a]
        if any(r == 0 for r in rows):
            return None, Decimal(0)
        a = [[x / r for x in row] for row, r in zip(a, rows)]
        b = [[x / r for x in row] for row, r in zip(b, rows)]
        cols = [max(abs(a[r][c]) for r in range(size)) for c in range(size)]
        if any(c == 0 for c in cols):
            return None, Decimal(0)
        a = [[x / c for x, c in zip(row, cols)] for row in a]
        smallest = Decimal(1)
        for p in range(size):
            best = max(range(p, size), key=lambda r: abs(a[r][p]))
            piv = abs(a[best][p])
            smallest = min(smallest, piv)
            if piv <= singular(15):
                return None, smallest
            a[p], a[best] = a[best], a[p]
            b[p], b[best] = b[best], b[p]
            for r in range(p + 1, size):
                f = a[r][p] / a[p][p]
                if f != 0:
                    a[r] = [x - f * y for x, y in zip(a[r], a[p])]
                    b[r] = [x - f * y for x, y in zip(b[r], b[p])]
        x = [[Decimal(0)] * len(rhs_columns) for _ in range(size)]
        for p in range(size - 1, -1, -1):
            for k in range(len(rhs_columns)):
                v = b[p][k] - sum((a[p][j] * x[j][k] for j in range(p + 1, size)), Decimal(0))
                x[p][k] = v / a[p][p]
        # Back to the unknowns of the unscaled system.
        return [[x[r][k] / cols[r] for r in range(size)] for k in range(len(rhs_columns))], smallest


def range_space(e, free, rows, values):
    """The weights of least variance over the assets `free` subject to
    rows . w = values (w = C^-1 G' m, (G C^-1 G') m = h, with C = D R D):
    (weights over all assets or None, status), status 'solved',
    'singular' (the conditions cannot be met), or 'no range space' (the
    correlations of `free` are singular), and a doubt flag where the
    program's thresholds (a correlation pivot of 1e-12, a 2 x 2 determinant
    of 1e-15 relative) lie within a hundredfold of the exact value."""
    n = e.n
    m = len(free)
    doubt = False
    with localcontext(CTX):
        sd = [e.sd[i] for i in free]
        r = [[Decimal(1) if a == b else e.cov[free[a]][free[b]] / sd[a] / sd[b] for b in range(m)] for a in range(m)]
        low = [[Decimal(0)] * m for _ in range(m)]
        for j in range(m):
            d = r[j][j] - sum((low[j][k] * low[j][k] for k in range(j)), Decimal(0))
            if d <= singular(20):
                return None, "no range space", d > Decimal("1e-14")
            if d < Decimal("1e-10"):
                doubt = True
            low[j][j] = d.sqrt()
            for i in range(j + 1, m):
                v = r[i][j] - sum((low[i][k] * low[j][k] for k in range(j)), Decimal(0))
                low[i][j] = v / low[j][j]

        def chol_solve(b):
            b = list(b)
            for i in range(m):
                b[i] = (b[i] - sum((low[i][k] * b[k] for k in range(i)), Decimal(0))) / low[i][i]
            for i in range(m - 1, -1, -1):
                b[i] = (b[i] - sum((low[k][i] * b[k] for k in range(i + 1, m)), Decimal(0))) / low[i][i]
            return b

        k = len(rows)
        v = [[row[i] / sd[a] for a, i in enumerate(free)] for row in rows]
        z = [chol_solve(col) for col in v]
        mm = [[sum((v[c][a] * z[d][a] for a in range(m)), Decimal(0)) for d in range(k)] for c in range(k)]
        if k == 0:
            mult = []
        elif k == 1:
            if mm[0][0] == 0:
                return None, "singular", False
            mult = [values[0] / mm[0][0]]
        else:
            det = mm[0][0] * mm[1][1] - mm[0][1] * mm[1][0]
            size = abs(mm[0][0] * mm[1][1])
            if abs(det) <= size * singular(20):
                return None, "singular", abs(det) > size * Decimal("1e-17")
            if abs(det) < size * Decimal("1e-13"):
                doubt = True
            mult = [(values[0] * mm[1][1] - mm[0][1] * values[1]) / det,
                    (mm[0][0] * values[1] - mm[1][0] * values[0]) / det]
        w = [Decimal(0)] * n
        for a, i in enumerate(free):
            w[i] = sum((z[c][a] * mult[c] for c in range(k)), Decimal(0)) / sd[a]
        return w, "solved", doubt


def solve_system(m, rhs_columns, size):
    """The solution of a system of the procedure: (solutions, doubt).
    Solutions None where the system is singular; doubt where it is nearly so
    (a pivot of the row- and column-equilibrated matrix below 1e-12), so that
    the program may find it singular or not. The procedure's threshold on
    the pivots (1e-8 in absolute terms) only chooses the pivot order, which
    does not change the exact solution of a system that is not singular."""
    sols, smallest = equilibrated(m, rhs_columns, size)
    return sols, smallest < NEAR_SINGULAR


def solve_small(m, rhs_columns, size):
    """The solutions of a support's system; None where it is singular."""
    return equilibrated(m, rhs_columns, size)[0]


def tiny(x, scale):
    """Whether x is zero up to the working precision, for values of size scale."""
    return abs(x) <= ZERO * scale


def distinct(outcomes):
    """The outcomes with different weights, in order (the first of each kept)."""
    out, seen = [], set()
    for o in outcomes:
        key = tuple(o.weights)
        if key not in seen:
            seen.add(key)
            out.append(o)
    return out


class Outcome:
    """A portfolio the procedure can end on: its weights (risky, and for the
    safe system the safe weight) and the notes of the doubtful decisions."""

    def __init__(self, weights, notes, safe_weight=None):
        self.weights, self.notes, self.safe_weight = weights, notes, safe_weight


def active_set(n, matrix, solve, size_rule):
    """The long-only procedure in exact arithmetic, every doubtful branch
    followed. `solve(matrix, size, fixed)` gives (solution or None, doubt).
    Returns a list of ('solved', solution, notes) / ('none', None, notes)."""
    out = []
    seen = set()

    def run(m, fixed, x, notes, depth):
        # The solution depends on the fixed set alone: each is followed once.
        key = tuple(fixed) + tuple(x[:n])
        if key in seen:
            return
        seen.add(key)
        scale = max((abs(v) for v in x[:n]), default=Decimal(0)) or Decimal(1)
        free = [i for i in range(n) if not fixed[i]]
        negative = [i for i in free if x[i] < 0 and not tiny(x[i], scale)]
        doubtful = [i for i in free if tiny(x[i], scale)]
        # Every set of doubtful weights the program may see below zero.
        choices = [(negative, notes)]
        if doubtful:
            choices = [(negative, notes + [DOUBTFUL])]
            for i in doubtful:
                choices.append((negative + [i], notes + ["a weight within rounding of zero taken as negative"]))
        for neg, nts in choices:
            if not neg:
                out.append(("solved", x, nts))
                continue
            most = min(x[i] for i in neg)
            ties = [i for i in neg if x[i] - most <= TIE * scale] if most < 0 else neg
            ties = sorted(set(ties))
            for k, found in enumerate(ties):
                tn = nts + (["two most negative weights tie"] if k > 0 else [])
                if sum(fixed) > n - 3:
                    out.append(("none", None, tn + ["early stop"]))
                    continue
                m2 = [row[:] for row in m]
                m2[found] = [Decimal(1) if c == found else Decimal(0) for c in range(len(m2[found]))]
                f2 = fixed[:]
                f2[found] = True
                for size, size_note in size_rule(f2):
                    sol, doubt = solve(m2, size, f2)
                    sn = tn + ([size_note] if size_note else []) + (["a system near singular"] if doubt else [])
                    if doubt:
                        out.append(("none", None, sn + ["taken as singular"]))
                    if sol is None:
                        out.append(("none", None, sn + ["a singular system"]))
                    else:
                        run(m2, f2, sol + [Decimal(0)] * (n + 2 - size), sn, depth + 1)

    return run, out


def frontier_system(e, target):
    """The bordered system of a frontier point as the program writes it: the
    target row with the means less the target, divided by the largest of
    them in size (right-hand side 0). The weights are those of any other
    form; how near singular it is (the doubt solve_system reports) is the
    program's: where most means lie far below the target, their offsets
    nearly repeat the budget row."""
    n = e.n
    offsets = [mu - target for mu in e.mean]
    largest = max(abs(x) for x in offsets)
    if largest != 0:
        offsets = [x / largest for x in offsets]
    rows = [[2 * e.cov[i][j] for j in range(n)] + [Decimal(-1), -offsets[i]] for i in range(n)]
    rows.append([Decimal(1)] * n + [Decimal(0), Decimal(0)])
    rows.append(list(offsets) + [Decimal(0), Decimal(0)])
    return [[CTX.plus(x) for x in r] for r in rows]


def target_rule(e, target, target_double):
    """The sizes the program may pick for a fixed set: n + 2 while a free
    asset's mean differs from the target, else n + 1. The program compares
    the typed means with the target it computed in doubles; where that
    comparison and the exact one disagree, both sizes."""
    n = e.n

    def rule(fixed):
        free = [i for i in range(n) if not fixed[i]]
        exact = any(e.mean[i] != target for i in free)
        double = any(e.mean_double[i] != target_double for i in free)
        if exact == double:
            return [(n + 2 if exact else n + 1, None)]
        return [(n + 2, "a mean the target's double differs from"), (n + 1, "a mean equal to the target's double")]

    return rule


class Frontier:
    """The frontier of one set of entries: its targets and, per point, the
    portfolios the calculator can end on."""

    def __init__(self, e):
        self.e = e
        self.targets, self.doubles = spacing(e)
        self._cache = {}
        self._supports = None
        self._least = {}

    def _solve(self, m, size, rhs, fixed, target):
        """The procedure's system for the free assets: the budget and, at
        order n + 2, the target, in range-space form; the bordered system
        where the free assets' correlations are singular."""
        e, n = self.e, self.e.n
        key = (tuple(fixed), size, target)
        if key not in self._cache:
            free = [i for i in range(n) if not fixed[i]]
            rows, values = [[Decimal(1)] * n], [Decimal(1)]
            if size == n + 2:
                rows.append([mu - target for mu in e.mean])
                values.append(Decimal(0))
            w, status, doubt = range_space(e, free, rows, values)
            if status == "solved":
                self._cache[key] = (w + [Decimal(0), Decimal(0)], doubt)
            elif status == "singular":
                self._cache[key] = (None, doubt)
            else:
                sols, doubt2 = solve_system(m, [rhs], size)
                self._cache[key] = (None if sols is None else sols[0], doubt or doubt2)
        return self._cache[key]

    def two_assets(self, target):
        e = self.e
        c = e.cov
        with localcontext(CTX):
            if e.mean[0] == e.mean[1]:
                if c[0][1] >= c[1][1]:
                    w1 = Decimal(0)
                elif c[0][1] >= c[0][0]:
                    w1 = Decimal(1)
                else:
                    w1 = (c[1][1] - c[0][1]) / (c[1][1] + c[0][0] - 2 * c[0][1])
            else:
                w1 = (target - e.mean[1]) / (e.mean[0] - e.mean[1])
            return [w1, 1 - w1]

    def point(self, k):
        """The portfolios point k (1-based) can show: a list of Outcome."""
        e, n = self.e, self.e.n
        target = self.targets[k - 1]
        if n == 2:
            return [Outcome(self.two_assets(target), [])]
        if k in (1, len(self.targets)):
            # At an end of the range of means only the assets of that mean
            # reach the target long-only: one asset alone holding it is the
            # whole portfolio.
            extreme = self.doubles[k - 1]
            holders = [i for i in range(n) if e.mean_double[i] == extreme]
            if len(holders) == 1:
                return [Outcome([Decimal(1) if i == holders[0] else Decimal(0) for i in range(n)], [])]
        base = frontier_system(e, target)
        rhs = [Decimal(0)] * n + [Decimal(1), Decimal(0)]
        rule = target_rule(e, target, self.doubles[k - 1])
        run, out = active_set(n, base, lambda m, size, fixed: self._solve(m, size, rhs, fixed, target), rule)
        for size, note in rule([False] * n):
            sol, doubt = self._solve(base, size, rhs, [False] * n, target)
            notes = ([note] if note else []) + (["a system near singular"] if doubt else [])
            if doubt:
                out.append(("none", None, notes + ["taken as singular"]))
            if sol is None:
                out.append(("none", None, notes + ["a singular system"]))
            else:
                run(base, [False] * n, sol + [Decimal(0)] * (n + 2 - size), notes, 0)
        results = []
        for kind, x, notes in out:
            if kind == "solved":
                results.append(Outcome([x[i] for i in range(n)], notes))
            else:
                for w, more in self.least_variance(target):
                    results.append(Outcome(w, notes + ["least variance over every support"] + more))
        return distinct(results)

    def supports(self):
        """Per support, the weights as base + target * slope (None where the
        system is singular), with whether the support's means are all equal."""
        if self._supports is None:
            e, n = self.e, self.e.n
            self._supports = []
            for mask in range(1, 1 << n):
                assets = [i for i in range(n) if mask >> i & 1]
                k = len(assets)
                same = all(e.mean[i] == e.mean[assets[0]] for i in assets)
                low = min(e.mean)
                rows = [[Decimal(1)] * n] + ([] if same else [[mu - low for mu in e.mean]])
                w0, status, _ = range_space(e, assets, rows, [Decimal(1), Decimal(0)][:len(rows)])
                if status == "singular":
                    continue
                if status == "solved":
                    w1 = None if same else range_space(e, assets, rows, [Decimal(0), Decimal(1)])[0]
                    # Weights as base + (target - lowest mean) * slope.
                    base = [w0[i] - (0 if same else low * w1[i]) for i in assets]
                    self._supports.append((assets, same, base, None if same else [w1[i] for i in assets]))
                    continue
                order = k + 1 if same else k + 2
                a = [[Decimal(0)] * order for _ in range(order)]
                for r, i in enumerate(assets):
                    for c, j in enumerate(assets):
                        a[r][c] = 2 * e.cov[i][j]
                    a[r][k] = Decimal(-1)
                    a[k][r] = Decimal(1)
                    if not same:
                        a[r][k + 1] = -e.mean[i]
                        a[k + 1][r] = e.mean[i]
                cols = [[Decimal(0)] * order for _ in range(1 if same else 2)]
                cols[0][k] = Decimal(1)
                if not same:
                    cols[1][k + 1] = Decimal(1)
                sols = solve_small(a, cols, order)
                if sols is None:
                    continue
                self._supports.append((assets, same, sols[0][:k], None if same else sols[1][:k]))
        return self._supports

    def least_variance(self, target):
        """The least-variance long-only portfolios for the target over every
        support, with every candidate that ties the least variance."""
        if target not in self._least:
            self._least[target] = self._least_variance(target)
        return self._least[target]

    def _least_variance(self, target):
        e, n = self.e, self.e.n
        found = []
        with localcontext(CTX):
            for assets, same, base, slope in self.supports():
                if same and e.mean[assets[0]] != target:
                    continue
                x = list(base) if slope is None else [b + target * s for b, s in zip(base, slope)]
                scale = sum(abs(v) for v in x)
                if any(v < 0 and not tiny(v, scale) for v in x):
                    continue
                w = [Decimal(0)] * n
                for i, v in zip(assets, x):
                    w[i] = max(v, Decimal(0))
                found.append((e.variance(w), w, any(v < 0 for v in x)))
        return with_strict(e, found)


def safe_system(e, top):
    n, r = e.n, e.safe
    rows = [[2 * e.cov[i][j] for j in range(n)] + [Decimal(0), r - e.mean[i]] for i in range(n)]
    rows.append([Decimal(1)] * n + [Decimal(1), Decimal(0)])
    rows.append(list(e.mean) + [r, Decimal(0)])
    return [[CTX.plus(x) for x in row] for row in rows], [Decimal(0)] * n + [Decimal(1), top]


def steepest(e):
    """The long-only mixes of least y'Cy with an excess mean of 1 over the
    supports (the tangency portfolio), scaled to add up to 1; ties kept."""
    if not hasattr(e, "_steepest"):
        e._steepest = _steepest(e)
    return e._steepest


def _steepest(e):
    n, r = e.n, e.safe
    found = []
    with localcontext(CTX):
        for mask in range(1, 1 << n):
            assets = [i for i in range(n) if mask >> i & 1]
            k = len(assets)
            w, status, _ = range_space(e, assets, [[mu - r for mu in e.mean]], [Decimal(1)])
            if status == "singular":
                continue
            if status == "solved":
                x = [w[i] for i in assets]
            else:
                a = [[Decimal(0)] * (k + 1) for _ in range(k + 1)]
                for p, i in enumerate(assets):
                    for q, j in enumerate(assets):
                        a[p][q] = 2 * e.cov[i][j]
                    a[p][k] = -(e.mean[i] - r)
                    a[k][p] = e.mean[i] - r
                col = [Decimal(0)] * (k + 1)
                col[k] = Decimal(1)
                sols = solve_small(a, [col], k + 1)
                if sols is None:
                    continue
                x = sols[0][:k]
            scale = sum(abs(v) for v in x)
            if any(v < 0 and not tiny(v, scale) for v in x):
                continue
            y = [Decimal(0)] * n
            for i, v in zip(assets, x):
                y[i] = max(v, Decimal(0))
            total = sum(y)
            if total <= 0:
                continue
            # Least y'Cy at an excess mean of 1 (the steepest), the mix y / sum(y).
            found.append((e.variance(y), y, any(v < 0 for v in x), [v / total for v in y]))
    return with_strict(e, found)


def with_strict(e, found):
    """The least candidates (variance, weights, a weight within rounding
    below zero cut[, weights shown]), and where a weight within rounding
    below zero was cut, also the least of the candidates without any: the
    program may see that weight's sign (a mean of 1e+99 beside means of
    1e-4 makes it -1e-104 exactly) and drop the support."""
    picks = ties(e, [(c[0], c[1]) + tuple(c[3:]) for c in found])
    strict = [(c[0], c[1]) + tuple(c[3:]) for c in found if not c[2]]
    seen = [w for w, _ in picks]
    for w, notes in ties(e, strict):
        if w not in seen:
            picks.append((w, notes + ["a weight within rounding of zero taken as negative"]))
    return picks


def ties(e, found):
    """The candidates (variance, weights compared[, weights shown]) of least
    variance, with those that tie it at the program's precision (within
    1e-12 of the size of their variance's terms), the least first."""
    if not found:
        return []
    found = sorted(found, key=lambda c: c[0])
    least = found[0][0]
    picks, seen = [], []
    for c in found:
        v, w, shown = c[0], c[1], c[-1]
        if v - least <= TIE * e.variance_size(w) and shown not in seen:
            seen.append(shown)
            picks.append((shown, [] if v == least else ["a variance that ties the least"]))
    return picks


def safe_outcomes(e, f, doubtful_steepest=False):
    """The risky portfolios to combine with the safe asset the calculator can
    end on: Outcome with weights adding up to 1. With `doubtful_steepest`,
    also the steepest mix over every support where the procedure's path
    turns on a weight within rounding of zero (the randomized audit; the
    tables keep the procedure's own outcomes)."""
    n = e.n
    count = len(f.targets)
    if count == 1:
        return [Outcome(o.weights, o.notes + ["copy of the single point"]) for o in f.point(1)]
    top = max(e.mean)
    if e.safe >= top:
        return [Outcome(o.weights, o.notes + ["copy of the last point"]) for o in f.point(count)]
    m, rhs = safe_system(e, top)
    r = e.safe

    def rule(fixed):
        # Typed means and returns compare alike in doubles and exactly.
        return [(n + 2 if any(not fixed[i] and e.mean[i] != r for i in range(n)) else n + 1, None)]

    def solve(mat, size, fixed):
        free = [i for i in range(n) if not fixed[i]]
        excess = [mu - r for mu in e.mean]
        w, status, doubt = range_space(e, free, [excess] if size == n + 2 else [], [top - r])
        if status == "solved":
            return w + [1 - sum(w), Decimal(0)], doubt
        if status == "singular":
            return None, doubt
        sols, doubt2 = solve_system(mat, [rhs], size)
        return (None if sols is None else sols[0]), doubt or doubt2

    run, out = active_set(n, m, solve, rule)
    sol, doubt = solve(m, n + 2, [False] * n)
    if doubt:
        out.append(("none", None, ["a system near singular", "taken as singular"]))
    if sol is None:
        out.append(("none", None, ["a singular system"]))
    else:
        run(m, [False] * n, sol, ["a system near singular"] if doubt else [], 0)
    results = []
    with localcontext(CTX):
        for kind, x, notes in out:
            if kind == "solved":
                s = x[n]
                risky = 1 - s
                # The program rescales a risky part of wealth of 1e-12 or more.
                near = abs(risky - NO_RISKY) <= NO_RISKY * BAND
                if risky >= NO_RISKY or near:
                    results.append(Outcome([x[i] / risky for i in range(n)],
                                           notes + (["a risky part of wealth at 1e-12"] if near else []), s))
                    if not near:
                        continue
                notes = notes + ["no wealth in the risky assets"]
            for w, more in steepest(e):
                results.append(Outcome(w, notes + ["steepest mix over every support"] + more))
        # The safe asset's portfolio is the mix of the greatest excess mean per
        # unit of deviation. Where the procedure's mix ties the steepest one
        # at the program's precision, so that the two are optimal alike, the
        # program's search may end on either.
        best = [w for w, _ in steepest(e)]
        if best and any(ties_ratio(e, o.weights, best[0]) for o in results):
            for w in best:
                results.append(Outcome(w, ["a mix whose excess per deviation ties the procedure's"]))
        # Where the procedure's path turns on the sign of a weight within
        # rounding of zero, its end may hold such a weight short (beside
        # variances 1e+400 times the mix's, enough to move its deviation) or
        # be a long-only mix the wide solve does not confirm: the program
        # may show the steepest long-only mix over every support instead.
        elif doubtful_steepest and best and any(DOUBTFUL in o.notes for o in results):
            for w in best:
                results.append(Outcome(w, ["steepest mix over every support, the procedure's path doubtful"]))
    return distinct(results)


def ties_ratio(e, w, v):
    """Whether mixes w and v (adding up to 1) have the same positive excess
    mean per unit of deviation within TIE, the squares compared."""
    with localcontext(CTX):
        def square(x):
            gain = sum(a * (mu - e.safe) for a, mu in zip(x, e.mean))
            var = e.variance(x)
            return gain * gain / var if gain > 0 and var > 0 else None
        a, b = square(w), square(v)
        return a is not None and b is not None and abs(a - b) <= TIE * max(a, b)


# ---------------------------------------------------------------- figures

def mean_of(e, w):
    with localcontext(CTX):
        return sum((m * x for m, x in zip(e.mean, w)), Decimal(0))


def texts(value, places, root=False):
    """The texts the rule accepts for a value (or for the square root of it
    when `root`): rounded half away from zero to `places` decimals, or to 9
    significant digits above 10^12 in magnitude; both neighbours where the
    value lies within 1e-15 (relative) of a rounding boundary. A root of a
    negative value accepts "0.000" only."""
    with localcontext(CTX):
        if root:
            if value < 0:
                return {format_value(Decimal(0), places)}
            value = value.sqrt()
        out = {format_value(value, places)}
        for f in (1 - Decimal("1e-15"), 1 + Decimal("1e-15")):
            # The neighbours are the value moved by 1e-15 of itself, each
            # rounded both ways: without the 15 digits first (that would
            # take 0.25625 less 2.6e-16 back to 0.25625 and lose the lower
            # neighbour) and with them (50,996,470,889.31645 less 1e-6 is
            # .317 by 15 digits, .316 without).
            out.add(format_value(value * f, places, first15=False))
            out.add(format_value(value * f, places))
        return out


def format_value(v, places, first15=True):
    # The program's rule first: 15 significant digits, halves away from
    # zero; the form is chosen on that value (1e12 + 3.6e-7 is 1e12, shown
    # fixed).
    with localcontext(Context(prec=15 if first15 else CTX.prec, rounding="ROUND_HALF_UP", Emax=10**7,
                              Emin=-10**7)):
        v = +v
    if abs(v) > Decimal(10) ** 12:
        with localcontext(Context(prec=9, rounding="ROUND_HALF_UP", Emax=10**7, Emin=-10**7)):
            d = +v
        sign, digits, exp = d.as_tuple()
        digits = list(digits) + [0] * (9 - len(digits))
        e10 = exp + len(d.as_tuple().digits) - 1
        return "%s%d.%se%s%02d" % ("-" if sign else "", digits[0], "".join(map(str, digits[1:9])),
                                   "+" if e10 >= 0 else "-", abs(e10))
    q = v.quantize(Decimal(1).scaleb(-places), rounding="ROUND_HALF_UP", context=CTX)
    if q == 0:
        q = abs(q)
    sign = "-" if q < 0 else ""
    whole, _, part = format(abs(q), "f").partition(".")
    return sign + "{:,}".format(int(whole)) + ("." + part if places else "")


def row_texts(e, mean, w):
    """Per shown column, the accepted texts: mean, deviation, weights."""
    return [texts(mean, 3), texts(e.variance(w), 3, root=True)] + [texts(x, 4) for x in w]
