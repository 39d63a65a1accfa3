"""Frontier rows and the portfolio to hold with a safe asset at the extremes
the grid's boxes accept, worked out by portfolio_exact.py from the typed
entries at 60 digits, more where their exponents span more: 7-digit means
close together, deviations of 7 digits, of 1e+150 and 1e+300 (variances
beyond the range of doubles) and of 1e-300, variances from 1e-300 to
1e+234, means near 1e+307 of both signs, a mean of -1e+72 beside means of
1e+99, 5-decimal means, correlations of +-.999999 and +-1, a covariance
typed as the exact product of its deviations, variances typed with
correlations, eight assets.

Each figure is the text the table shows: rounded half away from zero (3
decimals for means and deviations, 4 for weights, 9 digits in exponent form
above 1e12); where the exact value lies within 1e-15 of a rounding
boundary, both neighbours, written "a|b". Prints the rows of
tests/calc/portfolio/frontier_extremes_test.cpp. To extend it, add a case
to CASES (texts as typed; the points to read; the safe return or None).
"""
# checked in: tests/calc/portfolio/frontier_extremes_test.cpp

import sys

import portfolio_exact as px

# (name, means, spreads, pairs, safe return, variances, covariances, points)
CASES = [
    ("close 7-digit means", ["1854245", "1854244", "1854244"], ["551.076", "1.15", "38"],
     [".969", "-.4306", "-.4"], None, False, False, [1, 26, 31, 51]),
    ("7-digit deviations, correlations near -1", ["9.78", "11", "9.75"], ["9999593", "9999387", "2459715"],
     ["-.99999", "-.9999", ".9999"], "2.5", False, False, [1, 16, 36, 51]),
    ("riskless mix of 7-digit deviations", ["4553991", "-.27739", "-.27738"], ["9999814", "9999582", "9999687"],
     ["1", "-1", "-1"], None, False, False, [11, 21, 31, 51]),
    ("deviations of 1e+300", ["5", "10", "15"], ["1e+300", "2e+300", "3e+300"],
     [".5", "0", "-.2"], "2", False, False, [1, 2, 26, 51]),
    ("deviations of 1e+150 with a safe asset", ["10", "6"], ["1e+150", "5e+149"], ["0"], "2",
     False, False, [1, 26, 51]),
    ("means of 1e+307 of both signs", ["-9e+307", "9e+307", "1e+307"], ["20", "30", "25"],
     [".3", ".1", "-.2"], None, False, False, [1, 26, 46, 51]),
    ("5-decimal means", [".02332", ".4589", ".20415"], ["9999927", "9999695", "1369448"],
     ["-.2862", "-.8851", ".62021"], ".02332", False, False, [1, 6, 26, 51]),
    ("covariance at the product of the deviations", ["6", "-2", "3"], ["20", "37.8", "9.6"],
     ["-756", "-192", "362.88"], "1", False, True, [1, 26, 51]),
    ("variances with correlations", ["8.73", "11.87", "36.7", "4.2"], ["1003.31", "17.3056", "67.24", "2e+9"],
     ["-.80264", ".3", ".1", "-.2", ".05", "0"], "4", True, False, [1, 11, 41, 51]),
    ("eight assets, correlations of .999999", ["5", "6", "7", "8", "9", "10", "11", "12"],
     ["10", "11", "12", "13", "14", "15", "16", "17"],
     [".999999" if (i % 2 == 0 and j == i + 1) else ".3" for i in range(8) for j in range(i + 1, 8)],
     "3", False, False, [1, 6, 26, 46, 51]),
    ("ten points 0.01 apart", ["99999.8", "99999.9", "99999.84"], ["20", "25", "15"], ["-.3", ".2", "0"],
     "99999.85", False, False, [1, 2, 5, 10]),
    ("safe return above every mean", ["-999999", "9999999"], ["1e-5", "9999999"], ["-.99999"], "9999999.",
     False, False, [1, 26, 51]),
    ("one mean a million below the others", ["-.53129", "-999363", ".21138", ".28405", ".88731", "-.23359", ".28404"],
     ["9999729", "9999176", "9999586", "9999391", "7074350", "9999947", "3206962"], ["0"] * 21, None, False, True,
     [1, 26, 46, 51]),
    ("5-decimal means 1e-5 apart, correlations of 1", ["-.33948", ".95838", ".95837"], ["9999116", "9999073", "1575242"],
     ["1", "1", "1"], None, False, False, [1, 26, 51]),
    ("deviations of 1e-300 and 7e-300", ["5", "10", "15"], ["1e-300", "2e-300", "7e-300"], [".5", "0", "-.2"], "2",
     False, False, [1, 2, 26, 51]),
    ("equal deviations of 7e-300, means 1e+300 to 4e+100", ["1e+300", "4e+100", "1e+219"],
     ["7e-300", "7e-300", "7e-300"], ["0", "0", "0"], ".71", False, True, [6, 26, 46, 51]),
    ("variances from 1e-300 to 1e+234", ["-3", "5.2", "31.1"], ["1e+24", "1e+234", "1e-300"],
     ["-.059", "-.1699", "-.9737"], None, True, False, [51]),
    ("a mean of -1e+72 beside means of 1e+99", ["-1e+72", "1e-170", "2e+99", "-1e+0", "7e-12", "1e+99"],
     ["1e+14", "1.9e+13", "9.6e+12", "5.8e+13", "1e+14", "3.1e+13"],
     ["-.5", "-.2", ".3648", "-.75", "0", "-.1", "-.8174", ".6", ".123442", "-.2", "-.15", "-.2", "-.52", ".26",
      "-.3945"], "1.69", True, False, [1, 2, 51]),
    ("a deviation of 1e+300 beside 1e+100", ["20.18", "28.582", "20.18", "-1.755", "-1.754"],
     ["1e+130", "1e+100", "3e+228", "7e+100", "1e+300"], ["1e+230", "0", "7e+230", "0", "0", "7e+200", "0", "0", "0", "0"],
     None, False, True, [1, 26, 31]),
    ("7-digit means 131 apart", ["1677305", "9999296", "9999427"], ["1501725", "4797558", "9999363"],
     [".6", ".2", ".9"], "9999296", False, False, [1, 26, 51]),
    ("variances 1e+200 to 8e+300 all but one pair uncorrelated",
     ["9999010", "724805", "8052324", "8052324", "9999329", "-284810", "6150855", "7375735"],
     ["6e+237", "1e+240", "1e+300", "3e+300", "1e+300", "1e+200", "8e+300", "1e+300"],
     ["0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "-5e+219", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
      "0", "0", "0", "0", "0", "0", "0"], "1.5e+7", True, True, [1, 6, 26, 46, 51]),
    ("2.9e+11 of the wealth borrowed", ["1e+300", "1e+100", "1e+100", "1e+100", "1e+300", "2e+300"],
     ["1e+198", "250000", "2.5e+17", "6.4e-7", "9e+22", "1e+18"],
     [".09", "-.4976", "0", "-.49", ".2436", "-.0949", ".7292", ".6024", "-.05503", ".32", "-.1", "-.1", ".4",
      "-.3136", "-.2909"], "5e+99", True, False, [1, 51]),
    ("a weight of 1e-277 on a variance of 1e+300 beside two of 8.1e+25 and 5.8e+10",
     ["37", "37.131", "17.2", "27", "28", "37.317", "34.7"],
     ["7e+300", "2e+300", "8.1e+25", "1e+300", "5.8e+10", "9e+16", "1e+300"],
     ["0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "6.7e+17", "-5e+20", "0", "0", "0", "0", "3.6e+13",
      "0", "0"], "-.57", True, True, [26]),
    ("two assets of deviation 1e+99 hedged at -.9644 beside a mix of deviation 1e+7",
     ["31.51", "31.5", "31.51", "18.9", "9.1"], ["1e+99", "1e+3", "1e+99", "14", "9999407"],
     [".9", "-.9644", "-.2983", ".282601", "-.9425", "-.45", ".29", ".464175", "-.2273", ".6"], None, False, False,
     [6, 11]),
    ("a weight of 1e-100 on a deviation of 1e+99 hedging one of .37974",
     ["1e+300", "1e+300", "2e+300", "3e+107", "1e+300"], ["27", "33", "9261929", "1e+99", ".37974"],
     [".5966", ".29", ".7651", ".1", ".85", ".4763", ".1", "0", ".1", "-.23"], None, False, False, [26]),
    ("a whole weight beside the tangency's that cannot move its ratio",
     ["9e+100", "8e+100", "-1e+100", "3e+100", "1e+100", "1e+300"], ["1e+2", "8.7e+23", "1e+300", "3e+300", "1e+99", "1e+99"],
     ["-6e+25", "0", "0", "4e+100", "1e+100", "0", "0", "1e+122", "-4e+121", "0", "0", "0", "0", "0", "-4e+197"],
     "1e+100", False, True, [51]),
    ("two assets of one mean, the covariance typed as the product of the deviations",
     ["27.141", "27.141"], ["1e-120", "1e-120"], ["1e-240"], "27.141", False, True, [1]),
    ("a whole hedge of deviations 4e+100 and 1e+100 beside deviations of 1e+300",
     ["8751887", "-999033", "8751887", "-559771", "-999194"], ["1e+300", "4e+100", "1e+300", "1e+100", "1e+241"],
     ["0", "0", "0", "0", "0", "-4e+200", "0", "0", "0", "0"], "-767937", False, True, [51]),
    ("1e-50 of the wealth on a deviation of 1e+150 hedging one of 4.5e+100",
     ["9999305", "7598635"], ["2e+201", "1e+300"], ["-1"], "7598635", True, False, [1, 51]),
    ("excess means of 6e+300 and 7e+300 beside deviations of .79725",
     ["1e-185", "9e+300", "5e-300", "1e+301", "2e-4", "7e-300"], [".79725"] * 6,
     ["-.0398", "-.13", ".1672", ".576443", "-.365", "-.4", ".4", "-.42", "-.54", ".2449", ".14", ".61872", ".058337",
      ".3", "-.1"], "3e+300", False, False, [51]),
    ("a tangency of deviation 7e-300 beside a mix of 1e-158 and 1e-6",
     ["1e+99", "6.996", "9999674", "-999070"], ["1e-6", "1e-158", "7e-300", "1e-6"],
     [".6", ".85", ".1606", ".1832", "-.62908", ".627664"], ".5", False, False, [1]),
    ("a safe return 1e+300 above the lowest mean, 1e+99 below the largest",
     ["6e-2", "9e+6", "1e-300", "1e-2", "-1e-185", "-1e+300", "1e+99"],
     ["5048657", "9999976", "9999880", "8734992", "9999316", "9999032", "9999143"],
     [".0543", "-.5581", ".3", ".2563", "-.4308", ".39", "-.2636", "-.8", ".3", "-.4086", ".082557", "-.2", "0", ".35",
      "-.44", "-.4", ".2568", ".36", "-.31", "-.6584", ".153855"], ".69", False, False, [51]),
    ("a tangency of 1.7e-94 on an excess of 8.8e+7 beside excesses of 2e-300",
     ["1e-10", "1e-300", "1e-300", "-1e+11", "8.8e+7", "1e-300"], ["1e+300", "6e+100", "1e+300", "1e+300", "5e+300", "1e+100"],
     ["0", "0", "0", "0", "0", "0", "0", "0", "1e+199", "0", "0", "0", "0", "0", "0"], "-1e-300", False, True, [51]),
    ("a weight of 3e-191 on a mean of 1e+300 that meets the target beside -3e+109",
     ["-9e+100", "-3e+109", "-4e+300", "1e+300", "1e+300"], ["9999851", "13.34", "12.1", "190166", "3e+6"],
     ["-.5929", ".21", ".2", ".3539", "-.3024", "-.1", "0", ".18", "-.6822", "-.5"], None, False, False, [41]),
    ("a whole hedge of deviations 1e+300 beside 1e+132",
     ["9999157", "9999157", "9525682", "187264", "9525682"], ["1e+300", "4e+300", "1e+300", "1e+132", "1e+100"],
     ["-1", "-1", "-1", "-1", "1", "1", "1", "1", "1", "1"], None, False, False, [6]),
    ("a deviation of 5e-300 beside one of 1e+30",
     ["-3e+100", "6e+100", "-2e+100", "1e+100", "-3e+100", "1e+100"], ["5e-300", "1e+99", "11", "8.8", "1e+30", "19"],
     ["-.7", ".37", "-.1", "-.2521", ".16", "-.2", "-.0234", ".6", ".4", "-.3", ".15", ".0906", "-.4938", ".066472",
      ".5544"], None, False, False, [11]),
    ("a weight of 1e-200 on a mean of -1e+300 that meets the target beside 1e+100",
     ["-1e+300", "1e+300", "1e+100", "1e+100"], ["25.651", "17.098", "40", "3"],
     ["100.874", "222.445", "10.7734", "-223.09", "30.7764", "-45.6"], None, False, True, [26]),
    ("eight assets of variances 4e-300 to 1e+198, one of them hedging at 3e-58 of the wealth",
     ["3156188", "3156187", "7864477", "-999848", "603119", "9999933", "9999782", "5594087"],
     ["4e-300", "7e-300", "1e+16", "1e+10", "9e-260", "1e+198", "1e+122", "2e-300"],
     ["0", "7e-293", "-1e-295", "0", "-3e-201", "4e-239", "0", "-3e-292", "-8e-296", "0", "-9e-202", "-1e-241", "0",
      "-1e+11", "2e-123", "-3e+106", "3.1e+68", "-1e-292", "2e-125", "1e+103", "-9e+64", "1e-295", "1.2e-31", "-2e-70",
      "0", "-2e+159", "1e-202", "2e-241"], None, True, True, [2, 6, 7]),
    ("an asset of little risk weighed by long double alone beside variances of 1e+600",
     ["2e+279", "-2e+100", "1e+300", "3e+100", "1e+300"], ["1e+300", "1e+300", "1e+300", "1e+300", "7e+100"],
     ["0"] * 10, "-3e+100", False, True, [6, 11, 26]),
    ("a weight of 9e-23 on a variance of 1e+198 hedging one of 2e+155 of the same mean",
     ["9999188", "9999459", "7146506", "7146506", "9999376"], ["1e-187", "1e-242", "1e+198", "2e+155", "9e-6"],
     [".05", ".1288", "-.26", ".1", ".1", ".8", ".1", "-.228", ".8539", "0"], None, True, False, [6, 26, 46]),
    ("a whole hedge of deviations 1e+295 and 1e+300 departed from to hedge a third asset",
     ["5", "28.59", "8.662"], ["1e+295", "1e+300", "8e+100"], ["-1", ".9", "-.9"], None, False, False, [2, 6, 8, 9]),
    ("two assets of the highest mean correlated 1, hedged wholly by two of lower means",
     ["1e+100", "1e+300", "1e+300", "1e+259"], ["8e-300", "1e+46", "3e-4", "1e+99"], ["-1", "-1", "1", "1", "-1", "-1"],
     None, False, False, [51]),
    ("an asset of variance 6e-300 holding the budget and the mean beside variances of 1377 and 8e+251",
     ["-.60651", ".16779", "-.60651", ".47771"], ["1377.89", "6e-300", "8e+251", "958.522"],
     ["-.1285", "-.87", "-.8", ".15", ".4062", ".8068"], None, True, False, [6, 26, 36]),
    ("two means of 1000 whose least holds 2.5e-298 of a mean of -4e+300 beside a set long double solves in doubt",
     ["1e+3", "1e+3", "2000", "-4e+300", "1e+3", "4e+300", "1e-300", "-3e-300"],
     ["1e+100", "2e+100", "1e+300", "1e+192", "4e+300", "1e+100", "1e+243", "1e+288"],
     ["5e+199", "0", "-1e+291", "0", "2e+199", "0", "0", "0", "1e+292", "0", "1e+199", "0", "0", "0", "0", "0", "0",
      "0", "0", "-2e+290", "0", "0", "0", "0", "0", "0", "0", "0"], None, False, True, [26]),
]

# Cases whose safe row, or whose points' rows, may show any of the
# procedure's outcomes: a weight of -5.8e-103 beside weights of 2.9e+11 is zero to any precision the
# program keeps, and fixing it at zero or not moves the mean shown (the
# steepest mix over every support, 7.58310478e+288, is neither).
EITHER_OUTCOME = {"2.9e+11 of the wealth borrowed",
                  # Weights of 1e-111 and 1e-90 beside 0.98 have no sign
                  # to trust: fixing them or not moves the deviation
                  # shown (the steepest mix is 8.60630435e+206), not the
                  # weights or the mean.
                  "a tangency of 1.7e-94 on an excess of 8.8e+7 beside excesses of 2e-300",
                  # Weights of -5.4e-94 on means of -4e+300 and 4e+300 are
                  # rounding beside the means' 1000s, yet they hedge: the
                  # procedure's end (9.67204152e+99) or the least long-only
                  # point (9.68245837e+99), not asset 1 alone hedged by
                  # 1e-93 of asset 4 (9.94987437e+99).
                  "two means of 1000 whose least holds 2.5e-298 of a mean of -4e+300 beside a set long double solves in doubt"}


def figure_text(accepted):
    return "|".join(sorted(accepted))


def any_outcome(rows):
    """The texts of several outcomes' rows, each column any of them."""
    return [set().union(*column) for column in zip(*rows)]


def case_rows(name, e, points):
    """The texts of the points' rows and of the safe portfolio's row (the
    procedure's own outcome, or any outcome for the cases in
    EITHER_OUTCOME); a decision that the program's precision can take
    either way and that changes what a row shows is listed."""
    f = px.Frontier(e)
    rows = []
    for k in points:
        outcomes = f.point(k)
        texts = px.row_texts(e, f.targets[k - 1], outcomes[0].weights)
        # Decisions the program's precision can take either way must not
        # change what the row shows.
        others = [px.row_texts(e, f.targets[k - 1], o.weights) for o in outcomes[1:]]
        if any(t != texts for t in others):
            print("a doubtful decision in %s, point %d: %s" % (name, k, [o.notes for o in outcomes]),
                  file=sys.stderr)
            if name in EITHER_OUTCOME:
                texts = any_outcome([texts] + others)
        rows.append("{%d, {%s}}" % (k, ", ".join('"%s"' % figure_text(t) for t in texts)))
    safe_row = ""
    if e.safe is not None:
        outcomes = px.safe_outcomes(e, f)
        texts = [px.row_texts(e, px.mean_of(e, o.weights), o.weights) for o in outcomes]
        if any(t != texts[0] for t in texts[1:]):
            print("a doubtful decision in %s, safe asset: %s" % (name, [o.notes for o in outcomes]), file=sys.stderr)
            if name in EITHER_OUTCOME:
                texts[0] = any_outcome(texts)
        safe_row = ", ".join('"%s"' % figure_text(t) for t in texts[0])
    return rows, safe_row


def main():
    bad = 0
    print("// {name, {means}, {spreads}, {pairs}, safe return (\"\" for none), variances, covariances,")
    print("//  {{point, {mean, deviation, weights...}}, ...}, {safe portfolio's mean, deviation, weights...}}")
    for name, means, spreads, pairs, safe, variances, covariances, points in CASES:
        e = px.Entries(means, spreads, pairs, safe, variances, covariances)
        if px.refusal(e) is not None or px.definiteness(e) != "psd":
            print("refused: %s" % name, file=sys.stderr)
            bad += 1
            continue
        # Scales far apart meet at more than 60 digits.
        px.set_precision(px.working_digits(e))
        try:
            e = px.Entries(means, spreads, pairs, safe, variances, covariances)
            rows, safe_row = case_rows(name, e, points)
        finally:
            px.set_precision(px.PREC)
        quote = lambda xs: ", ".join('"%s"' % x for x in xs)
        print('{"%s", {%s}, {%s}, {%s}, "%s", %s, %s,\n {%s},\n {%s}},' % (
            name, quote(means), quote(spreads), quote(pairs), safe or "", "true" if variances else "false",
            "true" if covariances else "false", ", ".join(rows), safe_row))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
