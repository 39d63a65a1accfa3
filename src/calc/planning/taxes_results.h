#pragma once
// The Federal Income Taxes compute step: the tax on a taxable income under
// the 2021 rate schedule of a filing status, with the marginal rate.

#include <array>

#include "window/array1.h"

struct MainWindow;

// The seven brackets of the 2021 schedule: the rate of each bracket, and for
// each filing status (0 single, 1 married filing jointly or qualifying
// widow(er), 2 married filing separately, 3 head of household) the upper
// bounds of brackets 1..6 in whole dollars. Bracket 7 has no upper bound.
struct TaxBracketTable {
  Array1<double, 7> rate;
  std::array<Array1<Int64, 6>, 4> upper;
};
TaxBracketTable taxBracketTable2021();

// The text of filing status 0..3 ("single", ...); "" for any other.
const char* filingStatusText(Int64 status);

// Reads box 1 into gX and the filing status gChoice. An income of 0 or less
// is refused on box 1. Otherwise stores the tax in gFV and the marginal rate,
// as a fraction, in gPV; an income equal to a bound is taxed in the lower
// bracket. Writes no box.
void taxResults(MainWindow& w);
