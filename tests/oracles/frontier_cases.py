"""Frontier rows and the portfolio to hold with a safe asset for named data
sets the grid accepts (ordinary, at the extremes of its 7 characters, and
degenerate: correlations of 1 and -1, repeated assets, equal means,
variances far apart), as the table shows them, worked out exactly by
portfolio_exact.py from the typed entries (where a value lies within 1e-15
of a rounding boundary, "a|b" accepts either neighbour). Prints the cases of
tests/calc/portfolio/frontier_cases_test.cpp.
"""
# checked in: tests/calc/portfolio/frontier_cases_test.cpp

import sys

import portfolio_exact as px

TWINS = (["10", "10", "6", "7", "8", "9", "11", "12"], ["20", "20", "10", "12", "14", "16", "22", "25"],
         ["1"] + [".3"] * 27)
PAIRS_MEANS = ["1", "2.5", "3", "4.75", "5", "6.125", "7", "8"]


def in_pairs(correlation):
    return [correlation if i % 2 == 0 and j == i + 1 else "0" for i in range(8) for j in range(i + 1, 8)]


# (name, means, spreads, pairs, safe return, variances, covariances, points)
CASES = [
    ("close 7-digit means", ["1854245", "1854244", "1854244"], ["551.076", "1.15", "38"],
     [".969", "-.4306", "-.4"], None, False, False, [1, 26, 31, 51]),
    ("7-digit deviations, correlations near -1", ["9.78", "11", "9.75"], ["9999593", "9999387", "2459715"],
     ["-.99999", "-.9999", ".9999"], "2.5", False, False, [1, 16, 36, 51]),
    ("riskless mix of 7-digit deviations", ["4553991", "-.27739", "-.27738"], ["9999814", "9999582", "9999687"],
     ["1", "-1", "-1"], None, False, False, [11, 21, 31, 51]),
    ("5-decimal means", [".02332", ".4589", ".20415"], ["9999927", "9999695", "1369448"],
     ["-.2862", "-.8851", ".62021"], ".02332", False, False, [1, 6, 26, 51]),
    ("covariance at the product of the deviations", ["6", "-2", "3"], ["20", "37.8", "9.6"],
     ["-756", "-192", "362.88"], "1", False, True, [1, 26, 51]),
    ("variances with correlations", ["8.73", "11.87", "36.7", "4.2"], ["1003.31", "17.3056", "67.24", "2000000"],
     ["-.80264", ".3", ".1", "-.2", ".05", "0"], "4", True, False, [1, 11, 41, 51]),
    ("eight assets, correlations of .999999", ["5", "6", "7", "8", "9", "10", "11", "12"],
     ["10", "11", "12", "13", "14", "15", "16", "17"],
     [".999999" if (i % 2 == 0 and j == i + 1) else ".3" for i in range(8) for j in range(i + 1, 8)],
     "3", False, False, [1, 6, 26, 46, 51]),
    ("ten points 0.01 apart", ["99999.8", "99999.9", "99999.84"], ["20", "25", "15"], ["-.3", ".2", "0"],
     "99999.85", False, False, [1, 2, 5, 10]),
    ("safe return above every mean", ["-999999", "9999999"], [".00001", "9999999"], ["-.99999"], "9999999",
     False, False, [1, 26, 51]),
    ("one mean a million below the others", ["-.53129", "-999363", ".21138", ".28405", ".88731", "-.23359", ".28404"],
     ["9999729", "9999176", "9999586", "9999391", "7074350", "9999947", "3206962"], ["0"] * 21, None, False, True,
     [1, 26, 46, 51]),
    ("5-decimal means 1e-5 apart, correlations of 1", ["-.33948", ".95838", ".95837"], ["9999116", "9999073", "1575242"],
     ["1", "1", "1"], None, False, False, [1, 26, 51]),
    ("7-digit means 131 apart", ["1677305", "9999296", "9999427"], ["1501725", "4797558", "9999363"],
     [".6", ".2", ".9"], "9999296", False, False, [1, 26, 51]),
    ("two assets of one mean, the covariance typed as the product of the deviations",
     ["27.141", "27.141"], [".001", ".001"], [".000001"], "27.141", False, True, [1]),
    # Each pair correlated -1 holds a portfolio of no variance, (1, 3) at the
    # mean 7,292,824, (2, 3) near 7,818,917 and (3, 4) near -776,252: every
    # target within the range of means has one. The procedure's first
    # system is singular; long double's rounding once solved it and showed
    # 9.298 at the mean 83,264.900.
    # The split of least variance between two assets of one mean: its
    # covariances in whole numbers of their common unit made the variance
    # 1, which was taken for the whole weight on the first.
    ("two assets of one mean, variances of .000002 uncorrelated", ["-.03177", "-.03177"], [".000002", ".000002"],
     ["-0"], None, True, True, [1]),
    # Least variances that hold an asset of little weight beside two others
    # (the conditions of optimality met only at a long-only least variance).
    ("means 1, 2 and 3, deviations 1, 1 and 10, uncorrelated", ["1", "2", "3"], ["1", "1", "10"], ["0", "0", "0"],
     ".5", False, False, [1, 11, 26, 41, 51]),
    # Portfolios of no variance from pairs correlated -1 whose typed
    # variances have roots in the ratio 1 to 2 that are no fractions.
    ("variances 2, 8, 3 and 12 hedged in pairs", ["1", "4", "5", "8"], ["2", "8", "3", "12"],
     ["-1", ".5", "-.5", "-.5", ".5", "-1"], ".5", True, False, [1, 11, 26, 41, 51]),
    ("four assets correlated 1 and -1 in one group", ["7292824", "7818917", "7292824", "-776252"],
     ["9999560", ".27838", "934827", "10.3"], ["1", "-1", "1", "-1", "1", "-1"], None, False, False,
     [1, 2, 6, 26, 46, 51]),
    ("eight assets, two of them the same", TWINS[0], TWINS[1], TWINS[2], "2", False, False, [1, 6, 26, 46, 51]),
    ("eight assets correlated 1 in pairs", PAIRS_MEANS, ["10", "10", "2", "2", "30", "30", "1", "1"], in_pairs("1"),
     "2", False, False, [1, 6, 26, 46, 51]),
    ("eight assets of 7-digit deviations hedged in pairs", PAIRS_MEANS, ["9999999"] * 8, in_pairs("-1"), "2",
     False, False, [1, 6, 26, 46, 51]),
    ("three assets of one mean", ["4.5", "4.5", "4.5"], ["10", "20", "15"], [".5", "-.2", ".1"], "1", False, False,
     [1]),
    ("variances 10^26 apart", ["3", "7", "5"], ["9999999", ".000001", "12"], [".1", "-.3", ".2"], "1", False, False,
     [1, 26, 51]),
    # Two free assets of one mean off the target, in units of roots that are
    # no fractions: their constraint rows are dependent although the rows'
    # entries differ. Every support holding both was once taken for singular,
    # and no frontier was shown.
    ("two assets of one mean among five, variances typed", ["-21.296", "7562474", "1", "7.51362", "1"],
     ["1406.51", "462.727", "1552.82", "251.096", "625.13"],
     ["-.26", ".6584", "-.46366", "0", "-.4", "-.02", "-.42", "-.8331", "-.19", ".103283"], "7.51362", True, False,
     [1, 6, 36, 51]),
    ("variances 10^13 apart, covariances typed", ["2", "9", "4", "6"],
     ["9999999", ".000001", "16", "25"], ["0", "0", "-8", "0", "0", "10"], "1.5", True, True, [1, 26, 51]),
]


def figure_text(accepted):
    return "|".join(sorted(accepted))


def main():
    bad = 0
    print("// {name, {means}, {spreads}, {pairs}, safe return (\"\" for none), variances, covariances,")
    print("//  {{point, {mean, deviation, weights...}}, ...}, {safe portfolio's mean, deviation, weights...}}")
    for name, means, spreads, pairs, safe, variances, covariances, points in CASES:
        e = px.Entries(means, spreads, pairs, safe, variances, covariances)
        if px.refusal(e) is not None:
            print("refused: %s %s" % (name, px.refusal(e)), file=sys.stderr)
            bad += 1
            continue
        f = px.Frontier(e)
        rows = []
        for k in points:
            texts = px.row_texts(e, f.targets[k - 1], f.point(k))
            rows.append("{%d, {%s}}" % (k, ", ".join('"%s"' % figure_text(a) for _, a in texts)))
        safe_row = ""
        if e.safe is not None:
            w = px.safe_weights(e, f)
            safe_row = ", ".join('"%s"' % figure_text(a) for _, a in px.row_texts(e, px.mean_of(e, w), w))
        quote = lambda xs: ", ".join('"%s"' % x for x in xs)
        print('{"%s", {%s}, {%s}, {%s}, "%s", %s, %s,\n {%s},\n {%s}},' % (
            name, quote(means), quote(spreads), quote(pairs), safe or "", "true" if variances else "false",
            "true" if covariances else "false", ", ".join(rows), safe_row))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
