#include "calc/planning/taxes_results.h"

#include <algorithm>

#include "core/typed_value.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kIncomeBox = 1;

// The brackets' rates in whole percents.
constexpr int kRatePercent[7] = {10, 12, 22, 24, 32, 35, 37};

}  // namespace

TaxBracketTable taxBracketTable2021() {
  TaxBracketTable t;

  const Int64 bounds[4][6] = {
      {9950, 40525, 86375, 164925, 209425, 523600},   // single
      {19900, 81050, 172750, 329850, 418850, 628300}, // married filing jointly, or qualifying widow(er)
      {9950, 40525, 86375, 164925, 209425, 314150},   // married filing separately
      {14200, 54200, 86350, 164900, 209400, 523600},  // head of household
  };
  for (Int64 k = 1; k <= 7; ++k) t.rate(k) = kRatePercent[k - 1] / 100.0;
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
  auto wide = [&](Int64 k) { return static_cast<long double>(upper(k)); };

  // The bracket of the income: the first whose upper bound is not below it.
  Int64 k = 7;
  for (Int64 j = 1; j <= 6; ++j) {
    if (bound(j) >= e.income) {
      k = j;
      break;
    }
  }
  TaxResult r{.entries = e, .marginalRate = t.rate(k)};
  // A hundred times the tax: the full brackets' whole dollars times their
  // whole percents, exact, and the income's part above them in long double
  // from the typed income, rounded once into each figure.
  Int64 fullBrackets = 0;
  for (Int64 j = 1; j <= k - 1; ++j) fullBrackets += (upper(j) - (j > 1 ? upper(j - 1) : 0)) * kRatePercent[j - 1];
  const long double income = typedValue(e.income);
  const long double hundredTax =
      static_cast<long double>(fullBrackets) + (income - (k > 1 ? wide(k - 1) : 0)) * kRatePercent[k - 1];
  r.tax = static_cast<double>(hundredTax / 100);
  r.averagePercent = static_cast<double>(hundredTax / income);
  return r;
}
