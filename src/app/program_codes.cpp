/*
 * Holds a fixed table of the calculator commands, in menu order, and looks commands up in it by
 * program code.
 */
#include "app/program_codes.h"

const std::vector<CalculatorCommand>& calculatorCommands() {
  // The local static is built on the first call only. Every later call returns the same vector, so
  // pointers into it stay valid for the whole run.
  static const std::vector<CalculatorCommand> commands = {
      {"Planning", "Accumulating", "Accumulating Wealth", 3, "Accumulating Wealth"},
      {"Planning", "Spending", "Spending Wealth", 4, "Spending Wealth"},
      {"Planning", "TaxRates", "Federal Income Taxes", 5, "Federal Income Taxes"},
      {"Planning", "College", "College Planner", 6, "College Planner"},
      {"Planning", "Retirement", "Retirement Planner", 7, "Retirement Planner"},
      {"Planning", "BuyLease", "Buy or Lease a Car?", 8, "Buy or Lease a Car?"},
      {"Planning", "LoanShop", "Loan Shopper", 10, "Loan Shopper"},
      {"Valuation", "FutureValue", "Present/Future Value", 11, "Present Value"},
      {"Valuation", "IRR", "Implicit Return", 12, "Implicit Rate of Return"},
      {"Valuation", "Annuities", "Annuities", 13, "Annuities"},
      {"Valuation", "AmortizedLoans", "Amortized Loans", 14, "Amortized Loans"},
      {"Valuation", "Bonds", "Bonds", 15, "Bonds"},
      {"Valuation", "TermStructure", "Term Structure", 16, "Term Structure of Interest Rates"},
      {"Valuation", "Stocks", "Stocks (Dividend-Discount)", 17, "The Constant-Dividend-Growth Model"},
      {"Valuation", "StocksMulti", "Stocks (Multi-Stage)", 18, "The Multi-Stage Dividend-Discount Model"},
      {"Valuation", "StockPE", "Stocks (Price/Earnings)", 19, "A Price-Earnings Model"},
      {"Valuation", "Technical", "Technical Analysis", 20, "Technical Analysis"},
      {"Valuation", "MeanVariance", "Mean-Variance Analysis", 21, "Mean-Variance Analysis"},
      {"Valuation", "Options", "Options", 22, "Option Valuation"},
  };
  return commands;
}

const CalculatorCommand* commandForCode(Int64 code) {
  // A linear scan that returns the first entry with this code. The codes run from 3 to 22, with 9
  // absent, so 1, 2 and 9 all give nullptr. A window title can differ from its menu text, as code
  // 11 shows: "Present/Future Value" against "Present Value".
  for (const CalculatorCommand& c : calculatorCommands())
    if (c.code == code) return &c;
  return nullptr;
}
