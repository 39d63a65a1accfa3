#pragma once
// The Annuities computation: the present value, future value and duration of
// n payments, m a year, the first of size X at the end of the current period
// and each later one larger by a constant growth rate, at an effective annual
// interest rate. It checks its entries in box order and either refuses the
// first box to correct or values the annuity.
//
// Boxes: 1 X, 2 annual growth rate in percent, 3 payments a year m, 4 total
// payments n, 5 effective annual interest rate in percent. Nothing is written
// into a box.

#include "core/int64.h"
#include "flow/outcome.h"
#include "window/calculator_state.h"

struct MainWindow;

struct AnnuityEntries {
  double payment = 0;        // box 1: the first payment X
  double growthPercent = 0;  // box 2
  double perYear = 0;        // box 3, as typed
  double count = 0;          // box 4, as typed
  double ratePercent = 0;    // box 5
};

// The entries as the boxes hold them.
AnnuityEntries annuityEntries(const MainWindow& w);

struct Annuity {
  double payment = 0;
  double growthPercent = 0;
  Int64 perYear = 0;
  Int64 count = 0;
  double ratePercent = 0;
  double presentValue = 0;
  double futureValue = 0;  // at the last payment
  double durationYears = 0;
};

Outcome<Annuity> valueAnnuity(const AnnuityEntries& e);

// The value, at the date of payment i (1..count), of payments 1 to i with
// interest.
double annuityValueAfter(const Annuity& a, Int64 i);

// What the results screen and the table show: the last accepted annuity.
struct AnnuityState : CalculatorState {
  Annuity annuity;
};
