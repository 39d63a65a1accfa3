#pragma once
// The Buy or Lease a Car? compute step: reads the six input boxes, checks
// them in order and either names the first box to correct (gCheck, gWarning)
// or finds the lease's implicit interest rate.
//
// Boxes: 1 cash price (gPV), 2 immediate payment (gWealth), 3 payments a
// year m, 4 number of payments n, 5 periodic payment (gX), 6 final residual
// (gFV). An accepted entry stores gK = m, gN = n (chart module), gR = the
// rate in percent a year (100 m r for the periodic rate r, not compounded)
// and gName1, the period word; a refused one leaves those four as they were.

#include "core/int64.h"

struct MainWindow;

void buyLeaseResults(MainWindow& w);

inline constexpr const char* kNoLeaseRate = "No interest rate above -100% fits these lease payments.";
inline constexpr const char* kLeaseRateNotFound = "The interest rate of these lease payments could not be found.";
