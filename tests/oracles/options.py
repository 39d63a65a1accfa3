"""Option values: the Black-Scholes call with the calculator's own normal
distribution, its hedge ratio, the put by simple-interest parity, and the
search for the standard deviation implied by a call price.

The normal distribution is the calculator's definition, not the textbook
one: the tail Q(x) of x >= 0 is 0.5 at 0; up to 6.8 the series
1/2 - c x e^(-x^2/8) S(x), with S summed here until it stops changing at the
working precision (60 digits and more); above 6.8 the asymptotic formula
c e^(-x^2/2) (1 - 1 / ((x^2 + 3) - 1 / (0.22 x^2 + 0.704))) / x; in both
c = 0.3989422804014327 as written. N(d) = 1 - Q(d) for d > 0, Q(-d)
otherwise. For S, K, days, rate R % and deviation s %:

  r t = R days / 36500, sigma sqrt t = s / 100 sqrt(days / 365),
  d1 = (ln(S/K) + r t + sigma^2 t / 2) / (sigma sqrt t), d2 = d1 - sigma sqrt t,
  call = max(S N(d1) - K e^(-rt) N(d2), 0), hedge = N(d1),
  put = max(K / (1 + r t) + call - S, 0).

Every figure is worked out from the typed decimals with the decimal module;
where a subtraction loses digits the precision is doubled until 25 are left.

The search for the implied deviation is replayed step by step with these
exact values: stages of 32, 16, ... 0.015625 from 0, each moving one way
until the call reaches or passes the price; at 0 or below the call is
max(S - K, 0). A comparison within 1e-15 of the price is a tie that either
side may take (the rule for the boundaries of rounding), and is reported.

Prints the rows of the tables of tests/calc/equity/normal_distribution_test.cpp,
option_price_test.cpp and option_results_test.cpp. To extend a table, add
its inputs to TAILS, BETWEEN, CALLS, SHOWN, PUTS or SEARCHES.
"""
# checked in: tests/calc/equity/normal_distribution_test.cpp tests/calc/equity/option_price_test.cpp tests/calc/equity/option_results_test.cpp

from decimal import Decimal, Context, localcontext, MAX_EMAX, MIN_EMIN
from fractions import Fraction

from exact import literal
from figure_texts import BOUNDARY, c_texts, dollar_text, number_text

C_DENSITY = Decimal("0.3989422804014327")
# Far below any figure shown or typed (a box holds 4.9e-324 at the least):
# read as 0, which keeps the fractions small.
TINY = Decimal("1e-700")

# Arguments of Q.
TAILS = ["1e-9", "0.5", "1", "2", "3", "4.5", "6", "6.8", "6.80001", "8", "20", "37", "100"]
# (a, b): Q(a) - Q(b), the probability between two points, close ones above
# all; binary fractions, so that the test's long doubles are these numbers.
BETWEEN = [(1, 1 + 2.0**-40), (0, 2.0**-996), (6, 6 + 2.0**-30), (7, 7 + 2.0**-33), (6.75, 6.875), (0.5, 2),
           (30, 30.5)]
# (S, K, days, rate %, deviation %): call, hedge ratio and put.
CALLS = [
    ("20.75", "20", 47, "7.25", "20.5"),
    ("100", "100", 365, "5", "20"),
    ("100", "100", 30, "5", "24.4375"),
    ("120", "100", 365, "5", "20"),
    ("100", "50", 10, "3", "40"),
    ("100", "100", 1, "-50", "300"),
    ("50", "100", 30, "5", "20"),
    # At the money with no interest and a deviation of 1e-300: the call is
    # S times the probability within 5e-302 of 0 either side.
    ("1e+20", "1e+20", 365, "0", "1e-300"),
    # A stock of 1e-155 beside a discounted strike of 1e-43.
    ("8.0e-155", ".0000007", 44, "70702.4", "6208"),
    # A rate that leaves no strike to discount.
    ("206.85", "8e+56", 3650, "72514308", "19"),
    # A deep in-the-money put of 1e-18 of the stock, its parity gap alone.
    ("2e+20", "1e+20", 365, "0", "10"),
    ("99999999", ".0000001", 99999999, "99999999", "99999999"),
    # At the money, a drift of 1.5e-74 beside a spread of 1.5e-43: d1 is
    # 1e-31, and d1 less d2 keeps only eight digits of the spread.
    ("8e+79", "8e+79", 90, "6e-72", "3e-41"),
]
# (choice, S, K, days, rate, deviation or call price) as typed: the texts of
# the deviation, the hedge ratio, the call and the put. Choice 2 values the
# call, choice 1 implies the deviation.
SHOWN = [
    (2, "100", "100", "365", "5", "20"),
    (2, "1e+20", "1e+20", "365", "0", "1e-300"),
    (2, "2e+20", "1e+20", "365", "0", "10"),
    (2, "8e+56", "206.85", "3650", "72514308", "19"),
    (2, "99999999", "99999999", "99999999", "-.00001", "99999999"),
    (2, "5e+300", "4e+300", "30", "1e+10", "1e-5"),
    (2, "1e-300", "1e+300", "1", "0", "1e+300"),
    (2, "1.2e+30", "1e+30", "1", "-99.9999", "15"),
    (2, "7.7e+55", "7.7e+55", "2", "-99.9999", ".000001"),
    (2, "0.410409", "117.05", "301", "5.87", "26.55"),
    (2, "3.7e+258", "3.7e+258", "74294967", "1e-48", "3e-155"),
    (1, "100", "100", "30", "5", "3"),
    (1, "796.6247", "796.624", "146.5", "0", "0.0007"),
    (1, "8.0e-155", ".0000007", "44", "70702.4", "1.1e-155"),
    (1, "99999999", "50000000", "3650", "5", "60000000"),
    (1, "5000", "100", "730", "-49.9", "4950.5"),
]
# (S, K, days, rate, call price): the put for a typed call price, which may
# equal the stock's price (the search then ends on a tie).
PUTS = [
    ("4e+77", "41.92136", 231, "7.30", "4.00e+77"),
    ("9.29e+42", "7e+9", 101, "0.83", "9.29e+42"),
    ("100", "100", 365, "5", "10"),
    ("120", "100", 365, "5", "22"),
    ("100", "100", 730, "-10", "1"),
    ("1e+300", "99999999", 99999999, "-.00001", "1e+300"),
]
# (S, K, days, rate, call price): where the search ends and its hedge ratio.
SEARCHES = [
    ("100", "100", 30, "5", "3"),
    ("100", "90", 30, "5", "10"),
    ("100", "90", 30, "5", "10.2"),
    ("796.6247", "796.624", 146, "0", "0.0007"),
    ("509.89", ".0009", 4959604, ".0002", "509.8891"),
    ("457.49", "457.49", 32, "7e+218", "100"),
    ("8.0e-155", ".0000007", 44, "70702.4", "1.1e-155"),
    ("1e-300", "1e+300", 30, "5", "1e-301"),
]


def context(prec):
    return Context(prec=prec, Emax=MAX_EMAX, Emin=MIN_EMIN, traps=[])


def tail(x):
    """Q(x) for x >= 0 at the context's precision."""
    if x == 0:
        return Decimal("0.5")
    if x > Decimal("6.8"):
        s = x * x
        return (-s / 2).exp() * C_DENSITY * (1 - 1 / ((s + 3) - 1 / (Decimal("0.22") * s + Decimal("0.704")))) / x
    q = x * x / 4
    n, a, b, total, previous = 2, Decimal(1), q, Decimal(1), Decimal(0)
    while True:
        a = (b - a) * q / n
        n += 1
        total += a / n
        if total == previous:
            break
        b = (a - b) * q / n
        n += 1
        previous = total
    return Decimal("0.5") - C_DENSITY * x * (-q / 2).exp() * total


def cumulative(d):
    return 1 - tail(d) if d > 0 else tail(-d)


def fraction(x):
    return Fraction(0) if abs(x) < TINY else Fraction(x)


def decimal(q):
    q = Fraction(q)
    return Decimal(q.numerator) / Decimal(q.denominator)


def figures(S, K, days, R, sd, prec=60):
    """(call, hedge, put) for exact S, K, R and sd (Fractions), days whole."""
    while True:
        with localcontext(context(prec)):
            dS, dK, dR, dsd = (decimal(v) for v in (S, K, R, sd))
            t = Decimal(days) / 365
            rt = dR * days / 36500
            spread = dsd / 100 * t.sqrt()
            d1 = (dsd * dsd / 10000 * (t / 2) + ((dS / dK).ln() + rt)) / spread
            d2 = d1 - spread
            n1, n2 = cumulative(d1), cumulative(d2)
            first, second = dS * n1, n2 * dK / rt.exp()
            call = first - second
            lost = max(abs(first), abs(second)) > TINY and \
                (call == 0 or abs(call) * Decimal(10) ** (prec - 25) <= max(abs(first), abs(second)))
            if call < 0 and not lost:
                call = Decimal(0)
            parts = (dK / (1 + rt), call, dS)
            put = sum(parts[:2]) - dS
            lost = lost or put == 0 or abs(put) * Decimal(10) ** (prec - 25) <= max(abs(p) for p in parts)
            if not lost or prec >= 1000:
                return fraction(call), fraction(n1), fraction(max(put, Decimal(0)))
        prec *= 2


def typed_put(S, K, days, R, price):
    """The put for a typed call price: K / (1 + r t) + C - S, 0 if negative."""
    return max(K / (1 + R * days / 36500) + price - S, Fraction(0))


def search(S, K, days, R, price, cap=10000):
    """The implied deviation search with exact valuations: (outcome, sd,
    hedge), the outcome "found", "cap" past `cap` valuations, or "tie" at
    the first comparison within 1e-15 of the price at a positive deviation
    (where either way passes); hedge is None without a positive valuation."""
    state = {"n": 0, "hedge": None}

    def compare(sd):
        state["n"] += 1
        if state["n"] > cap:
            raise StopIteration("cap")
        if sd <= 0:
            call = max(S - K, Fraction(0))
        else:
            call, hedge, _ = figures(S, K, days, R, sd)
            state["hedge"] = hedge
            if abs(call - price) <= price * BOUNDARY:
                raise StopIteration("tie")
        return (call > price) - (call < price)

    sd, step = Fraction(0), Fraction(32)
    try:
        while step > Fraction(1, 100):
            side = compare(sd)
            if side == 0:
                step = Fraction(0)
            elif side < 0:
                while side < 0:
                    sd += step
                    side = compare(sd)
            else:
                while side > 0:
                    sd -= step
                    side = compare(sd)
            step /= 2
    except StopIteration as stop:
        return str(stop), sd, state["hedge"]
    return "found", sd, state["hedge"]


def hedge_limit(S, K, days, R):
    """The hedge ratio's limit at a zero deviation: the sign of ln(S/K) + r t."""
    with localcontext(context(60)):
        drift = (decimal(S) / decimal(K)).ln() + decimal(R) * days / 36500
    return Fraction(1) if drift > 0 else Fraction(0) if drift < 0 else Fraction(1, 2)


def typed(text):
    return Fraction(Decimal(repr(float(text))))


def long_double(q):
    """q to 21 significant digits as a long double literal."""
    if q == 0:
        return "0.0L"
    text = literal(q, 21)
    return ("%se%d" % (literal(Fraction(decimal(q).scaleb(-decimal(q).adjusted())), 21), decimal(q).adjusted())
            if not Fraction(1, 10**5) <= abs(q) < 10**17 else text) + "L"


def exact_literal(x):
    """A double's decimal value as a long double literal: exact, or to 60
    digits for a tiny one."""
    d = Decimal(x)
    if x != 0 and abs(x) < 1e-30:
        text = "%se%d" % (format(d.scaleb(-d.adjusted()), "f")[:61], d.adjusted())
    else:
        text = format(d, "f")
    return (text if "." in text or "e" in text else text + ".0") + "L"


def main():
    with localcontext(context(60)):
        print("// Q(x)")
        for x in TAILS:
            print("{%sL, %s}," % (x, long_double(Fraction(tail(Decimal(x))))))
        print("// Q(a) - Q(b)")
        for a, b in BETWEEN:
            with localcontext(context(400)):
                between = Fraction(tail(Decimal(a)) - tail(Decimal(b)))
            print("{%s, %s, %s}," % (exact_literal(a), exact_literal(b), long_double(between)))
    print("// {{S, K, days, rate}, deviation, call, hedge, put}")
    for S, K, days, R, sd in CALLS:
        call, hedge, put = figures(typed(S), typed(K), days, typed(R), typed(sd))
        print("{{%s, %s, %d, %s}, %s, %s, %s, %s}," % (S, K, days, R, sd, long_double(call), long_double(hedge),
                                                     long_double(put)))
    print("// shown: {choice, {S, K, days, rate, deviation or price}}, deviation, hedge, call, put")
    for choice, S, K, days, R, last in SHOWN:
        s, k, r, n = typed(S), typed(K), typed(R), int(float(days))
        if choice == 2:
            sd = typed(last)
            call, hedge, put = figures(s, k, n, r, sd)
        else:
            price = typed(last)
            outcome, sd, hedge = search(s, k, n, r, price)
            assert outcome == "found", (S, K, days, R, last, outcome)
            hedge = hedge if hedge is not None else hedge_limit(s, k, n, r)
            call, put = price, typed_put(s, k, n, r, price)
        boxes = (S, K, days, R, "0", last) if choice == 1 else (S, K, days, R, last, "0")
        print("{%d, {%s}, %s, %s, %s, %s}," % (choice, ", ".join(boxes), c_texts(sd, lambda q: number_text(q, 2)),
                                              c_texts(hedge, lambda q: number_text(q, 3)), c_texts(call, dollar_text),
                                              c_texts(put, dollar_text)))
    print("// puts for typed prices: {{S, K, days, rate}, price, put}")
    for S, K, days, R, price in PUTS:
        put = typed_put(typed(S), typed(K), days, typed(R), typed(price))
        print("{{%s, %s, %d, %s}, %s, %s}," % (S, K, days, R, price, long_double(put)))
    print("// searches: {S, K, days, rate, 0, price}, deviation, hedge (-1: none at a positive deviation)")
    for S, K, days, R, price in SEARCHES:
        outcome, sd, hedge = search(typed(S), typed(K), days, typed(R), typed(price))
        assert outcome == "found", (S, K, days, R, price, outcome)
        print("{{%s, %s, %d, %s, 0, %s}, %s, %s}," % (S, K, days, R, price, literal(sd, 17),
                                                     long_double(hedge) if hedge is not None else "-1"))


if __name__ == "__main__":
    main()
