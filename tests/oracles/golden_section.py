"""Golden-section search for the top of a single peak, with an early stop.

On [a, b] the two inner points lie at b - g (b - a) and a + g (b - a), with
g = (sqrt 5 - 1) / 2. Before every step the search ends at the first inner
point (the one nearer a first) whose value reaches the target; otherwise
each step drops the part beyond the lower of the two values and places one
new point at the golden share of what is left. After the last step it ends
at the higher of the two. The script takes the same steps at 50 digits, 200
of them, which narrows any interval here far below 1e-17: the point it ends
at is the peak itself, or the inner point that reached the target. The
inner points of [0, 5] in doubles lie some 3e-16 from the exact ones, within
the test's tolerance of 1e-15.

Prints the rows of FindsThePeakOrTheFirstPointThatReachesTheTarget in
tests/calc/common/golden_section_test.cpp (each with the C++ text of its
function, for the comparison), and the end of a search with no steps as a
note. To extend the table, add a case to CASES with the function both ways.
"""
# checked in: tests/calc/common/golden_section_test.cpp

from decimal import Decimal, localcontext

from exact import literal


def sine(x):
    """sin x by its series, to the context's precision."""
    term, total, k = x, Decimal(0), 1
    while abs(term) > Decimal(10) ** -60:
        total += term
        term *= -x * x / ((k + 1) * (k + 2))
        k += 2
    return total


# (name, C++ lambda, the function, a, b, target name or None, tolerance)
CASES = [
    ("parabola", "[](double x) { return -(x - 2) * (x - 2); }", lambda x: -(x - 2) * (x - 2), 0, 5, None,
     "1e-7"),
    ("x e^-x, top at 1", "[](double x) { return x * std::exp(-x); }", lambda x: x * (-x).exp(), 0, 10, None,
     "1e-7"),
    ("sine, top at pi / 2", "[](double x) { return std::sin(x); }", sine, 0, 3, None, "1e-7"),
    ("rising to the right end", "[](double x) { return x; }", lambda x: x, 0, 1, None, "1e-12"),
    ("first inner point reaches", "[](double x) { return 1 - (x - 2) * (x - 2); }", lambda x: 1 - (x - 2) ** 2,
     0, 5, "nonNegative", "1e-15"),
    ("second inner point reaches", "[](double x) { return 1 - (x - 4) * (x - 4); }", lambda x: 1 - (x - 4) ** 2,
     0, 5, "nonNegative", "1e-15"),
]

TARGETS = {None: lambda f: False, "nonNegative": lambda f: f >= 0}


def search(f, a, b, reached, steps=200):
    a, b = Decimal(a), Decimal(b)
    g = (Decimal(5).sqrt() - 1) / 2
    c = b - g * (b - a)
    d = a + g * (b - a)
    fc, fd = f(c), f(d)
    for i in range(steps + 1):
        if reached(fc):
            return c
        if reached(fd):
            return d
        if i == steps:
            break
        if fc < fd:
            a, c, fc = c, d, fd
            d = a + g * (b - a)
            fd = f(d)
        else:
            b, d, fd = d, c, fc
            c = b - g * (b - a)
            fc = f(c)
    return c if fc > fd else d


def main():
    with localcontext() as ctx:
        ctx.prec = 50
        half_pi = search(sine, 0, 3, TARGETS[None])
        written = {literal(half_pi, 17): "std::acos(0.0)"}
        print("// {name, function, a, b, target, where the search ends, the test's tolerance}")
        for name, text, f, a, b, target, tolerance in CASES:
            x = literal(search(f, a, b, TARGETS[target]), 17)
            print('{"%s", %s, %d, %d, %s, %s, %s},' % (name, text, a, b, target or "never", written.get(x, x),
                                                       tolerance))
        print("// -x on [0, 5] with no steps ends at the higher inner point: %s" %
              literal(search(lambda x: -x, 0, 5, TARGETS[None], 0), 17))


if __name__ == "__main__":
    main()
