#pragma once
// Word-wrapping of the text blocks of the message table. A block is written as
// fragments (text, column, justification); textFixer turns a block into
// display lines with baselines, in place. layoutFragments does the wrapping
// for texts kept elsewhere, and storeLines writes its lines into a store.

#include <string>
#include <vector>

#include "core/int64.h"

struct MainWindow;

// Justification codes.
inline constexpr Int64 JustifyLeft = 0;
inline constexpr Int64 JustifyCentre = 1;
inline constexpr Int64 JustifyRight = 2;

// The fragment that stands alone on an empty line.
inline constexpr const char* LayoutKeyword = "BLANK";

// The carriage return that opens a paragraph when it begins a fragment.
inline constexpr char kParagraph = '\r';

class DrawContext;

struct TextFragment {
  std::string text;
  Int64 left = 0, right = 0, justify = 0;
};

struct LaidOutLine {
  std::string text;
  Int64 left = 0, right = 0, justify = 0, y = 0;
};

// Word-wraps fragments into display lines, measuring with `measure`. At most
// `maxLines` lines are kept; surplus lines are dropped.
std::vector<LaidOutLine> layoutFragments(DrawContext& measure, const std::vector<TextFragment>& fragments,
                                         Int64 firstY, Int64 lineHeight, Int64 paraLeft, std::size_t maxLines);

// Writes `lines` into a store of parallel 1-based arrays from entry `first`
// on; lines past the store's end are dropped. Gives the number written.
template <typename Msg, typename Num>
Int64 storeLines(const std::vector<LaidOutLine>& lines, Msg& msg, Num& left, Num& right, Num& justify, Num& y,
                 Int64 first) {
  Int64 n = 0;
  for (const LaidOutLine& line : lines) {
    const Int64 i = first + n;
    if (!Msg::inRange(i)) break;
    msg(i) = line.text;
    left(i) = line.left;
    right(i) = line.right;
    justify(i) = line.justify;
    y(i) = line.y;
    ++n;
  }
  return n;
}

// Lays the fragments out (layoutFragments, at most 50 lines) into a store of
// parallel 1-based arrays from entry 1: `first` becomes 1 and `last` the entry
// of the last line kept (0 for none). The About text and the duration note
// are laid out so, once, as the window opens.
template <typename Msg, typename Num>
void layoutIntoStore(DrawContext& measure, const std::vector<TextFragment>& fragments, Int64 firstY, Int64 lineHeight,
                     Int64 paraLeft, Msg& msg, Num& left, Num& right, Num& justify, Num& y, Int64& first,
                     Int64& last) {
  const std::vector<LaidOutLine> lines = layoutFragments(measure, fragments, firstY, lineHeight, paraLeft, 50);
  first = 1;
  last = first + storeLines(lines, msg, left, right, justify, y, first) - 1;
}

// Lays out text block `block` (1..5) of the message table in place; its
// last entry becomes that of its last display line. Any other block number
// changes nothing.
void textFixer(MainWindow& w, Int64 block, Int64 firstY, Int64 lineHeight, Int64 paraLeft);
