"""Solutions of small systems [A B; B' 0] x = e_r (e_r the unit vector of
row k + r, one per column of B), in fractions by Gauss-Jordan elimination:
the rows of the bordered solve's table, the matrix [A B] by row with B's
columns last, then each right side's solution (weights, then multipliers)
as numerator and denominator pairs, or none where the system is singular.
"""
# checked in: tests/calc/portfolio/exact_system_test.cpp

from fractions import Fraction


def solve(m, b):
    """The solution of m x = b, or None where m is singular."""
    n = len(m)
    a = [[Fraction(v) for v in row] + [Fraction(b[i])] for i, row in enumerate(m)]
    for j in range(n):
        p = next((i for i in range(j, n) if a[i][j] != 0), None)
        if p is None:
            return None
        a[j], a[p] = a[p], a[j]
        a[j] = [v / a[j][j] for v in a[j]]
        for i in range(n):
            if i != j and a[i][j] != 0:
                a[i] = [v - a[i][j] * w for v, w in zip(a[i], a[j])]
    return [row[n] for row in a]


def bordered(a, b):
    k, c = len(a), len(b[0])
    m = [list(a[i]) + list(b[i]) for i in range(k)]
    m += [[b[i][r] for i in range(k)] + [0] * c for r in range(c)]
    return [solve(m, [1 if i == k + r else 0 for i in range(k + c)]) for r in range(c)]


CASES = [
    ("one constraint", [[2, 1], [1, 3]], [[1], [1]]),
    ("two constraints", [[4, 1, 0], [1, 3, 1], [0, 1, 2]], [[1, 1], [1, 2], [1, 5]]),
    ("a singular block", [[1, 1, 0], [1, 1, 0], [0, 0, 2]], [[1, 1], [1, 2], [1, 3]]),
    ("dependent constraints", [[4, 1, 0], [1, 3, 1], [0, 1, 2]], [[1, 2], [1, 2], [1, 2]]),
]

for name, a, b in CASES:
    rows = ", ".join("{" + ", ".join(str(v) for v in list(a[i]) + list(b[i])) + "}" for i in range(len(a)))
    sides = bordered(a, b)
    if any(s is None for s in sides):
        solution = "{}"
    else:
        solution = "{" + ", ".join("{" + ", ".join(f"{{{v.numerator}, {v.denominator}}}" for v in s) + "}" for s in sides) + "}"
    print(f'{{"{name}", {{{rows}}}, {len(b[0])}, {solution}}},')
