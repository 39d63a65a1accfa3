/*
 * Tests how box text becomes a number. `textCheck` keeps, in order, only the characters that can
 * belong to a number, without judging them. `readBoxText` returns a `TextReading` with either a
 * value or a warning. Its answer depends on the box's character limit and, optionally, a
 * `BoxNumbers` kind that changes the range and the warning text. Each test walks a table of cases
 * and reports the failing text; the last test feeds random texts instead.
 */
#include "input/number_parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// Warnings expected word for word: the general one, and the range messages of an 8-character and a
// 7-character box, whose ends follow from the limit as the cases below show.
constexpr const char* kOneNumber = "This box takes one number, such as 20.75.";
constexpr const char* kRange8 = "This box takes numbers from 0.0000001 to 99,999,999.";
constexpr const char* kRange7 = "This box takes numbers from 0.000001 to 9,999,999.";

// A text that must be taken, with the exact value it must read to.
struct Read {
  const char* text;
  double value;
};

// A text that must be refused, with the whole warning it must give.
struct Refused {
  const char* text;
  std::string warning;
};

}  // namespace

// The kept characters need not form one number. "a-1b.2c+" gives "-1.2+", and "1 e+5" gives "1+5"
// because the space stops the e from following a digit. A trailing "5e" loses its e, and "1E+5"
// comes back with a lower-case e.
TEST(TextCheck, CountsTheCharactersOfANumberInOrder) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"7%", "7"},          {"$-3", "-3"},      {"1,000,000", "1000000"}, {" 12 ", "12"},
      {"a-1b.2c+", "-1.2+"}, {"abc", ""},        {"", ""},
      // An exponent after a digit or point, with or without its sign, counts;
      // any other letter does not.
      {"1.2339409e+19", "1.2339409e+19"}, {"1.e+13", "1.e+13"}, {"$2.5e-3%", "2.5e-3"}, {"1E+5", "1e+5"},
      {"e+5", "+5"},        {"1 e+5", "1+5"},   {"6o000", "6000"},     {"5e", "5"},
      // A pasted minus sign (U+2212) is a minus.
      {"\u22122", "-2"},     {"1.2e\u22125", "1.2e-5"}};
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(textCheck(text), expected) << "text \"" << text << "\"";
  }
}

// Every case uses an 8-character limit, so "$99,999,999" (eight digits) fits. Blank and space-only
// texts read as 0.
TEST(ReadBoxText, TakesOneNumberWithItsDecoration) {
  const std::vector<Read> cases = {
      {"7", 7},           {"7%", 7},            {"2.5 %", 2.5},       {"$-3", -3},        {"-$1.00", -1},
      {"$-1.00", -1},     {"$ 500", 500},       {"+5", 5},            {"+$5", 5},         {"-.5", -0.5},
      {"5.", 5},          {"  42\t", 42},       {"007.50", 7.5},      {"1,000", 1000},    {"12,500", 12500},
      {"$99,999,999", 99999999},                {"2e5", 200000},
      {"1.5E-3", 0.0015}, {"1e+5%", 100000},    {"1.e+7", 1e7},       {"-0", 0},          {"0e99999", 0},
      {"", 0},            {" ", 0},             {"   ", 0},           {"\u22122", -2},    {"\u2212.5e\u22122", -0.005},
      {"$\u22123.5", -3.5}, {"0.0000001", 1e-7}, {".0000001", 1e-7},  {"1e-7", 1e-7},     {"99999999", 99999999},
      {"9.9999999e7", 99999999}, {"-9.9e6", -9900000}};
  for (const Read& c : cases) {
    const TextReading r = readBoxText(c.text, 8);
    ASSERT_TRUE(r.value.has_value()) << "text \"" << c.text << "\": " << r.warning;
    EXPECT_EQ(*r.value, c.value) << "text \"" << c.text << "\"";
    // EXPECT_EQ alone cannot tell -0.0 from 0.0, so "-0" and "0e99999" are also checked not to
    // come back as a negative zero.
    EXPECT_FALSE(std::signbit(*r.value) && *r.value == 0) << "text \"" << c.text << "\"";
  }
}

// A comma whose group is not three digits gets the comma message, with the text rewritten using a
// point: "1,0000" gives "Write 1.0000". Groupings such as "12,50,000" or "1,000,00" get the
// general message instead.
TEST(ReadBoxText, RefusesATextThatIsNotOneNumber) {
  const std::vector<Refused> cases = {
      {"6,5", "Write 6.5, not 6,5: a comma only separates thousands."},
      {"6,5%", "Write 6.5%, not 6,5%: a comma only separates thousands."},
      {"1,00", "Write 1.00, not 1,00: a comma only separates thousands."},
      {"-0,25", "Write -0.25, not -0,25: a comma only separates thousands."},
      {"20 3/4", kOneNumber}, {"1.2.3", kOneNumber}, {"6o000", kOneNumber}, {"1-300", kOneNumber},
      {"abc", kOneNumber},    {"nan", kOneNumber},   {"inf", kOneNumber},   {"-", kOneNumber},
      {".", kOneNumber},      {"$", kOneNumber},     {"%", kOneNumber},     {"--3", kOneNumber},
      {"+-3", kOneNumber},    {"5-3", kOneNumber},   {"1e", kOneNumber},    {"1e+", kOneNumber},
      {"e5", kOneNumber},     {"1 000", kOneNumber}, {"1,0000", "Write 1.0000, not 1,0000: a comma only separates thousands."},
      {"12,50,000", kOneNumber}, {"1,000,00", kOneNumber}, {"1.000,50", kOneNumber}, {"(7)", kOneNumber},
      {"0x1A", kOneNumber},   {"\u2013" "3", kOneNumber}, {"5$", kOneNumber}, {"7%%", kOneNumber}};
  for (const Refused& c : cases) {
    const TextReading r = readBoxText(c.text, 8);
    EXPECT_FALSE(r.value.has_value()) << "text \"" << c.text << "\"";
    EXPECT_EQ(r.warning, c.warning) << "text \"" << c.text << "\"";
  }
}

// The limit is a character count. An 8-character box takes 99999999 and 0.0000001 (1e-7) but not
// 1e8 or 9e-8. "1.23456789e1" is in range but has nine significant digits, so it is refused for
// its digits, while "1.234567e1" has seven and is taken. In a 7-character box "-9999999" is
// refused, since the minus leaves six places.
TEST(ReadBoxText, TakesOnlyWhatTheBoxsOwnCharactersCouldWrite) {
  struct Case {
    const char* text;
    Int64 limit;
    bool taken;
    std::string warning;
  };
  const std::vector<Case> cases = {
      // Both ends of an 8-character box, and just beyond them.
      {"99999999", 8, true, ""},        {"9.9999999e7", 8, true, ""},   {"1e8", 8, false, kRange8},
      {"-1e8", 8, false, kRange8},      {"1e-7", 8, true, ""},         {"9e-8", 8, false, kRange8},
      {"1e300", 8, false, kRange8},     {"1e-300", 8, false, kRange8}, {"1e400", 8, false, kRange8},
      {"-1e400", 8, false, kRange8},    {"1e-400", 8, false, kRange8}, {"1e99999999999999999999", 8, false, kRange8},
      // More digits than the box could write, though within its range.
      {"1.23456789e1", 8, false, "This box takes at most 8 digits."},
      {"1.234567e1", 8, true, ""},
      // A 7-character box: the mean-variance grid.
      {"9999999", 7, true, ""},         {"1e7", 7, false, kRange7},    {"0.000001", 7, true, ""},
      {"1e-6", 7, true, ""},            {"1e-7", 7, false, kRange7},   {"-999999", 7, true, ""},
      // A minus sign takes one of the characters, as it does in the field.
      {"-9999999", 7, false, kRange7},  {"-9.9e7", 8, false, kRange8},  {"-1e-7", 8, false, kRange8},
      {"-1e-6", 8, true, ""},           {"-1234567.8", 8, false, "This box takes at most 8 digits."},
      // A 5-character box, and the one-character count field.
      {"99999", 5, true, ""},           {"1e5", 5, false, "This box takes numbers from 0.0001 to 99,999."},
      {"8", 1, true, ""},               {"0.5", 1, false, "This box takes numbers from 1 to 9."}};
  // Both the outcome and the warning are compared; a taken text must leave the warning empty.
  for (const Case& c : cases) {
    const TextReading r = readBoxText(c.text, c.limit);
    EXPECT_EQ(r.value.has_value(), c.taken) << "text \"" << c.text << "\" in " << c.limit;
    EXPECT_EQ(r.warning, c.warning) << "text \"" << c.text << "\" in " << c.limit;
  }
}

TEST(ReadBoxText, SaysWhatTheBoxTakesByItsKind) {
  // Worked by hand: a field of L characters writes a negative number in the
  // L - 1 after its minus sign. A box that takes negatives names both ends
  // of its range; one whose size is too small to write is told its digits.
  struct Case {
    const char* text;
    Int64 limit;
    BoxNumbers numbers;
    bool taken;
    std::string warning;
  };
  // Short aliases keep each table row on one line.
  const auto S = BoxNumbers::Signed;
  const auto N = BoxNumbers::NoNegatives;
  const auto W = BoxNumbers::WholeCounts;
  // With 5 characters and Signed, a negative has four digits after its minus, so the range runs
  // from -9,999 to 99,999. "-.001" fits, but "-1e-4" (-0.0001) needs one more place than "1e-4"
  // does, so it is refused for its digits.
  const std::vector<Case> cases = {
      {"-9999", 5, S, true, ""},
      {"-1e4", 5, S, false, "This box takes numbers from -9,999 to 99,999."},
      {"-99e3", 5, S, false, "This box takes numbers from -9,999 to 99,999."},
      {"99999", 5, S, true, ""},
      {"1e5", 5, S, false, "This box takes numbers from -9,999 to 99,999."},
      {"-.001", 5, S, true, ""},
      {"-1e-4", 5, S, false, "This box takes at most 5 digits."},
      {"1e-4", 5, S, true, ""},
      {"1e-5", 5, S, false, "This box takes at most 5 digits."},
      {"1e5", 5, N, false, "This box takes numbers from 0.0001 to 99,999."},
      {"1e-5", 5, N, false, "This box takes numbers from 0.0001 to 99,999."},
      {"-1e4", 5, N, false, "This box takes numbers from 0.0001 to 99,999."},
      // A box of whole counts names no smallest size, at either end.
      {"1e5", 5, W, false, "This box takes whole numbers up to 99,999."},
      {"1e-5", 5, W, false, "This box takes whole numbers up to 99,999."},
      {"-1e4", 5, W, false, "This box takes whole numbers up to 99,999."},
      {"1e9", 8, W, false, "This box takes whole numbers up to 99,999,999."},
      {"10", 1, W, false, "This box takes whole numbers up to 9."},
      {"-9", 2, S, true, ""},
      {"-10", 2, S, false, "This box takes numbers from -9 to 99."},
      {"-1e-10", 12, S, true, ""},
      {"1e12", 12, S, false, "This box takes numbers from -99,999,999,999 to 999,999,999,999."},
      // One character has no room for a digit after a minus sign.
      {"-1", 1, S, false, "This box takes numbers from 1 to 9."},
      {"-1", 1, W, false, "This box takes whole numbers up to 9."},
      // A box of whole counts gives a whole example; one of one character,
      // a single digit.
      {"abc", 8, W, false, "This box takes one whole number, such as 12."},
      {"-", 1, W, false, "This box takes one whole number, such as 4."},
      {"abc", 8, S, false, kOneNumber},
      {"abc", 8, N, false, kOneNumber},
      {"6,5", 8, W, false, "Write 6.5, not 6,5: a comma only separates thousands."},
  };
  // Same as before, now passing the box kind as the third argument.
  for (const Case& c : cases) {
    const TextReading r = readBoxText(c.text, c.limit, c.numbers);
    EXPECT_EQ(r.value.has_value(), c.taken) << "text \"" << c.text << "\" in " << c.limit;
    EXPECT_EQ(r.warning, c.warning) << "text \"" << c.text << "\" in " << c.limit;
  }
}

// Random texts are built from the characters the reader handles plus a stray letter. A value that
// is taken must be finite and below 1e10 in magnitude, which is the most a 10-character box
// (9,999,999,999) can hold. A refusal must carry a warning.
TEST(ReadBoxText, NeverReadsANaNOrAnInfinity) {
  const std::string alphabet = "0123456789.,+-eE $%x";
  // A fixed seed makes every run try the same 20000 texts.
  std::mt19937 gen(20240611);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  // Length 0 is included, so the empty text is tried as well.
  std::uniform_int_distribution<int> length(0, 24);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    for (int k = length(gen); k > 0; --k) text.push_back(alphabet[pick(gen)]);
    const TextReading r = readBoxText(text, 10);
    if (r.value) {
      ASSERT_TRUE(std::isfinite(*r.value)) << "text \"" << text << "\"";
      ASSERT_LT(std::fabs(*r.value), 1e10) << "text \"" << text << "\"";
    } else {
      ASSERT_FALSE(r.warning.empty()) << "text \"" << text << "\"";
    }
  }
}
