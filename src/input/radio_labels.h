#pragma once
// The painted labels of the radio buttons: a click on a button's label
// selects the button, as a click on the button does.

#include <optional>

#include "core/int64.h"

struct MainWindow;

// The shown, enabled radio button whose label lies under (x, y), if any.
// A button's label is the text its screen paints on the button's row,
// starting at most kRadioLabelGap pixels right of the button; its zone runs
// from the button's right edge to the end of that text, over the button's
// height.
std::optional<Int64> radioLabelAt(const MainWindow& w, Int64 x, Int64 y);

inline constexpr Int64 kRadioLabelGap = 20;
