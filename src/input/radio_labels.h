#pragma once
// The painted labels of the radio buttons and the prompts of the input
// boxes: a click on a button's label selects the button, as a click on the
// button does; the labels and prompts name the controls to assistive
// technology.

#include <array>
#include <optional>
#include <string>

#include "core/int64.h"

struct MainWindow;

// The shown, enabled radio button whose label lies under (x, y), if any.
// A button's label is the text its screen paints on the button's row,
// starting at most kRadioLabelGap pixels right of the button; its zone runs
// from the button's right edge to the end of that text, over the button's
// height.
std::optional<Int64> radioLabelAt(const MainWindow& w, Int64 x, Int64 y);

inline constexpr Int64 kRadioLabelGap = 20;

// What names the controls of the current screen: the label painted beside
// each shown radio button (the texts of its label zone, joined by blanks),
// and the prompt of the box the field stands on (the texts painted on its
// row left of it, or without any the heading of its column: the nearest text
// above it over part of its width). Empty where nothing is painted.
struct ControlLabels {
  std::array<std::string, 9> radio{};
  std::string field{};
};
ControlLabels controlLabels(const MainWindow& w);
