#pragma once
// Small texts and drawing steps shared by the Bonds and Term Structure
// screens: amounts with their dollar sign, the default number text of the
// field and of counts, and one laid-out text block.

#include <string>

#include "window/array1.h"

class DrawContext;
struct MainWindow;

// An amount with two decimals and its dollar sign in front of the digits:
// 986.75 -> "$986.75", -12.5 -> "-$12.50"; "-" where the amount is not finite.
std::string dollarText(double amount);

// The default number text: whole numbers without decimals ("20", "-3"),
// others with up to 15 significant digits and no trailing zeros ("8.25",
// "1e+32"); "0" for a value that is not finite.
std::string numberText(double value);
std::string numberText(Int64 value);

// Draws the lines of text block k (1..5) at their own places.
void drawTextBlock(MainWindow& w, DrawContext& g, Int64 k);
