#pragma once
// The Federal Income Taxes computation: the tax on a taxable income under
// the 2021 rate schedule of a filing status, with the marginal rate.

#include "core/int64.h"
#include "flow/outcome.h"

struct MainWindow;

// The text of filing status 0..3 ("single", ...); "" for any other.
const char* filingStatusText(Int64 status);

// The entries: box 1 and the radio choice.
struct TaxEntries {
  Int64 status = 0;    // the filing status, 0..3
  double income = 0;   // box 1: the taxable income
};

TaxEntries taxEntries(const MainWindow& w);

struct TaxResult {
  TaxEntries entries;
  double tax = 0;
  double averagePercent = 0;  // 100 tax / income
  double marginalRate = 0;  // a fraction: 0.22 for 22%
};

// An income of 0 or less is refused on box 1. Otherwise the tax, an income
// equal to a bound taxed in the lower bracket. A status outside 0..3 is
// taxed as 0 or 3, whichever is nearer. Writes no box.
Outcome<TaxResult> computeTax(const TaxEntries& e);
