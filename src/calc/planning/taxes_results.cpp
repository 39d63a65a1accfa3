#include "calc/planning/taxes_results.h"

#include <algorithm>

#include "core/typed_value.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kIncomeBox = 1;

// The seven brackets of the 2021 schedule: the rate of each bracket in whole
// percents, and for each filing status the upper bounds of brackets 1..6 in
// whole dollars. Bracket 7 has no upper bound.
constexpr int kRatePercent[7] = {10, 12, 22, 24, 32, 35, 37};
constexpr Int64 kUpperBounds[4][6] = {
    {9950, 40525, 86375, 164925, 209425, 523600},   // single
    {19900, 81050, 172750, 329850, 418850, 628300}, // married filing jointly, or qualifying widow(er)
    {9950, 40525, 86375, 164925, 209425, 314150},   // married filing separately
    {14200, 54200, 86350, 164900, 209400, 523600},  // head of household
};

constexpr const char* kStatusTexts[4] = {"single", "married filing jointly, or qualifying widow(er)",
                                         "married filing separately", "head of household"};

}  // namespace

const char* filingStatusText(Int64 status) { return status >= 0 && status < 4 ? kStatusTexts[status] : ""; }

TaxEntries taxEntries(const MainWindow& w) { return {.status = w.gChoice, .income = w.gBoxVal(kIncomeBox)}; }

Outcome<TaxResult> computeTax(const TaxEntries& e) {
  if (!(e.income > 0)) return Refusal{kIncomeBox, "You don't pay income taxes unless your income is greater than 0!"};
  const Int64* upper = kUpperBounds[std::clamp<Int64>(e.status, 0, 3)];

  // The bracket of the income (from 0): the first whose upper bound is not
  // below it.
  Int64 k = 0;
  while (k < 6 && static_cast<double>(upper[k]) < e.income) ++k;
  TaxResult r{.entries = e, .marginalRate = kRatePercent[k] / 100.0};
  // A hundred times the tax: the full brackets' whole dollars times their
  // whole percents, exact, and the income's part above them in long double
  // from the typed income, rounded once into each figure.
  Int64 fullBrackets = 0;
  for (Int64 j = 0; j < k; ++j) fullBrackets += (upper[j] - (j > 0 ? upper[j - 1] : 0)) * kRatePercent[j];
  const long double income = typedValue(e.income);
  const long double below = k > 0 ? static_cast<long double>(upper[k - 1]) : 0;
  const long double hundredTax = static_cast<long double>(fullBrackets) + (income - below) * kRatePercent[k];
  r.tax = static_cast<double>(hundredTax / 100);
  r.averagePercent = static_cast<double>(hundredTax / income);
  return r;
}
