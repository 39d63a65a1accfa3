#pragma once
// The Term Structure computation: the forward rate implied by two
// zero-coupon bonds, each given by its years to maturity and its annual
// interest rate in percent (compounded once a year).
//
// Boxes 1..4: years to maturity and rate of the first bond, then of the
// second. No box is written back.

#include "flow/outcome.h"
#include "window/calculator_state.h"

struct MainWindow;

struct ZeroPair {
  double years1 = 0, rate1 = 0;  // the first bond: maturity, rate in percent
  double years2 = 0, rate2 = 0;  // the second bond
};

// The entries as the boxes hold them.
ZeroPair termStructureEntries(const MainWindow& w);

struct ForwardRate {
  ZeroPair bonds;
  double gapYears = 0;     // |T2 - T1|: the forward bond's maturity
  double startYears = 0;   // min(T1, T2): when the forward bond starts
  double ratePercent = 0;  // the implied annual forward rate
};

Outcome<ForwardRate> computeForwardRate(const ZeroPair& e);

// What the results screen shows: the last accepted pair and its forward rate.
struct TermStructureState : CalculatorState {
  ForwardRate forward;
};
