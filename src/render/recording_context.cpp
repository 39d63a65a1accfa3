#include "render/recording_context.h"

double RecordingContext::stringWidth(const std::string& text) {
  // Count characters, not bytes, so a multi-byte character is one character.
  Int64 chars = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++chars;
  }
  return static_cast<double>(chars) * static_cast<double>(textSize()) / 2.0;
}

DrawOp RecordingContext::make(DrawOp::Kind k) const {
  DrawOp op{};
  op.kind = k;
  op.color = color();
  op.font = font();
  op.size = textSize();
  op.pen = penSize();
  return op;
}

void RecordingContext::drawString(const std::string& text, Int64 x, Int64 y) {
  DrawOp op = make(DrawOp::Text);
  op.text = text;
  op.x1 = x;
  op.y1 = y;
  ops.push_back(op);
}

void RecordingContext::drawLine(Int64 x1, Int64 y1, Int64 x2, Int64 y2) {
  DrawOp op = make(DrawOp::Line);
  op.x1 = x1;
  op.y1 = y1;
  op.x2 = x2;
  op.y2 = y2;
  ops.push_back(op);
}

void RecordingContext::drawRect(Int64 x, Int64 y, Int64 w, Int64 h) {
  DrawOp op = make(DrawOp::Rect);
  op.x1 = x;
  op.y1 = y;
  op.x2 = w;
  op.y2 = h;
  ops.push_back(op);
}

void RecordingContext::fillRect(Int64 x, Int64 y, Int64 w, Int64 h) {
  DrawOp op = make(DrawOp::FillRect);
  op.x1 = x;
  op.y1 = y;
  op.x2 = w;
  op.y2 = h;
  ops.push_back(op);
}

void RecordingContext::fillOval(Int64 x, Int64 y, Int64 w, Int64 h) {
  DrawOp op = make(DrawOp::FillOval);
  op.x1 = x;
  op.y1 = y;
  op.x2 = w;
  op.y2 = h;
  ops.push_back(op);
}

std::vector<DrawOp> RecordingContext::texts() const {
  std::vector<DrawOp> out;
  for (const auto& op : ops)
    if (op.kind == DrawOp::Text) out.push_back(op);
  return out;
}

std::vector<DrawOp> RecordingContext::lines() const {
  std::vector<DrawOp> out;
  for (const auto& op : ops)
    if (op.kind == DrawOp::Line) out.push_back(op);
  return out;
}

const DrawOp* RecordingContext::findText(const std::string& text) const {
  for (const auto& op : ops)
    if (op.kind == DrawOp::Text && op.text == text) return &op;
  return nullptr;
}
