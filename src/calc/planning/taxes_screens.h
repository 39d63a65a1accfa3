#pragma once
// The Federal Income Taxes calculator's two screens: the entry screen with
// the income box and the four filing-status radio buttons below it, and the
// results screen with the tax, the average and the marginal rate.

#include "core/int64.h"

class DrawContext;
struct MainWindow;

inline constexpr Int64 kTaxesCode = 5;
// The filing statuses, one radio button each.
inline constexpr Int64 kFilingStatuses = 4;

void setUpTaxes(MainWindow& w);
void taxesPress(MainWindow& w);
// Radio button i (0..3) chooses filing status i; nothing is repainted.
void taxesRadio(MainWindow& w, Int64 index);
// On the entry screen also sets gMaxY 10 pixels below the baseline of the
// lower row of filing-status labels at the context's text size, so the
// warning line lies under the radio buttons.
void paintTaxes(MainWindow& w, DrawContext& g);

// Sets gMaxY 10 pixels below the baseline of the lower row of filing-status
// labels at text size `textSize`: the bottom of the box area as the warning
// line reads it.
void placeTaxesWarningLine(MainWindow& w, Int64 textSize);
