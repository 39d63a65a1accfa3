/*
 * Formats amounts and plain numbers for the Bonds screens and draws one laid-out text block from
 * the window's block and line tables.
 */
#include "calc/bonds/bond_texts.h"

#include <charconv>
#include <cmath>

#include "render/number_format.h"
#include "render/text_draw.h"
#include "window/main_window.h"

std::string dollarText(double amount) {
  const std::string s = formatNumber(amount, 2);
  if (!std::isfinite(amount)) return s;
  // The minus sign goes before the dollar sign: -12.5 formats as "-12.50" and becomes "-$12.50". A
  // value that is not finite returns formatNumber's text unchanged.
  if (!s.empty() && s[0] == '-') return "-$" + s.substr(1);
  return "$" + s;
}

std::string numberText(double value) {
  if (!std::isfinite(value)) return "0";
  // Whole numbers within the exact range of a double print all their digits.
  if (value == std::trunc(value) && std::abs(value) < 1e15) {
    return numberText(static_cast<Int64>(value));
  }
  char buf[64];
  // Other values print with 15 significant digits in general form, so 8.25 gives "8.25". A
  // conversion error yields "0".
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
}

std::string numberText(Int64 value) { return std::to_string(value); }

void drawTextBlock(MainWindow& w, DrawContext& g, Int64 k) {
  if (!Array1<Int64, 5>::inRange(k)) return;
  for (Int64 i = w.gFirst(k); i <= w.gLast(k); ++i) {
    // Stops at the first line index outside the 50-entry line table.
    if (!Array1<Int64, 50>::inRange(i)) break;
    textPrinter(g, w.gMsg(i), w.gLeft(i), w.gRight(i), w.gY(i), w.gJustify(i));
  }
}
