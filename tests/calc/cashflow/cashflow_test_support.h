#pragma once
// Readers shared by the cash-flow screen tests.

#include <regex>
#include <string>

#include "render/recording_context.h"

// Frames of input boxes drawn.
inline Int64 boxFrames(const RecordingContext& g) {
  Int64 n = 0;
  for (const DrawOp& op : g.ops) n += op.kind == DrawOp::Rect ? 1 : 0;
  return n;
}

// A drawn text that shows a number which is not one.
inline bool showsNonNumber(const RecordingContext& g) {
  static const std::regex bad("\\b(nan|inf|infinity)\\b", std::regex::icase);
  for (const DrawOp& op : g.ops) {
    if (op.kind == DrawOp::Text && std::regex_search(op.text, bad)) return true;
  }
  return false;
}

// Lines drawn below the window's top rule.
inline Int64 linesBelowTop(const RecordingContext& g) {
  Int64 n = 0;
  for (const DrawOp& op : g.ops) n += op.kind == DrawOp::Line && op.y1 > 0 ? 1 : 0;
  return n;
}
