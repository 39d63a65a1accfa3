"""The long-only efficient frontier, in exact rational arithmetic.

Points: with range = largest mean - smallest (in doubles, as the program
takes it), one point below 0.01, floor(range / 0.01) + 1 points 0.01 apart
below 0.1, else 51 points range / 50 apart; point k targets (k - 1) step +
the smallest mean, the last the largest mean itself.

Two assets: the closed form (the weight on asset 1 that meets the target;
with equal means the least-variance split held within 0..1).

Three or more: the active-set procedure on the bordered system of the
first-order conditions (2 C w - l 1 - g mu = 0, 1'w = 1, mu'w = target,
without the mean row where every free asset's mean is the target): solve,
fix the free asset with the most negative weight (lowest number on ties) at
0 by replacing its row, solve again; with only two free assets left and a
weight still negative the procedure stops early. Where it ends with no
negative weight, its portfolio is the point, even when it is not of least
variance (a fixed asset stays fixed). Where it stops early or meets a
singular system, the definitions give no point; the program then takes the
long-only portfolio of least variance over every support, and so does the
script, and it says so after the row: those rows check the program's own
choice, not the procedure.

Weights, means and deviations to 10 decimals (fractions the test writes as
such, as p.0 / q). Prints the rows of tests/calc/portfolio/efficient_frontier_test.cpp.
To extend a table, add the data to POINTS and the points to read.
"""
# checked in: tests/calc/portfolio/efficient_frontier_test.cpp

from decimal import Decimal, localcontext
from fractions import Fraction
from itertools import combinations
import math

from exact import decimal_text
from frontier import solve

# Fractions the tests write as p.0 / q.
WRITTEN = {Fraction(4, 13), Fraction(5, 13), Fraction(1, 3), Fraction(2, 3), Fraction(22, 3)}


class Assets:
    """Means, deviations and pairs (1,2), (1,3), ..., (n-1,n) as typed:
    correlations, or covariances when `covariances` is set."""

    def __init__(self, means, deviations, pairs, covariances=False):
        self.typed = (means, deviations, pairs)
        self.means = [Fraction(m) for m in means]
        sd = [Fraction(s) for s in deviations]
        n = self.n = len(means)
        self.cov = [[sd[i] * sd[i] if i == j else None for j in range(n)] for i in range(n)]
        values = iter(pairs)
        for i in range(n):
            for j in range(i + 1, n):
                p = Fraction(next(values))
                self.cov[i][j] = self.cov[j][i] = p if covariances else p * sd[i] * sd[j]

    def variance(self, w):
        return sum(w[i] * w[j] * self.cov[i][j] for i in range(self.n) for j in range(self.n))

    def row(self, w):
        """Weights, mean and deviation, as printed."""
        with localcontext() as ctx:
            ctx.prec = 40
            v = self.variance(w)
            sd = Fraction((Decimal(v.numerator) / Decimal(v.denominator)).sqrt())
        return w + [sum(a * b for a, b in zip(w, self.means)), sd]


def figure(q):
    """q as the tests write it: a few fractions as p.0 / q, else 10 decimals."""
    if q in WRITTEN:
        return "%d.0 / %d" % (q.numerator, q.denominator)
    text = decimal_text(q, 10)
    return text.rstrip("0").rstrip(".") if "." in text else text


def targets(assets):
    """The target means in doubles."""
    means = [float(m) for m in assets.typed[0]]
    low, high = min(means), max(means)
    spread = high - low
    if spread < 0.01:
        count, step = 1, 0.0
    elif spread < 0.1:
        count, step = math.floor(spread / 0.01) + 1, 0.01
    else:
        count, step = 51, spread / 50
    return [high if k == count else (k - 1) * step + low for k in range(1, count + 1)]


def active_set(a, rows, rhs, size_rule, n):
    """The active-set procedure on the system (rows, rhs); returns the
    solution, or None when it stops early or a system is singular."""
    rows = [r[:] for r in rows]
    fixed = [False] * n
    size = size_rule(fixed)
    while True:
        x = solve([r[:size] for r in rows[:size]], rhs[:size])
        if x is None:
            return None
        worst = None
        for i in range(n):
            if not fixed[i] and x[i] < 0 and (worst is None or x[i] < x[worst]):
                worst = i
        if worst is None:
            return x + [Fraction(0)] * (n + 2 - size)
        if sum(fixed) > n - 3:
            return None
        rows[worst] = [Fraction(1) if c == worst else Fraction(0) for c in range(n + 2)]
        fixed[worst] = True
        size = size_rule(fixed)


def least_variance(a, target):
    """The long-only portfolio of least variance with the target mean, over
    every support; a support whose means all equal the target needs no mean
    row. Ties keep the first support found."""
    best = None
    for size in range(1, a.n + 1):
        for support in combinations(range(a.n), size):
            k = len(support)
            same = all(a.means[i] == target for i in support)
            rows = [[2 * a.cov[i][j] for j in support] + [Fraction(-1)] + ([] if same else [-a.means[i]])
                    for i in support]
            rows.append([Fraction(1)] * k + [Fraction(0)] * (1 if same else 2))
            rhs = [Fraction(0)] * k + [Fraction(1)]
            if not same:
                rows.append([a.means[i] for i in support] + [Fraction(0), Fraction(0)])
                rhs.append(target)
            x = solve(rows, rhs)
            if x is None or any(v < 0 for v in x[:k]):
                continue
            w = [Fraction(0)] * a.n
            for i, v in zip(support, x):
                w[i] = v
            if best is None or a.variance(w) < a.variance(best):
                best = w
    return best


def frontier_point(a, target):
    """The point's weights and how they were found."""
    n = a.n
    if n == 2:
        m1, m2 = a.means
        c = a.cov
        if m1 == m2:
            if c[0][1] >= c[1][1]:
                w1 = Fraction(0)
            elif c[0][1] >= c[0][0]:
                w1 = Fraction(1)
            else:
                w1 = (c[1][1] - c[0][1]) / (c[1][1] + c[0][0] - 2 * c[0][1])
        else:
            w1 = (target - m2) / (m1 - m2)
        return [w1, 1 - w1], None
    rows = [[2 * a.cov[i][j] for j in range(n)] + [Fraction(-1), -a.means[i]] for i in range(n)]
    rows.append([Fraction(1)] * n + [Fraction(0), Fraction(0)])
    rows.append(list(a.means) + [Fraction(0), Fraction(0)])
    rhs = [Fraction(0)] * n + [Fraction(1), target]
    differs = lambda fixed: any(not fixed[i] and a.means[i] != target for i in range(n))
    x = active_set(a, rows, rhs, lambda fixed: n + 2 if differs(fixed) else n + 1, n)
    if x is not None:
        return x[:n], None
    return least_variance(a, target), "no point by the procedure: least variance over every support"


# (name, assets, the points the test reads)
POINTS = [
    ("two assets", Assets([10, 20], [15, 30], [0]), [1, 26, 51]),
    ("two equal means", Assets([10, 10], [15, 30], [0]), [1]),
    ("two equal means, covariance 300", Assets([10, 10], [15, 30], [300], covariances=True), [1]),
    ("means 0.005 apart", Assets(["10", "10.005"], [15, 30], [0]), [1]),
    ("three uncorrelated", Assets([5, 10, 15], [10, 20, 30], [0, 0, 0]), [1, 2, 26, 51]),
    ("one common mean", Assets([8, 8, 8], [10, 20, 30], ["0.5", "0.2", "-0.1"]), [1]),
    ("one common mean, one asset fixed", Assets([8, 8, 8], [10, 12, 30], ["0.9", "0.2", "-0.1"]), [1]),
    ("early stop", Assets([6, 7, 14], [15, 10, 25], ["0.9", 0, "0.3"]), [1, 2, 3, 26, 51]),
]
SINGULAR = (Assets([10, 10, 6], [20, 20, 10], [1, "0.3", "0.3"]), [1, 6, 11, 51])
COUNTS = ["10.055", "10.02", "10.01", "10.1"]
FIXED = (Assets([-2, 3, 2, 2], [20, 10, 20, 5], ["-0.9", "-0.3", "0.3", "0.6", 0, 0]), 36)


def main():
    for name, a, read in POINTS:
        print("// %s: %d points" % (name, len(targets(a))))
        tgts = targets(a)
        for k in read:
            w, how = frontier_point(a, Fraction(tgts[k - 1]))
            note = "  // " + how if how else ""
            print("{%d, {%s}},%s" % (k, ", ".join(figure(q) for q in a.row(w)), note))
    a, read = SINGULAR
    print("// the same asset twice: {point, the first two weights, the third, mean, deviation}")
    tgts = targets(a)
    for k in read:
        w, how = frontier_point(a, Fraction(tgts[k - 1]))
        r = a.row(w)
        note = "  // " + how if how else ""
        print("{%d, %s}," % (k, ", ".join(figure(q) for q in [r[0] + r[1]] + r[2:])) + note)
    print("// {largest mean, {target means}} with the smallest 10")
    for high in COUNTS:
        a = Assets(["10", high], [15, 30], [0])
        print("{%s, {%s}}," % (high, ", ".join(figure(Fraction(t)) for t in targets(a))))
    a, k = FIXED
    target = Fraction(targets(a)[k - 1])
    print("// point %d (target %s): the procedure's portfolio, then the least-variance one" % (k, figure(target)))
    w, how = frontier_point(a, target)
    print("{%s};" % ", ".join(figure(q) for q in a.row(w)))
    # The least-variance portfolio is the test's note, not a row it checks.
    print("// least variance: {%s}" % ", ".join(figure(q) for q in least_variance(a, target)))


if __name__ == "__main__":
    main()
