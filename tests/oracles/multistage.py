"""The multi-stage dividend-discount model: prices, required returns and
durations from the dividend stream.

A grid holds the number of stages, the dividends a year K and the boxes:
1 the next dividend X, 2j the length of stage j in periods (truncated toward
zero), 2j + 1 its growth in percent a year, the final growth in box 2s + 1
(box 10 for five stages), 11 the required return, 12 the price. Stages not
in use last one period at the final rate. Rates a period are the annual
percentages over 100 K, never compounded.

The dividend of period 1 is X; each later one is the one before times 1 plus
the rate of the stage it is paid in, and after the finite stages times 1 + f
forever; period t is discounted by (1 + r)^t. The price is the sum of that
stream, and the duration the sum of each present value times its period,
over the price, in years:

  V(r) = X / (1 + b) (sum_j Q_(j-1) sum_(t=1..n_j) q_j^t + Q_4 (1 + f) / (r - f)),
  S(r) = X / (1 + b) (sum_j Q_(j-1) sum_(t=1..n_j) (M_(j-1) + t) q_j^t
                      + Q_4 (1 + f) (N / (r - f) + (1 + r) / (r - f)^2)),

with q_j = (1 + a_j) / (1 + r), Q_j = q_1^n_1 ... q_j^n_j, M_j the periods
before stage j + 1, N all finite periods, and b the rate of the first stage
that has periods (which makes the first dividend X). The stage sums are the
closed forms of the geometric series, at 400 digits from the typed
decimals, so stages of 99,999,999 periods cost nothing.

A required return is the rate r above f where V(r) equals the price; V falls
as r rises there, so it is bisected on r - f (geometrically, from 1e-700 to
1000 a period, which reaches rates next to f). The test accepts any rate
whose value is within 1e-4 of the price: low and high are the bisected rates
at the price times 1 + 1e-4 and 1 - 1e-4, in percent a year (100 r K), and
the duration is taken at the exact root.

Over 99,999,999 periods a rate's last binary digit moves the price by some
1e-11 of itself (the program forms its rates in doubles, the script from the
typed decimals): those rows agree with the test's within its tolerance of
1e-9, not to the last digit.

Prints the rows of PricesAndDurationsMatchTheDividendStream and
RequiredReturnsMatchABisectionAboveTheFinalRate of
tests/calc/equity/multistage_results_test.cpp, figures to 17 significant
digits (and, for the prices, the texts the results show: 15 significant
digits, then the cents or the 9 digits of the exponent form), and the
one-stage answers as notes. To extend a table, add a grid to PRICES or
RETURNS.
"""
# checked in: tests/calc/equity/multistage_results_test.cpp

from decimal import Decimal, localcontext
from fractions import Fraction

from exact import literal
from figure_texts import c_texts, number_text

# (name, stages, dividends a year, boxes as (box, typed value)); box 11
# holds the required return.
PRICES = [
    ("one stage", 1, 1, [(1, "1"), (3, "5"), (11, "10")]),
    ("two stages", 2, 1, [(1, "2"), (2, "5"), (3, "20"), (5, "5"), (11, "12")]),
    ("quarterly", 2, 4, [(1, "0.5"), (2, "20"), (3, "20"), (5, "5"), (11, "12")]),
    ("five stages of length 0", 5, 1,
     [(1, "1"), (3, "30"), (5, "40"), (7, "-50"), (9, "60"), (10, "5"), (11, "10")]),
    ("empty first stage", 3, 1, [(1, "1"), (2, "0"), (3, "50"), (4, "3"), (5, "10"), (7, "4"), (11, "9")]),
    ("5.9 periods used as 5", 2, 1, [(1, "1"), (2, "5.9"), (3, "20"), (5, "5"), (11, "12")]),
    ("-0.5 periods used as 0", 2, 1, [(1, "1"), (2, "-0.5"), (3, "50"), (5, "5"), (11, "10")]),
    ("stage growth equal to the return", 2, 1, [(1, "1"), (2, "10"), (3, "12"), (5, "5"), (11, "12")]),
    ("five stages semi-annual", 5, 2,
     [(1, "3"), (2, "4"), (3, "15"), (4, "6"), (5, "10"), (6, "8"), (7, "-5"), (8, "10"), (9, "7"), (10, "3"),
      (11, "11")]),
    ("three stages monthly", 3, 12, [(1, "0.25"), (2, "24"), (3, "18"), (4, "36"), (5, "9"), (7, "4"), (11, "10")]),
    ("99,999,999 months", 2, 12, [(1, "1"), (2, "99999999"), (3, "5"), (5, "9"), (11, "10")]),
    ("99,999,999 years just below the return", 2, 1,
     [(1, "2"), (2, "99999999"), (3, "9.99999"), (5, "3"), (11, "10")]),
    ("four long stages", 5, 4,
     [(1, "1"), (2, "99999999"), (3, "12"), (4, "99999999"), (5, "11"), (6, "99999999"), (7, "10"),
      (8, "99999999"), (9, "9"), (10, "3"), (11, "12.00001")]),
    # At the ends of what the boxes take.
    ("a price near e^694", 2, 1, [(1, "1"), (2, "99999999"), (3, "10.00075"), (5, "5"), (11, "10")]),
    ("a return a millionth above the final rate", 2, 4, [(1, "1"), (2, "8"), (3, "12"), (5, "7"), (11, "7.000001")]),
    ("thousands of percent", 3, 12,
     [(1, "2.43"), (2, "99999999"), (3, "3652.63"), (4, "1300"), (5, "-50"), (7, "2.43"), (11, "3652.64")]),
    ("1,300 years monthly", 2, 12, [(1, "1300"), (2, "15600"), (3, "1"), (5, "0"), (11, "1.000001")]),
    ("a dividend of 1e+300", 1, 1, [(1, "1e+300"), (3, "5"), (11, "5.00001")]),
    ("a dividend of 1e-300 growing a millionfold", 5, 2,
     [(1, "1e-300"), (2, "30"), (3, "99999999"), (4, "5"), (5, "-99.9999"), (6, "3"), (7, "7"), (8, "1"),
      (9, "8"), (10, "9"), (11, "9.5")]),
    ("99,999,999 years of decline", 4, 4,
     [(1, "5"), (2, "99999999"), (3, "-99.99"), (4, "40"), (5, "200"), (6, "3"), (7, "0"), (9, "2"), (11, "3")]),
    ("a return of 99,999,999%", 2, 12, [(1, "99999999"), (2, "60"), (3, "99999998"), (5, "-99.99"), (11, "99999999")]),
    ("rates typed a digit apart", 3, 1,
     [(1, "0.01"), (2, "1300"), (3, "8.000001"), (4, "2249"), (5, "8.000002"), (7, "8"), (11, "8.000003")]),
]

# As above; box 12 holds the price.
RETURNS = [
    ("two stages", 2, 1, [(1, "2"), (2, "5"), (3, "20"), (5, "5"), (12, "45.60")]),
    ("quarterly", 2, 4, [(1, "0.5"), (2, "20"), (3, "20"), (5, "5"), (12, "52.20")]),
    ("no root below the final rate", 2, 1, [(1, "1"), (2, "20"), (3, "0"), (5, "8"), (12, "40")]),
    ("five stages semi-annual", 5, 2,
     [(1, "3"), (2, "4"), (3, "15"), (4, "6"), (5, "10"), (6, "8"), (7, "-5"), (8, "10"), (9, "7"), (10, "3"),
      (12, "80")]),
    ("three stages monthly", 3, 12, [(1, "0.25"), (2, "24"), (3, "18"), (4, "36"), (5, "9"), (7, "4"), (12, "50")]),
    ("four long stages", 5, 1,
     [(1, "1"), (2, "99999999"), (3, "5"), (4, "99999999"), (5, "4"), (6, "99999999"), (7, "3"),
      (8, "99999999"), (9, "2"), (10, "1"), (12, "30")]),
    ("200 years at 50%", 2, 1, [(1, "1"), (2, "200"), (3, "50"), (5, "5"), (12, "10")]),
    ("2,000 years at 50%", 2, 1, [(1, "1"), (2, "2000"), (3, "50"), (5, "5"), (12, "10")]),
    ("99,999,999 years at 50%", 2, 1, [(1, "1"), (2, "99999999"), (3, "50"), (5, "5"), (12, "10")]),
    ("a rate next to the final rate", 5, 4,
     [(1, "0.0011"), (3, "2000"), (4, "2000"), (5, "-99.9999"), (6, "1"), (8, "13.9513"), (12, "63.1044")]),
]

# (dividends a year, dividend, growth %, price): one stage solved for its return.
ONE_STAGE = [(1, "1", "5", "20"), (4, "1", "4", "50"), (12, "0.5", "6", "100")]


def rate(percent, per_year):
    """A rate a period from the typed annual percentage."""
    return Decimal(percent) / 100 / per_year


def figure(q):
    """q to 17 significant digits, with an exponent when far from 1."""
    if q != 0 and not Decimal("1e-5") <= abs(q) < Decimal("1e17"):
        return "%se%+04d" % (literal(q.scaleb(-q.adjusted()), 17), q.adjusted())
    return literal(q, 17)


class Stages:
    """The four finite stages and the final rate of a grid, a period."""

    def __init__(self, stages, per_year, boxes):
        box = dict((k, Decimal(v)) for k, v in boxes)
        value = lambda k: box.get(k, Decimal(0))
        self.dividend = value(1)
        final = value(10 if stages == 5 else 2 * stages + 1)
        self.lengths = [int(value(2 * j)) if j < stages else 1 for j in range(1, 5)]
        growth = [value(2 * j + 1) if j < stages else final for j in range(1, 5)]
        self.rates = [rate(g, per_year) for g in growth]
        self.final = rate(final, per_year)
        self.base = next((a for n, a in zip(self.lengths, self.rates) if n > 0), self.final)
        self.per_year = per_year

    def sums(self, d):
        """V and S at r = f + d (d > 0 a period)."""
        r = self.final + d
        value = weighted = Decimal(0)
        carried, before = Decimal(1), 0
        for n, a in zip(self.lengths, self.rates):
            if n > 0:
                q = (1 + a) / (1 + r)
                if q == 1:
                    s, w = Decimal(n), Decimal(n) * (n + 1) / 2
                else:
                    qn = q ** n
                    s = q * (1 - qn) / (1 - q)
                    w = q * (1 - (n + 1) * qn + n * qn * q) / (1 - q) ** 2
                value += carried * s
                weighted += carried * (before * s + w)
                carried *= qn if q != 1 else 1
            before += n
        f = self.final
        value += carried * (1 + f) / d
        weighted += carried * (1 + f) * (before / d + (1 + r) / d ** 2)
        scale = self.dividend / (1 + self.base)
        return value * scale, weighted * scale

    def spread_at(self, price, lo=Decimal("1e-700"), hi=Decimal(1000), closeness=Decimal("1e-30")):
        """The d > 0 where V(f + d) equals `price`, bisected geometrically
        between lo and hi to the relative closeness given."""
        assert self.sums(lo)[0] > price > self.sums(hi)[0]
        while hi / lo > 1 + closeness:
            mid = (lo * hi).sqrt()
            if self.sums(mid)[0] > price:
                lo = mid
            else:
                hi = mid
        return (lo + hi) / 2

    def annual(self, d):
        return 100 * (self.final + d) * self.per_year


def grid_text(stages, per_year, boxes):
    return "{%d, %d, {%s}}" % (stages, per_year, ", ".join("{%d, %s}" % b for b in boxes))


def main():
    with localcontext() as ctx:
        ctx.prec = 400
        ctx.Emax, ctx.Emin = 10**9, -10**9
        print("// price solves: {name, grid, price, duration in years, their texts}")
        for name, stages, per_year, boxes in PRICES:
            s = Stages(stages, per_year, boxes)
            price, weighted = s.sums(rate(dict(boxes)[11], per_year) - s.final)
            duration = weighted / price / per_year
            print('{"%s", %s, %s, %s, %s, %s},' % (name, grid_text(stages, per_year, boxes), figure(price),
                                                  figure(duration), c_texts(Fraction(price)),
                                                  c_texts(Fraction(duration))))
        print("// required returns: {name, grid, low, high, duration in years at the exact root}")
        for name, stages, per_year, boxes in RETURNS:
            s = Stages(stages, per_year, boxes)
            price = Decimal(dict(boxes)[12])
            low = s.annual(s.spread_at(price * (1 + Decimal("1e-4"))))
            high = s.annual(s.spread_at(price * (1 - Decimal("1e-4"))))
            d = s.spread_at(price)
            duration = s.sums(d)[1] / price / per_year
            print('{"%s", %s, %s, %s, %s},' % (name, grid_text(stages, per_year, boxes), figure(low),
                                              figure(high), figure(duration)))
        print("// one stage: r = dividend / price + f a period; duration (1 + r) / (r - f) periods")
        for per_year, dividend, growth, price in ONE_STAGE:
            s = Stages(1, per_year, [(1, dividend), (3, growth), (12, price)])
            d = s.dividend / Decimal(price)
            print("// {%d, %s, %s, %s}: %s, %s" % (per_year, dividend, growth, price, literal(s.annual(d), 17),
                                                  literal((1 + s.final + d) / d / per_year, 17)))


if __name__ == "__main__":
    main()
