#include "render/text_layout.h"

#include <gtest/gtest.h>

#include "render/recording_context.h"
#include "render/text_draw.h"
#include "support/fake_host.h"
#include "window/main_window.h"

namespace {
// Lays out fragments as block k starting at entry `first`; measuring is 6 pixels
// a character.
struct Block {
  FakeHost host;
  MainWindow w{host};

  void layout(const std::vector<std::string>& fragments, Int64 left, Int64 right, Int64 firstY = 32,
              Int64 lineHeight = 20, Int64 paraLeft = 40, Int64 k = 1, Int64 first = 1) {
    w.gProgram = 15;
    w.gFirst(k) = first;
    w.gLast(k) = first + static_cast<Int64>(fragments.size()) - 1;
    for (std::size_t j = 0; j < fragments.size(); ++j) {
      Int64 i = first + static_cast<Int64>(j);
      w.gMsg(i) = fragments[j];
      w.gLeft(i) = left;
      w.gRight(i) = right;
      w.gJustify(i) = 0;
    }
    textFixer(w, k, firstY, lineHeight, paraLeft);
  }

  std::vector<std::string> lines(Int64 k = 1) {
    std::vector<std::string> out;
    for (Int64 i = w.gFirst(k); i <= w.gLast(k); ++i) out.push_back(w.gMsg(i));
    return out;
  }
};
using Lines = std::vector<std::string>;
}  // namespace

TEST(TextLayout, WrapsWordsWhileTheyFitStrictly) {
  Block b;
  // Column 60 wide: 10 characters fit only if the width stays below 60.
  b.layout({"aaaa bbbb ccccc dd"}, 0, 60);
  // "aaaa bbbb" is 54 < 60 and fits; "aaaa bbbb ccccc" does not.
  // "ccccc dd" is 48; the line of "ccccc dd" ends with a blank.
  EXPECT_EQ(b.lines(), (Lines{"aaaa bbbb ", "ccccc dd "}));
  EXPECT_EQ(b.w.gY(1), 32);
  EXPECT_EQ(b.w.gY(2), 52);

  // A word that makes the line exactly as wide as the column opens the next line.
  Block exact;
  exact.layout({"aaaa bbbbb"}, 0, 60);  // "aaaa bbbbb" is 60 wide
  EXPECT_EQ(exact.lines(), (Lines{"aaaa ", "bbbbb "}));
}

TEST(TextLayout, FragmentsRunOnAndKeepTheirBlanks) {
  Block b;
  b.layout({"The present value", "of an annuity"}, 20, 620);
  EXPECT_EQ(b.lines(), (Lines{"The present value of an annuity "}));

  Block trailing;
  trailing.layout({"ends in a blank ", "next"}, 20, 620);
  EXPECT_EQ(trailing.lines(), (Lines{"ends in a blank  next "}));

  Block doubled;
  doubled.layout({"is received.  The longer"}, 20, 620);
  EXPECT_EQ(doubled.lines(), (Lines{"is received.  The longer "}));

  Block empty;
  empty.layout({"one", "", "two"}, 20, 620);
  EXPECT_EQ(empty.lines(), (Lines{"one  two "}));
}

TEST(TextLayout, ParagraphsKeywordsAndLongWords) {
  Block b;
  b.layout({"\rFirst paragraph runs on", "\r", "BLANK", "\rx"}, 20, 620, 32, 20, 40);
  // The opening carriage return leaves an empty first line; the paragraph line
  // starts at the paragraph left edge.
  EXPECT_EQ(b.lines(), (Lines{"", "First paragraph runs on ", " ", "BLANK", "", "x "}));
  EXPECT_EQ(b.w.gLeft(1), 20);
  EXPECT_EQ(b.w.gLeft(2), 40);
  EXPECT_EQ(b.w.gY(6), 32 + 5 * 20);

  // Lines a paragraph wraps onto start at the fragment's own left edge.
  Block wrap;
  wrap.layout({"\raaaa bbbb cccc"}, 20, 70, 32, 20, 40);  // paragraph width 30, then 50
  EXPECT_EQ(wrap.lines(), (Lines{"", "aaaa ", "bbbb ", "cccc "}));
  EXPECT_EQ(wrap.w.gLeft(2), 40);
  EXPECT_EQ(wrap.w.gLeft(3), 20);

  // A word wider than the column stands alone and runs past the edge.
  Block wide;
  wide.layout({"abcdefghijklmnop"}, 0, 30);
  EXPECT_EQ(wide.lines(), (Lines{"", "abcdefghijklmnop "}));
}

TEST(TextLayout, EmptyBlockMakesNoLines) {
  Block b;
  b.w.gProgram = 15;
  b.w.gFirst(2) = 5;
  b.w.gLast(2) = 4;
  textFixer(b.w, 2, 32, 15, 20);
  EXPECT_EQ(b.w.gLast(2), 4);
}

TEST(TextLayout, SurplusLinesAreDroppedAtTheEndOfTheirStore) {
  // Block 5 starting at entry 45 of 50 with ten one-word lines.
  Block b;
  std::vector<std::string> fragments;
  for (int i = 0; i < 6; ++i) fragments.push_back("\rword");
  b.layout(fragments, 0, 600, 24, 15, 0, 5, 45);
  EXPECT_EQ(b.w.gLast(5), 50);
  EXPECT_EQ(b.w.gMsg(50), "word ");

  // A store of five entries keeps the first five of eight lines.
  std::vector<LaidOutLine> eight;
  for (Int64 i = 1; i <= 8; ++i) eight.push_back({"line " + std::to_string(i), 20, 610, 0, 100 + 15 * (i - 1)});
  Array1<std::string, 5> msg;
  Array1<Int64, 5> left, right, justify, y;
  EXPECT_EQ(storeLines(eight, msg, left, right, justify, y, 1), 5);
  EXPECT_EQ(msg(5), "line 5");
  EXPECT_EQ(y(5), 160);
  // From entry 4 on, two fit.
  Array1<std::string, 5> tail;
  EXPECT_EQ(storeLines(eight, tail, left, right, justify, y, 4), 2);
  EXPECT_EQ(tail(4), "line 1");
  EXPECT_EQ(tail(5), "line 2");
}

TEST(TextLayout, LaysOutTheBlockItIsGivenWhateverScreenIsShown) {
  Block b;
  b.layout({"first block"}, 0, 600, 32, 20, 40, 1, 1);
  b.w.gWindow = 1;
  b.layout({"aaaa bbbb ccccc dd"}, 0, 60, 80, 15, 40, 3, 5);
  EXPECT_EQ(b.lines(3), (Lines{"aaaa bbbb ", "ccccc dd "}));
  EXPECT_EQ(b.w.gY(6), 95);
  EXPECT_EQ(b.lines(1), (Lines{"first block "}));  // block 1 is left as it was
  textFixer(b.w, 6, 32, 15, 20);                    // no such block: nothing changes
  EXPECT_EQ(b.lines(3), (Lines{"aaaa bbbb ", "ccccc dd "}));
}

TEST(TextDraw, PlacesTextByItsJustification) {
  RecordingContext g;  // 6 pixels a character at 12
  struct Case {
    std::string text;
    Int64 left, right, justify;
    bool drawn;
    Int64 x;
  };
  const Case cases[] = {
      {"abcdef", 20, 620, 0, true, 20},
      {std::string(100, 'a'), 20, 620, 1, true, (20 + 620 - 600) / 2},  // 20
      {"abc", 20, 620, 1, true, 311},                                    // 640 - 18 = 622 / 2
      {"abcde", 20, 620, 1, true, 305},                                  // (640 - 30) / 2
      {"abcd", 20, 610, 2, true, 586},
      {"BLANK", 20, 610, 0, false, 0},
      {"abc", 20, 610, 3, false, 0},
      {"abc", 20, 610, -1, false, 0},
      {std::string(120, 'a'), 20, 620, 1, true, -40},
  };
  for (const Case& c : cases) {
    g.clear();
    textPrinter(g, c.text, c.left, c.right, 100, c.justify);
    ASSERT_EQ(g.ops.size(), c.drawn ? 1u : 0u) << c.text;
    if (c.drawn) {
      EXPECT_EQ(g.ops[0].x1, c.x) << c.text;
      EXPECT_EQ(g.ops[0].y1, 100);
    }
  }
  // Centring a text of odd width rounds the half pixel: 101 pixels wide.
  g.setTextSize(2);  // 1 pixel a character
  g.clear();
  textPrinter(g, std::string(101, 'a'), 20, 620, 50, 1);
  EXPECT_EQ(g.ops[0].x1, 270);  // 269.5 rounds away from zero
}

TEST(TextDraw, WarningLineIsCentredOverTheWindowAndLeavesTwelvePoints) {
  FakeHost host;
  MainWindow w(host);
  w.gFont = "Courier New";
  w.gWarning = "Bad";
  RecordingContext g;
  g.setTextSize(9);
  printWarning(w, g, 300);
  ASSERT_EQ(g.ops.size(), 1u);
  EXPECT_EQ(g.ops[0].color, ResultHighlightColor);
  EXPECT_EQ(g.ops[0].size, 14);
  EXPECT_EQ(g.ops[0].x1, (640 - 21) / 2 + 1);  // 309.5 rounds to 310
  EXPECT_EQ(g.color(), kBlack);
  EXPECT_EQ(g.textSize(), 12);
  EXPECT_EQ(g.font(), "Courier New");

  // Too wide for the window at 14 (7 pixels a character): the largest size
  // at which it fits, never below 9.
  const std::pair<std::size_t, Int64> widths[] = {{91, 14}, {92, 13}, {100, 12}, {142, 9}, {200, 9}};
  for (const auto& [length, size] : widths) {
    w.gWarning = std::string(length, 'w');
    g.clear();
    printWarning(w, g, 300);
    ASSERT_EQ(g.ops.size(), 1u);
    EXPECT_EQ(g.ops[0].size, size) << length;
    if (length <= 142) {
      EXPECT_GE(g.ops[0].x1, 0) << length;
    }
    EXPECT_EQ(g.textSize(), 12);
  }
}

TEST(TextDraw, ABlockMovesUnderWhatPrecedesIt) {
  Block b;
  b.layout({"one", "two"}, 20, 40, 32, 20, 40, 3, 5);  // one word a line
  ASSERT_EQ(b.w.gLast(3), 6);
  EXPECT_EQ(placeTextBlock(b.w, 3, 200), 215);
  EXPECT_EQ(b.w.gY(5), 200);
  EXPECT_EQ(b.w.gY(6), 215);
  // A block without lines ends one line above where it would begin.
  b.w.gFirst(4) = 7;
  b.w.gLast(4) = 6;
  EXPECT_EQ(placeTextBlock(b.w, 4, 100, 10), 90);
}
