#include "calc/planning/taxes_results.h"

#include <algorithm>

#include "window/main_window.h"

namespace {

constexpr Int64 kIncomeBox = 1;

}  // namespace

TaxBracketTable taxBracketTable2021() {
  TaxBracketTable t;
  const double rates[7] = {0.10, 0.12, 0.22, 0.24, 0.32, 0.35, 0.37};
  const Int64 bounds[4][6] = {
      {9950, 40525, 86375, 164925, 209425, 523600},   // single
      {19900, 81050, 172750, 329850, 418850, 628300}, // married filing jointly, or qualifying widow(er)
      {9950, 40525, 86375, 164925, 209425, 314150},   // married filing separately
      {14200, 54200, 86350, 164900, 209400, 523600},  // head of household
  };
  for (Int64 k = 1; k <= 7; ++k) t.rate(k) = rates[k - 1];
  for (std::size_t s = 0; s < 4; ++s) {
    for (Int64 k = 1; k <= 6; ++k) t.upper[s](k) = bounds[s][k - 1];
  }
  return t;
}

const char* filingStatusText(Int64 status) {
  switch (status) {
    case 0:
      return "single";
    case 1:
      return "married filing jointly, or qualifying widow(er)";
    case 2:
      return "married filing separately";
    case 3:
      return "head of household";
    default:
      return "";
  }
}

TaxEntries taxEntries(const MainWindow& w) { return {.status = w.gChoice, .income = w.gBoxVal(kIncomeBox)}; }

Outcome<TaxResult> computeTax(const TaxEntries& e) {
  if (!(e.income > 0)) return Refusal{kIncomeBox, "You don't pay income taxes unless your income is greater than 0!"};
  const TaxBracketTable t = taxBracketTable2021();
  const auto& upper = t.upper[static_cast<std::size_t>(std::clamp<Int64>(e.status, 0, 3))];
  auto bound = [&](Int64 k) { return static_cast<double>(upper(k)); };

  // The bracket of the income: the first whose upper bound is not below it.
  Int64 k = 7;
  for (Int64 j = 1; j <= 6; ++j) {
    if (bound(j) >= e.income) {
      k = j;
      break;
    }
  }
  TaxResult r{.entries = e, .marginalRate = t.rate(k)};
  if (k == 1) {
    r.tax = t.rate(1) * e.income;
  } else {
    r.tax = bound(1) * t.rate(1);
    for (Int64 j = 2; j <= k - 1; ++j) r.tax = (bound(j) - bound(j - 1)) * t.rate(j) + r.tax;
    r.tax = (e.income - bound(k - 1)) * t.rate(k) + r.tax;
  }
  return r;
}
