"""Long-only least-variance portfolios in exact rational arithmetic.

For a target mean, every support (set of assets held) is solved with the
weights summing to 1 and the mean on target; the feasible solution (no
negative weight) of least variance is the frontier portfolio. The portfolio
to combine with a safe asset is proportional to the inverse covariance times
the means in excess of the safe return. Prints the rows of the tables in
tests/calc/portfolio/mean_var_result_screens_test.cpp: points with means 5,
6, ..., 15 of three uncorrelated assets (means 5, 10, 15, deviations 10, 20,
30) and the portfolio for a safe return of 2. To extend it, change ASSETS or
TARGETS.
"""
# checked in: tests/calc/portfolio/mean_var_result_screens_test.cpp

from decimal import Decimal, localcontext
from fractions import Fraction
from itertools import combinations

from exact import decimal_text

MEANS = [Fraction(5), Fraction(10), Fraction(15)]
DEVIATIONS = [Fraction(10), Fraction(20), Fraction(30)]
CORRELATIONS = {}  # (i, j) -> correlation; none: uncorrelated
TARGETS = [Fraction(m) for m in range(5, 16)]
SAFE = Fraction(2)


def covariance():
    n = len(MEANS)
    return [[DEVIATIONS[i] * DEVIATIONS[j] * (1 if i == j else CORRELATIONS.get((min(i, j), max(i, j)), 0))
             for j in range(n)] for i in range(n)]


def solve_columns(a, columns):
    """The solutions of a x = b for each right-hand side b in `columns`, by
    Gaussian elimination over fractions; None where a is singular."""
    size = len(a)
    m = [row[:] + [c[r] for c in columns] for r, row in enumerate(a)]
    for p in range(size):
        pivot = next((r for r in range(p, size) if m[r][p] != 0), None)
        if pivot is None:
            return None
        m[p], m[pivot] = m[pivot], m[p]
        for r in range(size):
            if r != p and m[r][p] != 0:
                f = m[r][p] / m[p][p]
                m[r] = [x - f * y for x, y in zip(m[r], m[p])]
    return [[m[r][size + k] / m[r][r] for r in range(size)] for k in range(len(columns))]


def solve(a, b):
    """The solution of a x = b; None if a is singular."""
    solutions = solve_columns(a, [b])
    return None if solutions is None else solutions[0]


def variance(w, cov):
    return sum(w[i] * w[j] * cov[i][j] for i in range(len(w)) for j in range(len(w)))


def least_variance(target, cov):
    n, best = len(MEANS), None
    for size in range(1, n + 1):
        for support in combinations(range(n), size):
            k = len(support)
            # 2 C w - l 1 - g mu = 0, sum w = 1, mu w = target.
            a = [[2 * cov[i][j] for j in support] + [Fraction(-1), -MEANS[i]] for i in support]
            a.append([Fraction(1)] * k + [Fraction(0), Fraction(0)])
            a.append([MEANS[i] for i in support] + [Fraction(0), Fraction(0)])
            x = solve(a, [Fraction(0)] * k + [Fraction(1), target])
            if x is None:
                if k == 1 and MEANS[support[0]] == target:
                    x = [Fraction(1)]
                else:
                    continue
            if any(v < 0 for v in x[:k]):
                continue
            w = [Fraction(0)] * n
            for i, v in zip(support, x):
                w[i] = v
            if best is None or variance(w, cov) < variance(best, cov):
                best = w
    return best


def row(w, cov):
    mean = sum(wi * mi for wi, mi in zip(w, MEANS))
    with localcontext() as ctx:
        ctx.prec = 40
        v = variance(w, cov)
        deviation = (Decimal(v.numerator) / Decimal(v.denominator)).sqrt()
    texts = [decimal_text(mean, 3), decimal_text(Fraction(deviation), 3)] + [decimal_text(x, 4) for x in w]
    return "{%s}," % ", ".join('"%s"' % t for t in texts)


def main():
    cov = covariance()
    print("// Frontier points")
    for target in TARGETS:
        print(row(least_variance(target, cov), cov))
    print("// The portfolio to combine with a safe asset returning %s%%" % SAFE)
    z = solve(cov, [m - SAFE for m in MEANS])
    print(row([x / sum(z) for x in z], cov))


if __name__ == "__main__":
    main()
