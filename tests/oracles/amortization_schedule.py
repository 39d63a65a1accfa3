"""Amortization schedules in whole cents, exactly.

The balance starts at the amount borrowed in cents; each payment's interest
is the balance times the rate's decimal text over 100 times the payments a
year, rounded half away from zero to the cent; the principal is the payment
less the interest; the last payment is the balance left plus its interest.
Prints the rows and totals of the table in
tests/calc/loans/amortization_schedule_test.cpp. To extend it, add a loan
(amount, rate, payments a year, payments, level payment) and the payment
numbers to show to LOANS.
"""
# checked in: tests/calc/loans/amortization_schedule_test.cpp

from fractions import Fraction

from exact import decimal_value, round_half_away, to_cents

MAX_LISTED = 100000

# What the test calls each loan, its terms as C++ literals, the rows shown.
LOANS = [
    ("60 monthly payments", "{500, 14.25, 12, 60, 11.70}", [1, 2, 59, 60]),
    ("a smaller last payment", "{500, 12, 12, 11, 50}", [1, 2, 10, 11]),
    ("zero rate", "{1000, 0, 12, 4, 300}", [1, 3, 4]),
    ("a 30-year mortgage", "{100000, 6, 12, 360, 599.55}", [1, 2, 359, 360]),
    ("a negative last payment", "{1000, 10, 1, 10, 200}", [1, 5, 9, 10]),
    ("a negative rate", "{1300, -14.53, 12, 12, 100}", [1, 12]),
    ("20,000 payments of the interest alone", "{1000000, 1, 12, 20000, 833.33}",
     [1, 10000, 10001, 19999, 20000]),
    ("fifty years of daily payments", "{1000, 1, 365, 18250, 0.07}", [1, 18249, 18250]),
    ("20,000 weekly payments", "{1000000, 1, 52, 20000, 196.51}",
     [1, 1000, 1001, 10000, 10001, 15000, 19999, 20000]),
    ("the longest schedule listed", "{1000000, 0.1, 52, kMaxListedPayments, 22.52}",
     [1, 1000, 1001, 50000, 99999, 100000]),
    # At the extremes the boxes accept: nearly $10 trillion over 30 years;
    # 99,999,999 payments a year at 3,652.63% a year; 3,652.63% a year on
    # yearly payments; $10 trillion over 100,000 daily payments. Level
    # payments from loan_payments.py's formula, to the cent.
    ("nearly $10 trillion", "{9999999999999, 7.25, 12, 360, 68217628005.61}", [1, 2, 180, 359, 360]),
    ("99,999,999 payments a year", "{1000000, 3652.63, 99999999, kMaxListedPayments, 10.18}",
     [1, 1000, 1001, 99999, 100000]),
    ("3,652.63% a year", "{100000, 3652.63, 1, 30, 3652630}", [1, 15, 29, 30]),
    ("$10 trillion in 100,000 daily payments", "{1e13, 0.01, 365, kMaxListedPayments, 101376131.72}",
     [1, 1000, 1001, 99999, 100000]),
]


def schedule(amount, rate, per_year, payments, payment):
    """Rows (number, payment, interest, principal, balance) in cents."""
    period = decimal_value(rate) / (100 * per_year)
    balance = to_cents(amount)
    level = to_cents(payment)
    rows = []
    for number in range(1, payments + 1):
        interest = round_half_away(balance * period)
        pay = level if number < payments else balance + interest
        principal = pay - interest
        balance -= principal
        rows.append((number, pay, interest, principal, balance))
    return rows


def terms(text):
    fields = text.strip("{}").split(", ")
    fields[3] = fields[3].replace("kMaxListedPayments", str(MAX_LISTED))
    return float(fields[0]), float(fields[1]), int(fields[2]), int(fields[3]), float(fields[4])


def main():
    for what, loan, shown in LOANS:
        rows = schedule(*terms(loan))
        paid = sum(r[1] for r in rows)
        interest = sum(r[2] for r in rows)
        shown_rows = ", ".join("{%d, %d, %d, %d, %d}" % rows[n - 1] for n in shown)
        print('{"%s", %s, {%s}, %d, %d},' % (what, loan, shown_rows, paid, interest))


if __name__ == "__main__":
    main()
