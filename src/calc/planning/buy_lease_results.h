#pragma once
// The Buy or Lease a Car? computation: checks its entries in box order and
// either refuses the first box to correct or finds the lease's implicit
// interest rate.
//
// Boxes: 1 cash price, 2 immediate payment, 3 payments a year m, 4 number of
// payments n, 5 periodic payment, 6 final residual. Nothing is written into
// a box.

#include <string>

#include "flow/outcome.h"
#include "window/calculator_state.h"

struct MainWindow;

// No periodic rate above -100% (the screen shows m times it a year) gives
// the amount financed.
inline constexpr const char* kNoLeaseRate = "No interest rate fits these lease payments.";
inline constexpr const char* kLeaseRateNotFound = "The interest rate of these lease payments could not be found.";

struct LeaseEntries {
  double price = 0;      // box 1
  double immediate = 0;  // box 2
  double perYear = 0;    // box 3
  double count = 0;      // box 4
  double payment = 0;    // box 5
  double residual = 0;   // box 6
};

// The entries as the boxes hold them.
LeaseEntries leaseEntries(const MainWindow& w);

struct LeaseAnalysis {
  // The entries as typed: a double holds every count the boxes take, where
  // a count would stop at 9.2e18.
  LeaseEntries entries;
  // The rate in percent a year: 100 m r for the periodic rate r, not
  // compounded.
  double annualRate = 0;
  std::string periodWord;  // "monthly ", ... for m payments a year
};

Outcome<LeaseAnalysis> analyzeLease(const LeaseEntries& e);

// What the results screen shows: the last accepted analysis.
struct BuyLeaseState : CalculatorState {
  LeaseAnalysis lease;
};
