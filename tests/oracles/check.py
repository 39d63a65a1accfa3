"""Runs every reference script and checks that each initializer line it prints
(a line starting with "{") appears in the test it names, spaces aside.

    python3 tests/oracles/check.py

Prints the lines not found and exits with 1 if there are any.
"""

import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

# Each script and the tests whose tables it reproduces.
SCRIPTS = {
    "cent_interest.py": ["tests/calc/loans/cent_interest_test.cpp"],
    "amortization_schedule.py": ["tests/calc/loans/amortization_schedule_test.cpp"],
    "decimal_round.py": ["tests/core/decimal_round_test.cpp"],
    "rate_fixer.py": ["tests/calc/common/rate_fixer_test.cpp"],
    "bracketed_root.py": ["tests/calc/common/bracketed_root_test.cpp"],
    "taxes.py": ["tests/calc/planning/taxes_results_test.cpp", "tests/calc/planning/taxes_screens_test.cpp"],
    "accumulating.py": ["tests/calc/planning/accumulating_results_test.cpp",
                        "tests/calc/planning/accumulating_screens_test.cpp"],
    "loan_payments.py": ["tests/calc/loans/amortized_screens_test.cpp", "tests/calc/loans/loan_math_test.cpp"],
    "frontier.py": ["tests/calc/portfolio/mean_var_result_screens_test.cpp"],
    "efficient_frontier.py": ["tests/calc/portfolio/efficient_frontier_test.cpp"],
    "safe_asset_portfolio.py": ["tests/calc/portfolio/safe_asset_portfolio_test.cpp"],
    "frontier_extremes.py": ["tests/calc/portfolio/frontier_extremes_test.cpp"],
    "bonds.py": ["tests/calc/bonds/bond_math_test.cpp", "tests/calc/bonds/bond_results_test.cpp",
                 "tests/calc/bonds/exact_figures_test.cpp"],
    "forward_rate.py": ["tests/calc/bonds/term_structure_test.cpp", "tests/calc/bonds/exact_figures_test.cpp"],
    "nominal_rate.py": ["tests/calc/common/nominal_rate_test.cpp"],
    "golden_section.py": ["tests/calc/common/golden_section_test.cpp"],
    "geometric_series.py": ["tests/calc/common/geometric_series_test.cpp"],
    "multistage_sums.py": ["tests/calc/equity/multistage_math_test.cpp"],
    "powered_sum.py": ["tests/calc/common/powered_sum_test.cpp"],
    "loan_shop.py": ["tests/calc/loans/loan_shop_test.cpp", "tests/calc/loans/loan_shop_screens_test.cpp"],
    "loan_payments_a_year.py": ["tests/calc/loans/loan_math_test.cpp"],
    "college.py": ["tests/calc/planning/college_results_test.cpp", "tests/calc/planning/college_screens_test.cpp"],
    "spending.py": ["tests/calc/planning/spending_results_test.cpp",
                    "tests/calc/planning/spending_screens_test.cpp"],
    "retirement.py": ["tests/calc/planning/retirement_results_test.cpp",
                      "tests/calc/planning/retirement_screens_test.cpp"],
    "annuity.py": ["tests/calc/cashflow/annuity_cases.h"],
    "future_value.py": ["tests/calc/cashflow/future_value_cases.h"],
    "stock_div.py": ["tests/calc/equity/stock_div_results_test.cpp"],
    "buy_lease.py": ["tests/calc/planning/buy_lease_results_test.cpp",
                     "tests/calc/planning/buy_lease_rate_test.cpp",
                     "tests/calc/planning/buy_lease_screens_test.cpp"],
    "multistage.py": ["tests/calc/equity/multistage_results_test.cpp"],
    "stock_pe.py": ["tests/calc/equity/stock_pe_results_test.cpp"],
    "options.py": ["tests/calc/equity/normal_distribution_test.cpp", "tests/calc/equity/option_price_test.cpp",
                   "tests/calc/equity/option_results_test.cpp"],
    "irr.py": ["tests/calc/cashflow/irr_cases.h", "tests/calc/cashflow/irr_search_test.cpp"],
}


NUMBER = re.compile(r"(?<![\w.])(\d+\.?\d*(?:[eE][+-]?\d+)?|\.\d+(?:[eE][+-]?\d+)?)(?![\w.])")


def same_number(match):
    """A numeric literal in one spelling: 1e15, 1000000000000000.00 and
    1000000000000000 read alike, as do 2.990 and 2.99."""
    text = match.group(1)
    if re.fullmatch(r"\d+", text):
        return str(int(text))
    value = float(text)
    return str(int(value)) if value.is_integer() and abs(value) < 2**53 else repr(value)


def squeeze(text):
    """Spaces gone, numbers in one spelling, and string literals that
    continue on the next line ("ab" "c") joined."""
    text = re.sub(r'(?<=[^,{(\[])""(?=[^,})\]])', "", re.sub(r"\s+", "", text))
    return NUMBER.sub(same_number, text)


def within(line, candidate, tolerance=1e-9):
    """Whether `candidate` holds `line` with every number within a relative
    `tolerance`: the test may write a figure with fewer digits. The whole
    squeezed test is a candidate too, for rows written over several lines."""
    parts = NUMBER.split(line)
    texts, numbers = parts[0::2], parts[1::2]
    pattern = re.escape(texts[0]) + "".join(
        r"(\d+\.?\d*(?:[eE][+-]?\d+)?|\.\d+(?:[eE][+-]?\d+)?)" + re.escape(t) for t in texts[1:])
    return any(all(abs(float(a) - float(b)) <= tolerance * abs(float(a)) for a, b in zip(numbers, m.groups()))
               for m in re.finditer(pattern, candidate))


def main():
    missing = 0
    for script, tests in SCRIPTS.items():
        out = subprocess.run([sys.executable, os.path.join(HERE, script)], check=True,
                             capture_output=True, text=True).stdout
        body = "".join(squeeze(open(os.path.join(ROOT, t)).read()) for t in tests)
        lines = [l.split("//")[0].strip().rstrip(",") for l in out.splitlines() if l.startswith("{")]
        candidates = [squeeze(l) for t in tests for l in open(os.path.join(ROOT, t))]
        found = near = 0
        for l in lines:
            if squeeze(l) in body:
                found += 1
            elif within(squeeze(l), body) or any(within(squeeze(l), c) for c in candidates):
                near += 1
                print("%s: within 1e-9 only: %s" % (script, l))
            else:
                print("%s: not in %s: %s" % (script, ", ".join(tests), l))
                missing += 1
        print("%s: %d of %d lines found, %d more within 1e-9" % (script, found, len(lines), near))
    sys.exit(1 if missing else 0)


if __name__ == "__main__":
    main()
