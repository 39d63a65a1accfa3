#pragma once
// The Present/Future Value calculator's one screen: a table of dated amounts
// with the required return and the valuation date under its last column.
// Every press of the main button computes; an accepted result is drawn under
// the boxes, which stay live (gType = 2 while it is shown, 1 otherwise).

#include "core/int64.h"

class DrawContext;
struct MainWindow;

inline constexpr Int64 kFutureValueCode = 11;

// gType values.
inline constexpr Int64 kNoValueShown = 1;
inline constexpr Int64 kValueShown = 2;

void setUpFutureValue(MainWindow& w);
void futureValuePress(MainWindow& w);
void paintFutureValue(MainWindow& w, DrawContext& g);

// The band under the boxes that holds the result lines (and the warning).
struct ResultLinesRect {
  Int64 top = 0, height = 0;
};
ResultLinesRect futureValueResultLines(const MainWindow& w);
