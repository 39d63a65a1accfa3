#include "replay/paint_stream.h"

#include <charconv>
#include <cstdio>

namespace {

// A blank, then the number.
void append(std::string& out, Int64 v) {
  char buf[24];
  const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  out += ' ';
  out.append(buf, end);
}

// A blank, then the text in double quotes, with backslashes, quotes and
// control characters escaped so that every operation stays on one line.
void appendQuoted(std::string& out, std::string_view text) {
  out += " \"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
      out += buf;
    } else {
      out += c;
    }
  }
  out += '"';
}

void appendColor(std::string& out, Rgb c) {
  out += " rgb";
  append(out, c.r);
  append(out, c.g);
  append(out, c.b);
}

// The kind, the four numbers, and what the drawing takes from the context:
// a text its colour, font and size; a line or frame its colour and pen; a
// filled rectangle or oval its colour. The rest of the context's state
// draws nothing, so a change in it alone is no change.
void appendOp(std::string& out, const DrawOp& op) {
  static const char* const kinds[] = {"text", "line", "rect", "fill", "oval"};
  out = kinds[op.kind];
  append(out, op.x1);
  append(out, op.y1);
  if (op.kind != DrawOp::Text) {
    append(out, op.x2);
    append(out, op.y2);
  }
  appendColor(out, op.color);
  if (op.kind == DrawOp::Text) {
    out += " font";
    appendQuoted(out, op.font);
    out += " size";
    append(out, op.size);
    appendQuoted(out, op.text);
  } else if (op.kind == DrawOp::Line || op.kind == DrawOp::Rect) {
    out += " pen";
    append(out, op.pen);
  }
}

// The name, then "hidden", or where the control stands, whether it is
// enabled, and its caption.
void appendControl(std::string& out, std::string_view name, const Control& c) {
  out = name;
  if (!c.visible) {
    out += " hidden";
    return;
  }
  out += " at";
  append(out, c.left);
  append(out, c.top);
  append(out, c.width);
  append(out, c.height);
  out += c.enabled ? " enabled" : " disabled";
  if (!c.caption.empty()) appendQuoted(out, c.caption);
}

}  // namespace

void HashSink::line(std::string_view text) {
  for (const char c : text) {
    hash_ ^= static_cast<unsigned char>(c);
    hash_ *= 1099511628211ull;
  }
  hash_ ^= static_cast<unsigned char>('\n');
  hash_ *= 1099511628211ull;
}

void TextSink::line(std::string_view text) {
  HashSink::line(text);
  out_ << text << '\n';
}

std::string hexHash(std::uint64_t hash) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(hash));
  return buf;
}

void writePaint(StreamSink& sink, std::string_view what, const std::vector<DrawOp>& ops) {
  std::string out(what);
  append(out, static_cast<Int64>(ops.size()));
  out += " operations";
  sink.line(out);
  for (const DrawOp& op : ops) {
    appendOp(out, op);
    sink.line(out);
  }
}

void writeControls(StreamSink& sink, const Controls& c) {
  std::string out = "window";
  appendQuoted(out, c.window.title);
  out += " at";
  append(out, c.window.left);
  append(out, c.window.top);
  append(out, c.window.width);
  append(out, c.window.height);
  sink.line(out);
  appendControl(out, "main button", c.okayButton);
  sink.line(out);
  appendControl(out, "scroll bar", c.resultsScrollBar);
  if (c.resultsScrollBar.visible) {
    out += " from";
    append(out, c.resultsScrollBar.minimum);
    out += " to";
    append(out, c.resultsScrollBar.maximum);
    out += " at";
    append(out, c.resultsScrollBar.value);
  }
  sink.line(out);
  // The field: its text, how many characters it takes, whether it holds the
  // focus, and how often the program has had its whole text selected.
  appendControl(out, "field", c.editBox);
  if (c.editBox.visible) {
    appendQuoted(out, c.editBox.text);
    out += " takes";
    append(out, c.editBox.limitText);
    out += c.editBoxFocused ? " focused" : " unfocused";
    out += " selected";
    append(out, c.editBox.selectAllCount);
  }
  sink.line(out);
  for (std::size_t i = 0; i < c.choiceButton.size(); ++i) {
    appendControl(out, "radio " + std::to_string(i), c.choiceButton[i]);
    if (c.choiceButton[i].visible && c.choiceButton[i].value) out += " chosen";
    sink.line(out);
  }
  for (std::size_t i = 0; i < c.colorButton.size(); ++i) {
    appendControl(out, "button " + std::to_string(i), c.colorButton[i]);
    sink.line(out);
  }
}
