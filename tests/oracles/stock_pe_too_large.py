"""The price-earnings model's return at the top of what the screen shows:
where every flow comes at the horizon H (a horizon below one year), the
present value (H d (1 + g/100)^(H - 1) + 100 e / c (1 + b/100)^H) / (1 +
r)^H equals the index of 100 at

  1 + r = (X / 100)^(1 / H),   X the flows at H,

worked here in Decimal at 60 digits from the boxes as typed (horizon H,
yield d %, dividend growth g %, benchmark growth b %, current ratio c, end
ratio e). The screen shows 100 r percent, a double, so the largest rate it
shows is the largest double over 100 (1.7976931348623157e308 / 100): a
return above it is too large to show. Below it, the rates whose value lies
within the search's 0.0001 of 100 run from (X / 100.0001)^(1 / H) - 1 to
(X / 99.9999)^(1 / H) - 1.

Prints, for each case, 1 + r as a mantissa and a power of ten (after //),
and the row of ReturnsAboveTheLargestShownAreTooLargeToShow in
tests/calc/equity/stock_pe_results_test.cpp: the boxes, whether the return
is too large to show, and else the range of the return in percent.
"""
# checked in: tests/calc/equity/stock_pe_results_test.cpp

import sys
from decimal import Decimal, localcontext

CASES = [
    # Horizon 0.000123 years: 1 + r near 2.1e29934.
    ("0.000123", "2.5", "-14.65", "326", "1", "4806.68"),
    # 10^17 at 10^-7 years.
    ("0.0000001", "3", "0", "0", "0.0000001", "99999999"),
    # 1 + r near 10^303 and 10^307, either side of the largest shown.
    ("0.01", "0.0001", "0", "0", "1", "1071.5"),
    ("0.01", "0.0001", "0", "0", "1", "1174.9"),
]

LARGEST_SHOWN = Decimal(repr(sys.float_info.max)) / 100


def one_plus_rate(flows_at_h, h, index):
    """(flows_at_h / index)^(1 / h)."""
    return (flows_at_h / index) ** (1 / h)


def main():
    with localcontext() as ctx:
        ctx.prec = 60
        ctx.Emax = 10**9
        for case in CASES:
            h, d, g, b, c, e = (Decimal(x) for x in case)
            x = h * d * (1 + g / 100) ** (h - 1) + 100 * e / c * (1 + b / 100) ** h
            v = one_plus_rate(x, h, Decimal(100))
            exponent = v.adjusted()
            mantissa = v.scaleb(-exponent)
            boxes = "{" + ", ".join(case) + "}"
            if v - 1 > LARGEST_SHOWN:
                print("{%s, true, 0, 0},  // 1 + r = %se%d" % (boxes, format(mantissa, ".3f"), exponent))
            else:
                low = 100 * (one_plus_rate(x, h, Decimal("100.0001")) - 1)
                high = 100 * (one_plus_rate(x, h, Decimal("99.9999")) - 1)
                print("{%s, false, %s, %s},  // 1 + r = %se%d" %
                      (boxes, format(low, ".16e"), format(high, ".16e"), format(mantissa, ".3f"), exponent))


if __name__ == "__main__":
    main()
