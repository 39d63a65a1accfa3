#include "input/number_parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

struct Case {
  const char* text;
  double expected;
};

const double kMax = std::numeric_limits<double>::max();

}  // namespace

TEST(TextCheck, KeepsOnlyDigitsPointsAndSignsInOrder) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"7%", "7"},          {"$-3", "-3"},       {"1,5", "15"},         {"1,000,000", "1000000"},
      {"2.5%", "2.5"},      {" 12 ", "12"},      {"1e400", "1e400"},    {"a-1b.2c+", "-1.2+"},
      {"abc", ""},          {"", ""},            {"\t+4.5\n", "+4.5"},
      // An exponent after a digit or point, with or without its sign, stays;
      // any other letter goes.
      {"1.2339409e+19", "1.2339409e+19"}, {"-1.23456789e+13", "-1.23456789e+13"}, {"1.e+13", "1.e+13"},
      {"$2.5e-3%", "2.5e-3"}, {"1e5", "1e5"},  {"1E+5", "1e+5"},    {"e+5", "+5"},         {"1e+x", "1+"},
      {"1 e+5", "1+5"},     {"1e+", "1+"},      {"Rate+5", "+5"},      {"2e5", "2e5"},
      {"1.5e1", "1.5e1"},   {"2.5E-3", "2.5e-3"}, {"6o000", "6000"},    {"(7)", "7"},
      {"5e", "5"},          {"e5", "5"},        {"1.5ee3", "1.53"},    {"2E5%", "2e5"},
      // A pasted minus sign (U+2212) is a minus.
      {"\u22122", "-2"},     {"$\u22123", "-3"},   {"1.2e\u22125", "1.2e-5"}, {"\u2212", "-"}};
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(textCheck(text), expected) << "text \"" << text << "\"";
  }
}

TEST(TextValue, ReadsTheLeadingNumberOnly) {
  const std::vector<Case> cases = {
      {"7", 7},          {"7%", 7},           {"1.2.3", 1.2},      {"5-3", 5},       {"+5", 5},
      {"-.5", -0.5},     {"5.", 5},           {".", 0},            {"-", 0},         {"--3", 0},
      {"+-3", 0},        {"", 0},             {" ", 0},            {"abc", 0},       {"$-3", 0},
      {"1,5", 1},        {"  \t42abc", 42},   {"0x1A", 0},         {"nan", 0},       {"inf", 0},
      {"-infinity", 0},  {"1e3", 1000},       {"1E-2", 0.01},      {"2.5e+2x", 250}, {"1e", 1},
      {"1e+", 1},        {"1e-x", 1},         {"1.5ee3", 1.5},     {"0.1", 0.1},     {"-12.75", -12.75},
      {"007.50", 7.5},   {"123456789012345678901234567890", 1.2345678901234568e29},
      {"\u22122", -2},   {"\u2212.5e\u22122", -0.005}, {"\u2212\u22123", 0}, {"\u2013" "3", 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(textValue(c.text), c.expected) << "text \"" << c.text << "\"";
  }
}

TEST(TextValue, ReadsFilteredBoxTexts) {
  const std::vector<Case> cases = {{"7%", 7},     {"$-3", -3},   {"1,5", 15},   {"1,000,000", 1000000},
                                   {"2.5%", 2.5}, {"abc", 0},    {"1.2.3", 1.2}, {"5-3", 5},
                                   {"1.2339409e+19", 1.2339409e19}, {"-1.23456789e+13", -1.23456789e13},
                                   {"1.e+13", 1e13}, {"1e5", 1e5}, {"1e+5%", 1e5}, {"\u22122", -2},
                                   {"2e5", 200000}, {"1.5e1", 15}, {"2.5E-3", 0.0025}, {"6o000", 6000},
                                   {"(7)", 7},
                                   {"$\u22123.5", -3.5}, {"\u22121.5e+13", -1.5e13}};
  for (const Case& c : cases) {
    EXPECT_EQ(textValue(textCheck(c.text)), c.expected) << "text \"" << c.text << "\"";
  }
}

TEST(TextValue, StaysFiniteBeyondTheDoubleRange) {
  const std::vector<Case> cases = {{"1e400", kMax},
                                   {"-1e400", -kMax},
                                   {"0.0001e400", kMax},
                                   {"99999999999999999999e300", kMax},
                                   {"1e99999999999999999999999", kMax},
                                   {"1e-400", 0},
                                   {"-1e-400", 0},
                                   {"1000e-330", 0},
                                   {"1e-99999999999999999999999", 0},
                                   {"0e99999", 0},
                                   {"1.7976931348623157e308", kMax},
                                   {"\u22121e400", -kMax},
                                   {" \u22121e400", -kMax}};
  for (const Case& c : cases) {
    const double v = textValue(c.text);
    EXPECT_EQ(v, c.expected) << "text \"" << c.text << "\"";
    EXPECT_TRUE(std::isfinite(v)) << "text \"" << c.text << "\"";
  }
  EXPECT_FALSE(std::signbit(textValue("-0")));
  EXPECT_FALSE(std::signbit(textValue("-1e-400")));
}

TEST(TextValue, NeverReturnsNaNOrInfinityForAnyMixOfNumberCharacters) {
  const std::string alphabet = "0123456789.+-eE x";
  std::mt19937 gen(20240611);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(0, 24);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    for (int k = length(gen); k > 0; --k) text.push_back(alphabet[pick(gen)]);
    const double v = textValue(text);
    ASSERT_TRUE(std::isfinite(v)) << "text \"" << text << "\"";
  }
}
