// The Federal Income Taxes computation against the 2021 schedule worked out
// in exact fractions: every status at and one dollar above every bound, the
// worked examples, and the refused incomes.
// Reference values: tests/oracles/taxes.py

#include "calc/planning/taxes_results.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "planning_results_fixture.h"

namespace {

// The tax of an accepted income; fails the test on a refusal.
TaxResult taxed(Int64 status, double income) {
  const TaxEntries e{.status = status, .income = income};
  return acceptedOr(computeTax(e), TaxResult{.entries = e});
}

// One expected row per case: status 0 to 3, income, tax in dollars, and the marginal rate as a
// whole percent. The percent is divided by 100 before it is compared.
struct Taxed {
  Int64 status;
  double income, tax;
  Int64 marginalPercent;
};

TEST(TaxResults, EveryStatusAtAndJustAboveEveryBound) {
  // Each status is checked at a bracket's top and one dollar above it. For example, status 0 at
  // 40526 is taxed 4664 for the bound plus 0.22 for the extra dollar, so 4664.22. A bound itself
  // stays in the lower bracket. Statuses 0 and 2 share every bound except the last one.
  const Taxed cases[] = {
      {0, 9950, 995.0, 10},
      {0, 9951, 995.12, 12},
      {0, 40525, 4664.0, 12},
      {0, 40526, 4664.22, 22},
      {0, 86375, 14751.0, 22},
      {0, 86376, 14751.24, 24},
      {0, 164925, 33603.0, 24},
      {0, 164926, 33603.32, 32},
      {0, 209425, 47843.0, 32},
      {0, 209426, 47843.35, 35},
      {0, 523600, 157804.25, 35},
      {0, 523601, 157804.62, 37},
      {1, 19900, 1990.0, 10},
      {1, 19901, 1990.12, 12},
      {1, 81050, 9328.0, 12},
      {1, 81051, 9328.22, 22},
      {1, 172750, 29502.0, 22},
      {1, 172751, 29502.24, 24},
      {1, 329850, 67206.0, 24},
      {1, 329851, 67206.32, 32},
      {1, 418850, 95686.0, 32},
      {1, 418851, 95686.35, 35},
      {1, 628300, 168993.5, 35},
      {1, 628301, 168993.87, 37},
      {2, 9950, 995.0, 10},
      {2, 9951, 995.12, 12},
      {2, 40525, 4664.0, 12},
      {2, 40526, 4664.22, 22},
      {2, 86375, 14751.0, 22},
      {2, 86376, 14751.24, 24},
      {2, 164925, 33603.0, 24},
      {2, 164926, 33603.32, 32},
      {2, 209425, 47843.0, 32},
      {2, 209426, 47843.35, 35},
      {2, 314150, 84496.75, 35},
      {2, 314151, 84497.12, 37},
      {3, 14200, 1420.0, 10},
      {3, 14201, 1420.12, 12},
      {3, 54200, 6220.0, 12},
      {3, 54201, 6220.22, 22},
      {3, 86350, 13293.0, 22},
      {3, 86351, 13293.24, 24},
      {3, 164900, 32145.0, 24},
      {3, 164901, 32145.32, 32},
      {3, 209400, 46385.0, 32},
      {3, 209401, 46385.35, 35},
      {3, 523600, 156355.0, 35},
      {3, 523601, 156355.37, 37},
  };
  for (const Taxed& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " " + std::to_string(c.income));
    const TaxResult r = taxed(c.status, c.income);
    EXPECT_EQ(r.entries.status, c.status);
    EXPECT_EQ(r.entries.income, c.income);
    EXPECT_NEAR(r.tax, c.tax, 1e-9);
    // A percent over 100 is not exact in binary, so a 1e-15 margin allows for that rounding only.
    EXPECT_NEAR(r.marginalRate, static_cast<double>(c.marginalPercent) / 100, 1e-15);
  }
}

TEST(TaxResults, WorkedExamples) {
  // For example, status 0 at 45000 is taxed 4664 + 0.22 x (45000 - 40525) = 5648.5. At 9950.01,
  // one cent above the bound, the tax is 995 + 0.12 x 0.01 = 995.0012 at 12%.
  const Taxed cases[] = {
      {0, 45000, 5648.5, 22},     {0, 9950.01, 995.0012, 12}, {1, 100000, 13497, 22},
      {2, 400000, 116261.25, 37}, {0, 400000, 114544.25, 35}, {3, 86360, 13295.4, 24},
      {0, 86360, 14747.7, 22},    {0, 1000000, 334072.25, 37}, {0, 1, 0.1, 10},
      {3, 999999999999, 369999962622.63, 37},
  };
  for (const Taxed& c : cases) {
    SCOPED_TRACE(c.income);
    const TaxResult r = taxed(c.status, c.income);
    // The margin scales with the tax, because near 3.7e11 an absolute 1e-9 is finer than a
    // double's spacing. Taking the max with 1 keeps small taxes at 1e-9.
    EXPECT_NEAR(r.tax, c.tax, 1e-9 * std::max(1.0, c.tax));
    EXPECT_NEAR(r.marginalRate, static_cast<double>(c.marginalPercent) / 100, 1e-15);
  }
}

TEST(TaxResults, RefusesAnIncomeNotAboveZero) {
  // NaN is expected to be refused just like 0 and -5, in box 1, the income box.
  for (double income : {0.0, -5.0, static_cast<double>(NAN)}) {
    SCOPED_TRACE(income);
    const Refusal r = refusalOf(computeTax({.status = 1, .income = income}));
    EXPECT_EQ(r.box, 1);
    EXPECT_EQ(r.message, "You don't pay income taxes unless your income is greater than 0!");
  }
}

}  // namespace
