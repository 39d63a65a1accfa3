"""Newton's iterates on e^x - 2 from 3 in [-10, 10], to 40 digits, and the
fifth point the bracketed search evaluates with a run limit of 0 (none), 3
and 4: the ends of the bracket, the start, then the steps; after a run of
`limit` own steps the next one bisects the bracket, whose left end is still
-10. Prints the rows of the table in tests/calc/common/bracketed_root_test.cpp.

Also the roots and iterates in the table of the whole search (own iteration,
then the bracket): Newton on x^2 - 2 stopped at the first iterate with
|f| <= 0.01, from 4 and from 1.9; the real root of x^3 - 2x + 2 (where
Newton from 0 cycles between 0 and 1); and ln(2)/2, the root of
e^(2u) - 2.
"""
# checked in: tests/calc/common/bracketed_root_test.cpp

from decimal import Decimal, localcontext


def newton(start, count):
    with localcontext() as ctx:
        ctx.prec = 40
        x = Decimal(start)
        points = []
        for _ in range(count):
            x = x - (x.exp() - 2) / x.exp()
            points.append(x)
        return points


def fifth_point(limit, iterates):
    # Points evaluated: -10, 10, 3, then the steps. The fifth step (points[6])
    # is the fourth Newton iterate unless the run of own steps ended at three.
    if limit == 3:
        with localcontext() as ctx:
            ctx.prec = 40
            return (Decimal(-10) + iterates[2]) / 2
    return iterates[3]


def first_accepted(start, tolerance):
    """Newton's iterates on x^2 - 2 from `start` up to the first one whose
    value lies within `tolerance` of 0, which the search ends at."""
    with localcontext() as ctx:
        ctx.prec = 40
        x = Decimal(start)
        while abs(x * x - 2) > Decimal(tolerance):
            x = x - (x * x - 2) / (2 * x)
        return x


def cubic_root():
    """The one real root of x^3 - 2x + 2, in [-3, -1], by bisection to 40
    digits."""
    with localcontext() as ctx:
        ctx.prec = 50
        lo, hi = Decimal(-3), Decimal(-1)
        f = lambda x: x ** 3 - 2 * x + 2
        for _ in range(160):
            mid = (lo + hi) / 2
            if f(mid) < 0:
                lo = mid
            else:
                hi = mid
        return lo


def half_log_two():
    with localcontext() as ctx:
        ctx.prec = 40
        return Decimal(2).ln() / 2


def main():
    iterates = newton(3, 4)
    print("// Newton from 3: " + ", ".join("%.6g" % float(x) for x in iterates))
    for limit in (0, 3, 4):
        print("{%d, %r}," % (limit, float(fifth_point(limit, iterates))))
    print("// x^2 - 2, first iterate within 0.01 from 4, from 1.9 and from 1.5")
    for start in ("4", "1.9", "1.5"):
        print("// %s: %r" % (start, float(first_accepted(start, "0.01"))))
    print("// root of x^3 - 2x + 2: %r" % float(cubic_root()))
    print("// ln(2)/2: %r" % float(half_log_two()))


if __name__ == "__main__":
    main()
