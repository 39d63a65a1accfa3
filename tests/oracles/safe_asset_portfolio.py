"""The portfolio of risky assets to combine with a safe asset, in exact
rational arithmetic.

With a single frontier point the portfolio is that point; with a safe
return R at or above every mean it is the last frontier point (the frontier
as tests/oracles/efficient_frontier.py works it out). Otherwise the
active-set procedure runs on the first-order conditions of least variance
w'C w with the risky weights w and the safe weight s adding up to 1 and the
mean mu'w + R s on the largest mean (rows 2 C w + (R - mu) g = 0,
1'w + s = 1, mu'w + R s = largest mean; the last row left out where every
free asset earns R), and the risky weights are rescaled to add up to 1,
w / (1 - s).

Where the procedure stops early (two free assets and a weight still
negative), meets a singular system, or leaves no wealth in the risky assets
(s = 1), the definitions give no portfolio; the program then takes the
steepest long-only mix: over every support, C^-1 (mu - R) scaled to add up
to 1 where no weight is negative, the one of largest (mean - R) / deviation
(ties keep the first support). So does the script, and it says so after the
row. For the same asset held twice the split between the two is free; the
first support found holds it all in the first.

Prints the rows of MatchesTheSteepestLongOnlyMix in
tests/calc/portfolio/safe_asset_portfolio_test.cpp (10 decimals; the
fractions the test writes as p.0 / q). To extend the table, add a case to
CASES.
"""
# checked in: tests/calc/portfolio/safe_asset_portfolio_test.cpp

from fractions import Fraction
from itertools import combinations

from efficient_frontier import Assets, active_set, figure, frontier_point, targets
from frontier import solve


def steepest(a, r):
    """The long-only mix of largest (mean - r) / deviation, over supports."""
    best = best_key = None
    for size in range(1, a.n + 1):
        for support in combinations(range(a.n), size):
            z = solve([[a.cov[i][j] for j in support] for i in support], [a.means[i] - r for i in support])
            if z is None or any(v < 0 for v in z) or sum(z) <= 0:
                continue
            w = [Fraction(0)] * a.n
            for i, v in zip(support, z):
                w[i] = v / sum(z)
            excess = sum(x * m for x, m in zip(w, a.means)) - r
            if excess <= 0:
                continue
            v = a.variance(w)
            key = (1, 0) if v == 0 else (0, excess * excess / v)  # a riskless mix is steepest
            if best_key is None or key > best_key:
                best, best_key = w, key
    return best


def combined(a, r):
    """The risky portfolio's weights and how they were found."""
    n = a.n
    tgts = targets(a)
    if len(tgts) == 1:
        return frontier_point(a, Fraction(tgts[0]))[0], "a single frontier point: its copy"
    top = max(a.means)
    if r >= top:
        return frontier_point(a, Fraction(tgts[-1]))[0], "the last frontier point"
    rows = [[2 * a.cov[i][j] for j in range(n)] + [Fraction(0), r - a.means[i]] for i in range(n)]
    rows.append([Fraction(1)] * n + [Fraction(1), Fraction(0)])
    rows.append(list(a.means) + [r, Fraction(0)])
    rhs = [Fraction(0)] * n + [Fraction(1), top]
    size = lambda fixed: n + 2 if any(not fixed[i] and a.means[i] != r for i in range(n)) else n + 1
    x = active_set(a, rows, rhs, size, n)
    if x is not None and x[n] != 1:
        return [v / (1 - x[n]) for v in x[:n]], None
    return steepest(a, r), "no portfolio by the procedure: the steepest mix over every support"


# (name, assets, safe return)
CASES = [
    ("two uncorrelated, half the wealth borrowed", Assets([10, 6], [20, 10], [0]), 2),
    ("two assets, first weight negative: early stop", Assets([10, 9], [20, 10], ["0.9"]), 2),
    ("third asset fixed at zero", Assets([10, 6, 5], [20, 10, 10], [0, 0, "0.9"]), 2),
    ("four assets", Assets([4, 7, 9, 12], [8, 14, 18, 25], ["0.2", "0.1", "0.3", "0.4", "0.2", "0.5"]), 3),
    ("five assets", Assets([4, 7, 9, 12, 6], [8, 14, 18, 25, 5],
                           ["0.2", "0.1", "0.3", "0.4", "0.3", "0.4", "0.2", "0.5", "-0.3", "0.1"]), 3),
    ("no wealth left in the risky assets",
     Assets([-2, 3, 2, 2], [20, 10, 20, 5], ["-0.9", "-0.3", "0.3", "0.6", 0, 0]), 2),
    ("safe return equal to the largest mean: the last point", Assets([10, 6], [20, 10], [0]), 10),
    ("safe return above every mean: the last point", Assets([10, 6], [20, 10], [0]), 15),
    ("a single frontier point: its copy", Assets(["10", "10.005"], [15, 30], [0]), -50),
    ("singular system", Assets([10, 10, 6], [20, 20, 10], [1, "0.3", "0.3"]), 2),
]


def main():
    print("// {name, {means, deviations, correlations, safe return}, {weights, mean, deviation}}")
    for name, a, r in CASES:
        w, how = combined(a, Fraction(r))
        data = "{%s, %s}" % (", ".join("{%s}" % ", ".join(map(str, t)) for t in a.typed), r)
        note = "  // " + how if how else ""
        print('{"%s", %s, {%s}},%s' % (name, data, ", ".join(figure(q) for q in a.row(w)), note))


if __name__ == "__main__":
    main()
