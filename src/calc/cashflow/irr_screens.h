#pragma once
// The Implicit Return calculator's screens: the entry screen with its grid of
// dated amounts (four row pairs of dates over amounts, the price box under
// the last column), and the results screen with the rates found and the
// present-value profile chart. The main button goes back and forth
// ("Okay" / "Data").

#include <string>

#include "core/int64.h"
#include "flow/screen_switch.h"

class DrawContext;
struct ChartMapping;
struct ImplicitRates;
struct MainWindow;

inline constexpr Int64 kImplicitReturnCode = 12;
inline constexpr Int64 kIrrResultsScreen = kTwoScreenResults;

void setUpImplicitReturn(MainWindow& w);
void implicitReturnPress(MainWindow& w);
void paintIRR(const MainWindow& w, DrawContext& g);
// The profile chart's overlay: the line at the price, on every call.
void implicitReturnChartOverlay(const MainWindow& w, DrawContext& g, const ChartMapping& m, Int64 chart, Int64 last);

// The one heading line of the results screen: the count of rates and the
// rates shown.
std::string implicitReturnHeading(const ImplicitRates& rates);
