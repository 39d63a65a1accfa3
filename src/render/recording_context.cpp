/*
 * Implements RecordingContext: each drawing call appends a DrawOp through record, each metric call
 * either asks the measuring context or counts characters, and replay feeds the stored ops to
 * another context in recorded order.
 */
#include "render/recording_context.h"

// Sets this context's font and size on the measuring context before each metric call and leaves
// them there; it is only reached while measure_ is non-null.
DrawContext& RecordingContext::measuring() {
  measure_->setFont(font());
  measure_->setTextSize(textSize());
  return *measure_;
}

double RecordingContext::stringWidth(const std::string& text) {
  if (measure_ != nullptr) return measuring().stringWidth(text);
  // Count characters, not bytes, so a multi-byte character is one character.
  Int64 chars = 0;
  for (unsigned char c : text) {
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so "é1", three bytes, counts as two
    // characters and is 12 wide at size 12.
    if ((c & 0xC0) != 0x80) ++chars;
  }
  return static_cast<double>(chars) * static_cast<double>(textSize()) / 2.0;
}

double RecordingContext::textAscent() {
  return measure_ != nullptr ? measuring().textAscent() : static_cast<double>(textSize());
}
double RecordingContext::textDescent() {
  return measure_ != nullptr ? measuring().textDescent() : static_cast<double>(textSize()) / 4.0;
}

void RecordingContext::record(DrawOp::Kind kind, Int64 a, Int64 b, Int64 c, Int64 d, const std::string& text) {
  // Colour, font, size and pen are read at this moment, so a later setter call leaves the ops
  // already recorded unchanged.
  ops.push_back({kind, a, b, c, d, text, color(), font(), textSize(), penSize()});
}

void RecordingContext::drawString(const std::string& text, Int64 x, Int64 y) { record(DrawOp::Text, x, y, 0, 0, text); }
void RecordingContext::drawLine(Int64 x1, Int64 y1, Int64 x2, Int64 y2) { record(DrawOp::Line, x1, y1, x2, y2); }
void RecordingContext::drawRect(Int64 x, Int64 y, Int64 w, Int64 h) { record(DrawOp::Rect, x, y, w, h); }
void RecordingContext::fillRect(Int64 x, Int64 y, Int64 w, Int64 h) { record(DrawOp::FillRect, x, y, w, h); }
void RecordingContext::fillOval(Int64 x, Int64 y, Int64 w, Int64 h) { record(DrawOp::FillOval, x, y, w, h); }

std::vector<DrawOp> RecordingContext::ofKind(DrawOp::Kind kind) const {
  std::vector<DrawOp> out;
  for (const auto& op : ops)
    if (op.kind == kind) out.push_back(op);
  return out;
}

// Gives the first matching text in recorded order; the pointer points into ops, so a later draw or
// clear can invalidate it.
const DrawOp* RecordingContext::findText(const std::string& text) const {
  for (const auto& op : ops)
    if (op.kind == DrawOp::Text && op.text == text) return &op;
  return nullptr;
}

void replay(const std::vector<DrawOp>& ops, DrawContext& target) {
  for (const DrawOp& op : ops) {
    // Every op sets all four of its own settings before it draws, so each op draws the same
    // whatever state the target had before.
    target.setColor(op.color);
    target.setFont(op.font);
    target.setTextSize(op.size);
    target.setPenSize(op.pen);
    switch (op.kind) {
      case DrawOp::Text: target.drawString(op.text, op.x1, op.y1); break;
      case DrawOp::Line: target.drawLine(op.x1, op.y1, op.x2, op.y2); break;
      // Rect, FillRect and FillOval ops keep width and height in x2 and y2.
      case DrawOp::Rect: target.drawRect(op.x1, op.y1, op.x2, op.y2); break;
      case DrawOp::FillRect: target.fillRect(op.x1, op.y1, op.x2, op.y2); break;
      case DrawOp::FillOval: target.fillOval(op.x1, op.y1, op.x2, op.y2); break;
    }
  }
}
