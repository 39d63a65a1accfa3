#pragma once
// The Spending Wealth compute step. Boxes: 1 horizon in whole years (gM,
// truncated), 2 current wealth (gPV), 3 annual return in percent (gR),
// 4 annual growth of the spending in percent (gRR), 5 current monthly
// spending (gX). gChoice (0..4) names the solved box, gChoice + 1.

struct MainWindow;

// Reads every box but the solved one into its property, sets gCheck = -1 and
// checks them in box order; the first failure sets gCheck and gWarning. Then
// solves the chosen quantity and writes it into its box (a horizon as whole
// years). A quantity that cannot be computed is refused like a bad entry: on
// box 1 when the horizon is too long for the amounts to be held, on box 2
// when no horizon or rate fits the wealth.
void spendingResults(MainWindow& w);
