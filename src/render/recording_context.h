#pragma once
// A drawing context that draws nothing and records every operation with the
// colour, font, size and pen in force. By default text metrics are fixed so
// layouts are exact in tests: every character is half the text size wide (6
// pixels at 12, 4.5 at 9), blanks included; text reaches the text size above
// its baseline and a quarter of it below. Given another context to measure
// with, it takes that context's metrics instead, so a paint can be recorded
// as it would draw there and replayed onto it once it has succeeded.

#include <string>
#include <vector>

#include "render/draw_context.h"

struct DrawOp {
  enum Kind { Text, Line, Rect, FillRect, FillOval } kind;
  Int64 x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends, or x, y, w, h
  std::string text;
  Rgb color;
  std::string font;
  Int64 size = 0;
  Int64 pen = 1;
};

class RecordingContext : public DrawContext {
 public:
  // Fixed metrics, or those of `measureWith` (in this context's font and size).
  explicit RecordingContext(DrawContext* measureWith = nullptr) : measure_(measureWith) {}

  double stringWidth(const std::string& text) override;
  double textAscent() override;
  double textDescent() override;
  void drawString(const std::string& text, Int64 x, Int64 y) override;
  void drawLine(Int64 x1, Int64 y1, Int64 x2, Int64 y2) override;
  void drawRect(Int64 x, Int64 y, Int64 w, Int64 h) override;
  void fillRect(Int64 x, Int64 y, Int64 w, Int64 h) override;
  void fillOval(Int64 x, Int64 y, Int64 w, Int64 h) override;

  std::vector<DrawOp> ops;

  // Helpers for tests.
  std::vector<DrawOp> texts() const { return ofKind(DrawOp::Text); }
  std::vector<DrawOp> lines() const { return ofKind(DrawOp::Line); }
  const DrawOp* findText(const std::string& text) const;
  bool hasText(const std::string& text) const { return findText(text) != nullptr; }
  void clear() { ops.clear(); }

 private:
  // The measuring context with this context's font and size set on it.
  DrawContext& measuring();
  std::vector<DrawOp> ofKind(DrawOp::Kind kind) const;
  void record(DrawOp::Kind kind, Int64 a, Int64 b, Int64 c, Int64 d, const std::string& text = {});

  DrawContext* measure_ = nullptr;
};

// Draws recorded operations onto `target`, each with its colour, font, size
// and pen.
void replay(const std::vector<DrawOp>& ops, DrawContext& target);
