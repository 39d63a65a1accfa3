#pragma once
// The texts a results screen may show for a figure: the text of its exact
// value, and where that value lies within 1e-15 of a rounding boundary the
// neighbour as well (the reference scripts print both).

#include <gtest/gtest.h>

#include <string>

struct ShownTexts {
  const char* text = "";
  const char* other = nullptr;
};

// Whether `shown` is one of the texts.
inline ::testing::AssertionResult shownAsOneOf(const std::string& shown, const ShownTexts& texts) {
  if (shown == texts.text || (texts.other != nullptr && shown == texts.other)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "shown as " << shown << ", not as " << texts.text;
}
