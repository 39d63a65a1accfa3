#pragma once
// The Accumulating Wealth compute step. Boxes: 1 horizon in years (gFV),
// 2 monthly saving (gX), 3 annual growth of the saving in percent (gRR),
// 4 annual return in percent (gR), 5 wealth at the end of the horizon
// (gWealth). gChoice (0..4) names the solved box, gChoice + 1.

struct MainWindow;

// Reads every box but the solved one into its property, sets gCheck = -1 and
// checks them in box order; the first failure sets gCheck and gWarning. Then
// solves the chosen quantity with monthly compounding and writes it into its
// box (unrounded, entry flag set). A quantity that cannot be computed is
// refused like a bad entry: on box 1 when the horizon is too long for the
// wealth or saving to be held, on box 5 when no horizon or rate reaches the
// wealth.
void accumulatingResults(MainWindow& w);
