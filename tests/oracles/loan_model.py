"""The two calculators of the loans family in exact arithmetic: for the
entries typed, the figures Amortized Loans (program code 14) and the Loan
Shopper (code 10) show, from loan_exact.py's formulas.

The searches follow the program's own steps: Newton's method from the same
start with the same stop test, its iterates taken at 50 digits; where the
program's steps leave their range and it searches inside a bracket, that
search is followed on doubles, as the program takes it
(calc/common/bracketed_root). Rates too large or too small for the
program's doubles are what the program's overflow makes of them.

Used by audit_loans.py, loan_payments.py and loan_shop.py.
"""

import math
import sys
from decimal import Decimal, localcontext
from fractions import Fraction

from loan_exact import annuity, cents, dec, duration_periods, either_side, floor_int, frac, log1p, weighted, work

with localcontext() as _ctx:
    _ctx.prec = 100
    LOG_1E30 = Decimal(10**30).ln()

K_MAX = 9999999999


class Refused(Exception):
    def __init__(self, box, why):
        super().__init__(why)
        self.box = box
        self.why = why


class NotComparable(Exception):
    """The program's search leaves its own steps here: no exact iterate."""


def typed(text):
    """The decimal a typed text stands for, as the box holds it: below the
    doubles' normal range (2.2e-308) a double keeps fewer digits than were
    typed, and the box holds the decimal of its double (4.941e-324 is
    5e-324), as the other audits read every text."""
    if not text.strip():
        return Fraction(0)
    held = float(text)
    if held != 0 and abs(held) < sys.float_info.min:
        return Fraction(Decimal(repr(held)))
    return Fraction(Decimal(text))


# --- Amortized Loans ---------------------------------------------------------

AMOUNT, RATE, PER_YEAR, COUNT, PAYMENT = range(5)


def amortized(choice, texts):
    """The exact loan for the entries: a dict of the five attributes, the
    duration in years and the loan terms of the schedule, or Refused."""
    A, R, Kv, nv, X = (typed(t) for t in texts)
    if choice != AMOUNT and A <= 0:
        raise Refused(1, "amount")
    if choice != RATE and R <= -100:
        raise Refused(2, "rate")
    for c, box, v in ((PER_YEAR, 3, Kv), (COUNT, 4, nv)):
        if choice != c and (v <= 0 or v.denominator != 1 or v > K_MAX):
            raise Refused(box, "count")
    if choice != PAYMENT and X <= 0:
        raise Refused(5, "payment")
    K, n = int(Kv), int(nv)
    with localcontext() as ctx:
        ctx.prec = 80
        refusal = None
        if choice == RATE:
            a = K * X / 100
            if a > A and dec(a - A).ln() > dec(a).ln() - n * log1p(Fraction(100, K)):
                refusal = Refused(5, "rate above 10,000%")
        elif choice in (AMOUNT, PAYMENT):
            g = n * log1p(R / (100 * K))
            if g > LOG_1E30:
                refusal = Refused(2, "smaller rate")
            if -g > LOG_1E30:
                refusal = Refused(2, "larger rate")
        elif choice == COUNT:
            if R * A / 100 >= K * X:
                refusal = Refused(5, "interest not covered")
        elif choice == PER_YEAR:
            if R >= 0 and A > n * X:
                refusal = Refused(4, "sum below amount")
            if R >= 0 and n * X == A:
                refusal = Refused(4, "sum equal")
            if R == 0 and round_half(A) != round_half(n * X):
                refusal = Refused(4, "zero rate, other sum")
            if 1 + R > 0 and X > R * A and dec(1 - R * A / X).ln() > -n * log1p(R):
                refusal = Refused(4, "more than 100 years apart")
        if refusal:
            raise refusal
        loan = {"amount": A, "rate": R, "perYear": K, "count": n, "payment": X}
        loan["scheduleRate"] = R
        # A solved amount or payment: its exact value (before the cent), and
        # the value kept (the amount at 0% is kept as it is).
        loan["exact"] = None
        if choice == AMOUNT:
            loan["exact"] = solve_amount(R, K, n, X)
            loan["amount"] = loan["exact"] if R == 0 else cents(loan["exact"])
            if loan["amount"] == 0:
                raise Refused(5, "amount rounds to 0")
        elif choice == RATE:
            loan["rate"] = loan["scheduleRate"] = solve_rate(A, K, n, X)
        elif choice == PER_YEAR:
            loan["perYear"] = solve_per_year(A, R, n, X)
        elif choice == COUNT:
            loan["count"] = solve_count(A, R, K, X)
        else:
            loan["exact"] = solve_payment(A, R, K, n)
            loan["payment"] = cents(loan["exact"])
    loan["duration"] = duration_years(loan)
    if choice == PER_YEAR and not loan["duration"] > 0:
        # The whole number of payments a year leaves the payments repaying so
        # far beyond the amount that the last, negative, outweighs the rest.
        raise Refused(5, "repaid long before the last")
    return loan


def duration_years(loan):
    """The duration in years of the loan as kept (the cents of a solved
    amount or payment included)."""
    K, n, i = loan["perYear"], loan["count"], Fraction(loan["rate"]) / (100 * loan["perYear"])
    with localcontext() as ctx:
        ctx.prec = work(n, i)
        return Fraction(duration_periods(n, i, loan["payment"], loan["amount"])) / K


def round_half(q):
    q = Fraction(q)
    n = (abs(q.numerator) * 2 + q.denominator) // (2 * q.denominator)
    return n if q >= 0 else -n


def solve_amount(R, K, n, X):
    """What n payments of X are worth, exactly (before the cent)."""
    if R == 0:
        return n * X
    with localcontext() as ctx:
        ctx.prec = work(n, R / (100 * K))
        return frac(dec(X) * annuity(n, R / (100 * K)))


def solve_payment(A, R, K, n):
    """The level payment, exactly (before the cent)."""
    if R == 0:
        return A / n
    with localcontext() as ctx:
        ctx.prec = work(n, R / (100 * K))
        return frac(dec(A) / annuity(n, R / (100 * K)))


def worth(X, n, r):
    """What n payments of X are worth at the periodic rate r, as a Decimal
    (at 60 digits: it may lie far beyond any Fraction worth forming)."""
    with localcontext() as ctx:
        ctx.prec = work(n, r)
        value = dec(X) * annuity(n, r)
    with localcontext() as ctx:
        ctx.prec = 60
        return +value


def solve_rate(A, K, n, X):
    """Newton's iterates from X / A, as the program takes them, the first
    within 1e-6 of the amount; the rate in percent a year."""
    if abs(A - n * X) < Fraction(1, 10000):
        return Fraction(0)
    start = X / A
    if n * log1p(start) > LOG_1E30:
        return 100 * start * K
    # Newton's own steps while they stay between -100% and 20,000% a year.
    lo, hi = Fraction(-1), Fraction(200, K)
    x = start
    for _ in range(400):
        if not lo < x < hi:
            break
        with localcontext() as ctx:
            ctx.prec = 60
            fx = worth(X, n, x) - dec(A)
            if fx == 0 or abs(fx) <= dec(A) / 10**6:
                return 100 * x * K
        with localcontext() as ctx:
            ctx.prec = work(n, x)
            slope = -dec(X) * weighted(n, x) / (1 + dec(x))
            if slope == 0:
                break
            d = fx / slope
            if not d.is_finite() or d.adjusted() > 30:
                break
            # Newton's iterates are kept to 50 digits: their own rounding is
            # far below what the stop test or the figures can tell.
            x = limit_digits(x - limit(d))
    # The search in the bracket takes over, on doubles.
    hi = float(Fraction(200, K))
    lo = math.nextafter(-1.0, 0.0)

    def wide_value(r):
        """The long double value: beyond its range, infinite."""
        with localcontext() as ctx:
            ctx.prec = 60
            v = worth(X, n, Fraction(r)) - dec(A)
            return v if abs(v) <= LDBL_MAX else Decimal("Infinity") * sign(v)

    def value(r):
        return as_double(wide_value(r))

    def step(r):
        fx = wide_value(r)
        r = Fraction(r)
        with localcontext() as ctx:
            ctx.prec = work(n, r)
            slope = -dec(X) * weighted(n, r) / (1 + dec(r))
            if slope == 0 or not fx.is_finite() or abs(slope) > LDBL_MAX:
                return None
            d = fx / slope
            return None if d.adjusted() > 30 else r - limit(d)

    if not value(lo) > 0:
        raise Refused(5, "no rate above -100%")
    if value(hi) > 0:
        raise Refused(5, "rate above 20,000%")
    tolerance = dec(A) / 10**6  # the program's stop test is the exact value's
    r = search_bracket(value, step, lo, hi, float(start), tolerance, 400, max_own_run=3)
    if r is None:
        raise Refused(5, "not found")
    return 100 * Fraction(r) * K


def limit(d, digits=50):
    """A Decimal as a Fraction of `digits` digits."""
    if not d.is_finite() or d.adjusted() > 30:
        raise NotComparable("a step far outside the range searched")
    if d.adjusted() < -400:
        return Fraction(0)
    with localcontext() as ctx:
        ctx.prec = digits
        return Fraction(+d)


def limit_digits(q, digits=50):
    q = Fraction(q)
    with localcontext() as ctx:
        ctx.prec = digits
        return Fraction(Decimal(q.numerator) / Decimal(q.denominator))


def solve_per_year(A, R, n, X):
    if R == 0:
        return 1
    j = R / 100
    total = n * X
    if (A >= total) if j > 0 else (A <= total):
        raise Refused(4, "no payments a year")

    def over(m):
        if j / m <= -1:
            return Decimal("Infinity")  # payments worth more than any amount
        with localcontext() as ctx:
            ctx.prec = 60
            return worth(X, n, j / m) - dec(A)

    low = max(Fraction(1, 2), -j)
    f = over(low)
    if (f > 0) if j > 0 else (f < 0):
        raise Refused(4, "more than two years apart")
    if f == 0:
        return round_half(low)
    # The whole number K whose half counts enclose the root (a root at a half
    # count goes up): the last K at which K - 1/2 is not above the root.
    def not_above(k):
        m = k - Fraction(1, 2)
        if m <= low:
            return True
        g = over(m)
        return not (g > 0) if j > 0 else not (g < 0)

    if not_above(K_MAX + 1):
        raise Refused(4, "more than 9,999,999,999 a year")
    lo, hi = 1, K_MAX + 1  # not_above(lo), not not_above(hi)
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if not_above(mid):
            lo = mid
        else:
            hi = mid
    return lo


def solve_count(A, R, K, X):
    """The whole number of payments that repay the loan: the least count
    after which less than half a cent is owed."""
    if R == 0:
        v = A / X
        whole = math.floor(v)
        left = A - whole * X
    else:
        i = R / (100 * K)
        with localcontext() as ctx:
            ctx.prec = 100
            v = -log1p(-A * i / X) / log1p(i)
            whole = floor_int(v)
            ctx.prec = work(whole, i) + 40
            growth = (whole * log1p(i)).exp()
            left = (dec(A) - dec(X) * annuity(whole, i)) * growth
    count = whole if whole >= 1 and left < Decimal("0.005") else (whole if v == whole else whole + 1)
    if count > K_MAX:
        raise Refused(5, "more than 9,999,999,999 payments")
    return count


def schedule_rows(terms, wanted):
    """The schedule in cents: the rows numbered in `wanted`, each with the
    number of interest roundings up to it whose exact value lies within
    1e-15 (relative) of a half cent (where either cent is accepted, and the
    balances after it may differ by a cent), and the totals."""
    amount, rate, K, n, payment = terms
    period = Fraction(rate) / (100 * K)
    num, den = period.numerator, period.denominator
    balance = round_half(cents(amount) * 100)
    level = round_half(cents(payment) * 100)
    paid = interest_sum = 0
    near = 0
    out = {}
    for k in range(1, n + 1):
        q, r = divmod(abs(balance) * abs(num), den)
        interest = q + (1 if 2 * r >= den else 0)
        # |exact - (q + 1/2)| <= 1e-15 exact, in whole numbers
        if abs(2 * r - den) * 10**15 <= 2 * (q * den + r):
            near += 1
        if (balance < 0) != (num < 0) and interest:
            interest = -interest
        pay = level if k < n else balance + interest
        principal = pay - interest
        balance -= principal
        paid += pay
        interest_sum += interest
        if k in wanted:
            out[k] = (pay, interest, principal, balance, near)
    return out, (paid, interest_sum, round_half(cents(amount) * 100), near)


# --- the program's bracketed search, on its doubles --------------------------

LDBL_MAX = Decimal((2**64 - 1) * 2**(16384 - 64))  # exactly
DBL_MAX = Decimal(repr(sys.float_info.max))


def as_double(d):
    """A value the program computes in long double, as the double it keeps:
    beyond the range of doubles an infinity, NaN stays NaN."""
    if d.is_nan() or d.is_infinite():
        return d
    if abs(d) > DBL_MAX:
        return Decimal("Infinity") if d > 0 else Decimal("-Infinity")
    return d


def sign(d):
    return 1 if d > 0 else (-1 if d < 0 else 0)


def search_bracket(value, step, lo, hi, start, tolerance, max_steps, max_own_run=0):
    """calc/common/bracketed_root's searchBracket: the iterates are doubles
    (floats), each Newton step the double nearest the exact one; `value`
    gives Decimals (the doubles the program compares), `step` the exact next
    iterate (a Fraction) or None."""
    flo, fhi = value(lo), value(hi)
    if flo.is_nan() or fhi.is_nan():
        return None
    if flo == 0 or abs(flo) <= tolerance:
        return lo
    if fhi == 0 or abs(fhi) <= tolerance:
        return hi
    if sign(flo) == sign(fhi):
        return None
    lo_sign = sign(flo)
    f_lo, f_hi = flo, fhi
    x = start if lo < start < hi else lo + 0.5 * (hi - lo)
    halved_at, own_run = hi - lo, 0
    for _ in range(max_steps):
        fx = value(x)
        if fx == 0:
            return x
        if fx.is_nan():
            return None
        if abs(fx) <= tolerance:
            return x
        if sign(fx) == lo_sign:
            lo, f_lo = x, fx
        else:
            hi, f_hi = x, fx
        if hi - lo <= 0.5 * halved_at:
            halved_at, own_run = hi - lo, 0
        nx = step(x) if max_own_run <= 0 or own_run < max_own_run else None
        nx = float(nx) if nx is not None and abs(nx) < 10**300 else math.nan
        if math.isfinite(nx) and lo < nx < hi:
            own_run += 1
        else:
            own_run = 0
            nx = lo + 0.5 * (hi - lo)
            if not lo < nx < hi:
                return lo if abs(f_lo) <= abs(f_hi) else hi
        x = nx
    return None


def upper_bracket(value, lo, step, limit):
    """findUpperBracket on doubles."""
    flo = value(lo)
    if flo.is_nan():
        return None
    d = step
    while lo + d <= limit:
        f = value(lo + d)
        if not f.is_nan() and (f == 0 or sign(f) != sign(flo)):
            return lo + d
        d *= 2
    f = value(limit)
    if not f.is_nan() and (f == 0 or sign(f) != sign(flo)):
        return limit
    return None


# --- the Loan Shopper --------------------------------------------------------

MAX_PER_YEAR = 99999999


def horizons(m, n):
    out = [m]
    if n > 20 * m:
        out += [m * k for k in (2, 3, 4, 5, 7, 9, 11, 13, 15)]
        step = 5 * m
        while Fraction(n - out[-1], 10) > step:
            step += 5 * m
    else:
        step = m
    while out[-1] < n:
        out.append(out[-1] + step)
    if out[-1] > n:
        out.pop()
    if n > 0 and (not out or out[-1] < n):
        out.append(n)
    return out[:20]


def loan_shop(texts, other_cent=False):
    """The Loan Shopper's rows. With `other_cent`, those of the payment's
    other cent where its exact value lies within 1e-15 of a rounding
    boundary (the program may keep either), else None."""
    A, R, Y, mv, F, Pen = (typed(t) for t in texts)
    m = int(mv)  # toward zero
    if A <= 0:
        raise Refused(1, "amount")
    if R <= -100:
        raise Refused(2, "rate")
    if Y <= 0:
        raise Refused(3, "years")
    if Y > 100:
        raise Refused(3, "years")
    if m <= 0:
        raise Refused(4, "per year")
    if mv >= MAX_PER_YEAR + 1:
        raise Refused(4, "per year")
    n = math.floor(m * Y)
    if n < 1:
        raise Refused(3, "no payment")
    if F >= A:
        raise Refused(5, "fees")
    i = R / (100 * m)
    with localcontext() as ctx:
        ctx.prec = work(n, i)
        exact_payment = A / n if i == 0 else dec(A) / annuity(n, i)
        P = cents(exact_payment)
    if other_cent:
        others = [c for c in either_side(Fraction(exact_payment), cents) if c != P] if P is not None else []
        if not others:
            return None
        P = others[0]
    if P is None or frac(dec(m * P)) is None:
        raise Refused(1, "payments too large")
    target = A - F
    start = i + (F + Pen) / (100 * m * A)
    rows = []
    for j in horizons(m, n):
        if j < n:
            if i != 0:
                with localcontext() as ctx:
                    ctx.prec = work(n - j, i)
                    balance = frac(dec(P) * annuity(n - j, i))
                if balance is None:  # beyond the doubles: no figure, no rate
                    rows.append({"years": Fraction(j, m), "annual": m * P, "balance": None,
                                 "rate": NotComparable})
                    continue
            else:
                balance = A - j * P
            last = balance + Pen
        else:
            balance = last = Fraction(0)
        try:
            rate = horizon_rate(P, last, j, target, start)
            if rate is not None:
                start = rate
        except NotComparable:
            rate = NotComparable
        rows.append({"years": Fraction(j, m), "annual": m * P, "balance": balance,
                     "rate": rate if rate in (None, NotComparable) else 100 * m * rate})
    return rows


def shop_worth(P, last, j, r):
    """What the payments and the last payment are worth at r, a Decimal; a
    term beyond the long doubles is infinite there, and two infinite terms
    of opposite signs give NaN, as in the program."""
    with localcontext() as ctx:
        ctx.prec = work(j, r)
        if r == 0:
            v = j * dec(P) + dec(last)
        else:
            terms = [dec(P) * annuity(j, r)] if P != 0 else []
            if last != 0:
                terms.append(dec(last) * (-j * log1p(r)).exp())
            terms = [t if abs(t) <= LDBL_MAX else Decimal("Infinity") * sign(t) for t in terms]
            if any(t.is_infinite() for t in terms):
                signs = {sign(t) for t in terms if t.is_infinite()}
                return Decimal("NaN") if len(signs) > 1 else terms[0] * 0 + Decimal("Infinity") * signs.pop()
            v = sum(terms, Decimal(0))
    with localcontext() as ctx:
        ctx.prec = 60
        return +v


def shop_slope(P, last, j, x):
    q = x if x != 0 else Fraction(1, 1000)
    with localcontext() as ctx:
        ctx.prec = work(j, q)
        v = 1 / (1 + dec(q))
        return -(dec(P) * weighted(j, q) + j * dec(last) * (-j * log1p(q)).exp()) * v


def horizon_rate(P, last, j, target, start):
    """Newton's iterates from `start` while they stay in the program's domain
    (1 + r at least e^-36 and (1 + r)^-j at most e^600, r below 10^12) and
    settle within 100 steps: the first within 0.1% of the target; else the
    program's search in a bracket, on doubles, bisecting after three of
    Newton's steps in a row that have not halved the bracket. None: no
    rate."""
    dom_lo = math.expm1(max(-600.0 / j, -36.0))
    x = limit_digits(start)
    for _ in range(100):
        if not dom_lo < x < 10**12:
            break
        with localcontext() as ctx:
            ctx.prec = 60
            fx = shop_worth(P, last, j, x) - dec(target)
            if fx.is_nan() or fx.is_infinite():
                break
            if fx == 0 or abs(fx) <= dec(target) / 1000:
                return x
        slope = shop_slope(P, last, j, x)
        if slope == 0:
            break
        nx = fx / slope
        if not nx.is_finite() or nx.adjusted() > 30:
            break
        x = limit_digits(x - limit(nx))

    def value(r):
        with localcontext() as ctx:
            ctx.prec = 60
            return as_double(shop_worth(P, last, j, Fraction(r)) - dec(target))

    def step(r):
        with localcontext() as ctx:
            ctx.prec = 60
            fx = shop_worth(P, last, j, Fraction(r)) - dec(target)
        slope = shop_slope(P, last, j, Fraction(r))
        if slope == 0 or not fx.is_finite() or abs(slope) > LDBL_MAX:
            return None
        d = fx / slope
        if not d.is_finite() or d.adjusted() > 30:
            return None
        return Fraction(r) - limit(d)

    hi = upper_bracket(value, dom_lo, 1.0, 1e12)
    if hi is None:
        return None
    tolerance = Decimal(float(dec(target) / 1000))
    r = search_bracket(value, step, dom_lo, hi, float(start), tolerance, 400, max_own_run=3)
    return None if r is None else Fraction(r)
