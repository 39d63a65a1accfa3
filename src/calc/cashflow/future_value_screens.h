#pragma once
// The Present/Future Value calculator's one screen: a table of dated amounts
// with the required return and the valuation date under its last column.
// Every press of the main button computes; an accepted result is drawn under
// the boxes, which stay live, until a press is refused.

#include "core/int64.h"

class DrawContext;
struct MainWindow;

inline constexpr Int64 kFutureValueCode = 11;

void setUpFutureValue(MainWindow& w);
void futureValuePress(MainWindow& w);
void paintFutureValue(const MainWindow& w, DrawContext& g);
// The key of the screen Help covers: the entry screen without values, with
// the present value only, or with the value at another date.
Int64 futureValueHelpScreen(const MainWindow& w);
inline constexpr Int64 kNoValuesShown = 1;
inline constexpr Int64 kValuesShownToday = 2;
inline constexpr Int64 kValuesShownAtDate = 3;
