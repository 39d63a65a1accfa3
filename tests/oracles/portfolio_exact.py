"""Mean-Variance Analysis worked out exactly (fractions) from the typed
entries, for the randomized audit (audit_portfolio.py) and the tables of
tests/calc/portfolio/frontier_extremes_test.cpp.

The definitions, as the calculator's own steps give them:
- the data checks, exactly (a covariance's square against the product of
  the variances; the correlation matrix, or the covariance matrix where
  covariances are typed, positive semi-definite);
- the number of frontier points from the range of the means in doubles; the
  targets exactly: (k - 1) fiftieths of the range, or hundredths, above the
  lowest mean, the highest mean for the last point;
- two assets: the closed form;
- three or more: the active-set procedure on the bordered systems of order
  n + 2 (n + 1 where every free asset's mean is the target), a fixed asset's
  row a unit row, each solved exactly; the most negative free weight fixed
  first (lowest number among equals); the early stop with two free assets.
  Where a system is singular, or the early stop gives the whole weight to an
  asset whose mean is not the target, the point is the least-variance
  long-only portfolio for the target: over every support (set of assets)
  whose system is regular and whose weights are long-only, the least
  variance, and of the supports that reach it the first by number of
  assets, then by bits (asset i at bit i - 1);
- the safe asset: a copy of point 1 (a single point) or of the last point
  (a safe return at or above every mean), else the procedure on the system
  of order n + 2 (n + 1 where every free mean is the safe return), rescaled
  to the risky part of wealth; where a system is singular, the procedure
  stops early, or nothing is left in the risky assets, the steepest
  long-only mix: the least y'Cy with y'(mean - safe) = 1 over the supports
  as above, scaled to add up to 1.

A deviation typed as a variance with correlations typed is the variance's
root where that is a fraction, else the root cut after 128 binary places,
as the calculator takes it.

The shown texts follow the rounding rule: 15 significant digits, then half
away from zero; where the exact value lies within 1e-15 of a rounding
boundary, either neighbour.
"""

from decimal import Context, Decimal, localcontext
from fractions import Fraction
import math

from frontier import solve_columns

ROOT_BITS = 128
CTX = Context(prec=60)


def typed(text):
    """A typed text as the calculator reads it: the shortest decimal of its double."""
    return Fraction(Decimal(repr(float(text))))


def root(v):
    """The deviation of a typed variance with correlations typed."""
    p, q = v.numerator, v.denominator
    if math.isqrt(p) ** 2 == p and math.isqrt(q) ** 2 == q:
        return Fraction(math.isqrt(p), math.isqrt(q))
    return Fraction(math.isqrt((p << (2 * ROOT_BITS)) // q), 1 << ROOT_BITS)


class Entries:
    """The grid as typed: means, deviations or variances, pairs (1,2), (1,3),
    ..., (n-1,n) as correlations or covariances, and the safe return or None."""

    def __init__(self, means, spreads, pairs, safe=None, variances=False, covariances=False):
        self.texts = (list(means), list(spreads), list(pairs), safe)
        self.variances, self.covariances = variances, covariances
        self.n = n = len(means)
        self.mean = [typed(m) for m in means]
        self.mean_double = [float(m) for m in means]
        self.safe = None if safe is None else typed(safe)
        spread = [typed(s) for s in spreads]
        self.var = spread if variances else [s * s for s in spread]
        self.pair = {}
        values = iter(pairs)
        for i in range(n):
            for j in range(i + 1, n):
                self.pair[(i, j)] = typed(next(values))
        if covariances:
            self.cov = [[self.var[i] if i == j else self.pair[(min(i, j), max(i, j))] for j in range(n)]
                        for i in range(n)]
        else:
            sd = [root(v) if variances else s for v, s in zip(self.var, spread)]
            self.cov = [[sd[i] * sd[j] * (1 if i == j else self.pair[(min(i, j), max(i, j))]) for j in range(n)]
                        for i in range(n)]

    def variance(self, w):
        return sum(self.cov[i][j] * w[i] * w[j] for i in range(self.n) for j in range(self.n))


# ---------------------------------------------------------------- checks

def semi_definite(m):
    """Whether the symmetric fraction matrix m is positive semi-definite."""
    a = [row[:] for row in m]
    left = list(range(len(a)))
    while left:
        p = next((i for i in left if a[i][i] > 0), None)
        if p is None:
            return all(a[i][j] == 0 for i in left for j in left)
        left.remove(p)
        for i in left:
            f = a[i][p] / a[p][p]
            for j in left:
                a[i][j] -= f * a[p][j]
    return True


def refusal(e):
    """The box and message the data checks refuse, or None."""
    n = e.n
    for i in range(n):
        s = float(e.texts[1][i])
        box = n + i + 1
        if s < 0:
            return box, "A variance cannot be negative!" if e.variances else "A standard deviation cannot be negative!"
        if s == 0:
            return box, ("A risky asset cannot have a zero variance." if e.variances
                         else "A risky asset cannot have a zero standard deviation.")
    k = 2 * n
    for i in range(n):
        for j in range(i + 1, n):
            k += 1
            p = e.pair[(i, j)]
            if e.covariances:
                if p * p > e.var[i] * e.var[j]:
                    return k, "A covariance's absolute value cannot be greater than the product of the standard deviations."
            elif p > 1:
                return k, "A correlation coefficient cannot be greater than 1"
            elif p < -1:
                return k, "A correlation coefficient cannot be less than -1."
    tested = e.cov if e.covariances else [[Fraction(1) if i == j else e.pair[(min(i, j), max(i, j))]
                                           for j in range(n)] for i in range(n)]
    if not semi_definite(tested):
        return 2 * n + 1, ("These covariances are not consistent with one another." if e.covariances
                           else "These correlation coefficients are not consistent with one another.")
    return None


# ---------------------------------------------------------------- systems


class Affine:
    """Solutions of one matrix for the right-hand sides e_(n+1) and
    e_(n+2), so that the one for (0, .., 0, 1, h) is first + h second."""

    def __init__(self, a, rows):
        size = len(a)
        units = [[Fraction(1 if i == r else 0) for i in range(size)] for r in rows]
        self.parts = solve_columns(a, units)

    def at(self, h):
        if self.parts is None:
            return None
        first = self.parts[0]
        if len(self.parts) == 1:
            return first
        return [x + h * y for x, y in zip(first, self.parts[1])]


def active_set(n, matrix_for, size_rule, target_value):
    """The procedure: ('solved', solution) / ('early', kept) / ('none', None).
    matrix_for(fixed, size) gives the Affine of the system with those
    assets' rows unit rows."""
    fixed = [False] * n
    while True:
        size = size_rule(fixed)
        if size is None:
            return "none", None
        x = matrix_for(tuple(fixed), size).at(target_value)
        if x is None:
            return "none", None
        most = None
        for i in range(n):
            if not fixed[i] and x[i] < 0 and (most is None or x[i] < x[most]):
                most = i
        if most is None:
            return "solved", x
        count = sum(fixed)
        fixed[most] = True
        if count > n - 3:
            return "early", next(i for i in range(n) if not fixed[i])


def least(n, rows, values, cov):
    """The least x'Cx with rows . x = values and x >= 0 over the supports
    whose system is regular; of those that reach it, the first by size,
    then by bits. rows: per support the constraint rows to use (None where
    the support cannot meet them)."""
    found = []
    for mask in sorted(range(1, 1 << n), key=lambda m: (bin(m).count("1"), m)):
        members = [i for i in range(n) if mask >> i & 1]
        used = rows(members)
        if used is None:
            continue
        k, c = len(members), len(used)
        a = [[2 * cov[i][j] for j in members] + [g[i] for g, _ in used] for i in members]
        a += [[g[j] for j in members] + [Fraction(0)] * c for g, _ in used]
        sol = solve_columns(a, [[Fraction(0)] * k + [v for _, v in used]])
        if sol is None:
            continue
        x = [Fraction(0)] * n
        for p, i in enumerate(members):
            x[i] = sol[0][p]
        if any(v < 0 for v in x):
            continue
        found.append((sum(cov[i][j] * x[i] * x[j] for i in range(n) for j in range(n)), x))
    if not found:
        return None
    best = min(v for v, _ in found)
    return next(x for v, x in found if v == best)


# ---------------------------------------------------------------- frontier

def spacing(e):
    """The targets, exactly; their count from the range of the means in doubles."""
    lo, hi = min(e.mean), max(e.mean)
    spread = max(e.mean_double) - min(e.mean_double)
    if spread < 0.01:
        return [hi]
    if spread < 0.1:
        count = math.floor(spread / 0.01) + 1
        return [lo + Fraction(k, 100) for k in range(count - 1)] + [hi]
    return [lo + (hi - lo) * k / 50 for k in range(50)] + [hi]


def shown_points(count):
    """The points the table shows: every one of up to 11, else 1, 6, ..., 51."""
    return list(range(1, count + 1)) if count <= 11 else list(range(1, count + 1, 5))


class Frontier:
    def __init__(self, e):
        self.e = e
        self.targets = spacing(e)
        self._systems = {}

    def _system(self, fixed, size):
        key = (fixed, size)
        if key not in self._systems:
            e, n = self.e, self.e.n
            a = []
            for i in range(n):
                if fixed[i]:
                    a.append([Fraction(1 if c == i else 0) for c in range(n + 2)])
                else:
                    a.append([2 * e.cov[i][j] for j in range(n)] + [Fraction(-1), -e.mean[i]])
            a.append([Fraction(1)] * n + [Fraction(0)] * 2)
            a.append(list(e.mean) + [Fraction(0)] * 2)
            a = [row[:size] for row in a[:size]]
            self._systems[key] = Affine(a, [n, n + 1][:size - n])
        return self._systems[key]

    def point(self, k):
        """The weights of point k (1-based)."""
        e, n = self.e, self.e.n
        t = self.targets[k - 1]
        c = e.cov
        if n == 2:
            if e.mean[0] == e.mean[1]:
                w1 = (Fraction(0) if c[0][1] >= c[1][1] else Fraction(1) if c[0][1] >= c[0][0]
                      else (c[1][1] - c[0][1]) / (c[1][1] + c[0][0] - 2 * c[0][1]))
            else:
                w1 = (t - e.mean[1]) / (e.mean[0] - e.mean[1])
            return [w1, 1 - w1]

        def rule(fixed):
            return n + 2 if any(not fixed[i] and e.mean[i] != t for i in range(n)) else n + 1

        end, x = active_set(n, self._system, rule, t)
        if end == "solved":
            return x[:n]
        if end == "early" and e.mean[x] == t:
            return [Fraction(1 if i == x else 0) for i in range(n)]

        def rows(members):
            means = [e.mean[i] for i in members]
            if all(m == t for m in means):
                return [([Fraction(1)] * n, Fraction(1))]
            if min(means) < t < max(means):
                return [([Fraction(1)] * n, Fraction(1)), (list(e.mean), t)]
            return None

        return least(n, rows, None, c)


def safe_weights(e, f):
    """The risky portfolio to combine with the safe asset, weights adding up to 1."""
    n, r = e.n, e.safe
    count = len(f.targets)
    if count == 1:
        return f.point(1)
    top = max(e.mean)
    if float(e.texts[3]) >= max(e.mean_double):
        return f.point(count)
    systems = {}

    def system(fixed, size):
        if (fixed, size) not in systems:
            a = []
            for i in range(n):
                if fixed[i]:
                    a.append([Fraction(1 if c == i else 0) for c in range(n + 2)])
                else:
                    a.append([2 * e.cov[i][j] for j in range(n)] + [Fraction(0), r - e.mean[i]])
            a.append([Fraction(1)] * n + [Fraction(1), Fraction(0)])
            a.append(list(e.mean) + [r, Fraction(0)])
            a = [row[:size] for row in a[:size]]
            rhs = [Fraction(0)] * n + [Fraction(1), top][:size - n]
            sol = solve_columns(a, [rhs])
            systems[(fixed, size)] = sol[0] if sol else None
        return systems[(fixed, size)]

    class Fixed:
        def __init__(self, fixed, size):
            self.x = system(fixed, size)

        def at(self, _):
            return self.x

    def rule(fixed):
        return n + 2 if any(not fixed[i] and e.mean[i] != r for i in range(n)) else n + 1

    end, x = active_set(n, Fixed, rule, None)
    if end == "solved" and 1 - x[n] != 0:
        risky = 1 - x[n]
        return [x[i] / risky for i in range(n)]

    def rows(members):
        if all(e.mean[i] <= r for i in members):
            return None
        return [([m - r for m in e.mean], Fraction(1))]

    y = least(n, rows, None, e.cov)
    total = sum(y)
    return [v / total for v in y]


def mean_of(e, w):
    return sum(m * x for m, x in zip(e.mean, w))


# ---------------------------------------------------------------- figures

def texts(value, places, root=False):
    """The text of a value (or of its square root when `root`) and the texts
    the rule accepts for it: 15 significant digits, then half away from zero
    to `places` decimals, or 9 significant digits above 10^12 in magnitude;
    both neighbours where the value lies within 1e-15 (relative) of a
    rounding boundary."""
    with localcontext(CTX):
        v = Decimal(value.numerator) / Decimal(value.denominator)
        if root:
            v = v.sqrt() if v > 0 else Decimal(0)
        text = format_value(v, places)
        out = {text}
        for f in (1 - Decimal("1e-15"), 1 + Decimal("1e-15")):
            out.add(format_value(v * f, places, first15=False))
            out.add(format_value(v * f, places))
        return text, out


def format_value(v, places, first15=True):
    with localcontext(Context(prec=15 if first15 else CTX.prec, rounding="ROUND_HALF_UP")):
        v = +v
    if abs(v) > Decimal(10) ** 12:
        with localcontext(Context(prec=9, rounding="ROUND_HALF_UP")):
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
    """Per shown column, the text and the accepted texts: mean, deviation, weights."""
    return [texts(mean, 3), texts(e.variance(w), 3, root=True)] + [texts(x, 4) for x in w]
