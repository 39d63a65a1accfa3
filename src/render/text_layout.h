#pragma once
// Word-wrapping of the text blocks of the message table. A block is written as
// fragments (text, column, justification); textFixer turns block gWindow into
// display lines with baselines, in place, or into the About and duration-note
// stores while the window opens (gProgram = 1).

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
// `maxLines` lines are kept; surplus lines are dropped. With `lineKeyword`,
// the fragment "LINE" stands alone on its line like "BLANK".
std::vector<LaidOutLine> layoutFragments(DrawContext& measure, const std::vector<TextFragment>& fragments,
                                         Int64 firstY, Int64 lineHeight, Int64 paraLeft, std::size_t maxLines,
                                         bool lineKeyword = false);

// Lays out block gWindow of the message table.
void textFixer(MainWindow& w, Int64 firstY, Int64 lineHeight, Int64 paraLeft);
