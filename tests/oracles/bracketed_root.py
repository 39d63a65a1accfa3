"""Newton's iterates on e^x - 2 from 3 in [-10, 10], to 40 digits, and the
fifth point the bracketed search evaluates with a run limit of 0 (none), 3
and 4: the ends of the bracket, the start, then the steps; after a run of
`limit` own steps the next one bisects the bracket, whose left end is still
-10. Prints the rows of the table in tests/calc/common/bracketed_root_test.cpp.
"""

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


def main():
    iterates = newton(3, 4)
    print("// Newton from 3: " + ", ".join("%.6g" % float(x) for x in iterates))
    for limit in (0, 3, 4):
        print("{%d, %r}," % (limit, float(fifth_point(limit, iterates))))


if __name__ == "__main__":
    main()
