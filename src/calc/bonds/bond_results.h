#pragma once
// The Bonds compute step: reads the six input boxes, checks them in order
// and either names the first box to correct (gCheck, gWarning) or solves the
// price (gChoice = 2) or the yield to maturity (gChoice = 1) with the
// duration, writing the solved value back into its box.
//
// Boxes: 1 coupons a year, 2 number of coupons, 3 coupon, 4 maturation
// value, 5 annual yield in percent (nominal, compounded m times a year),
// 6 price. Stores gX, gWealth, gPV, gR, gK, gN (chart module), gName1,
// gDuration and the solved box; see bondResults in bond_results.cpp.

#include "core/int64.h"

struct MainWindow;

void bondResults(MainWindow& w);

// Largest count of coupons (in total, or a year) the calculator takes: the
// most the eight-character input field can hold.
inline constexpr double kMaxBondCount = 99999999.0;
