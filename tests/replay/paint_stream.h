#pragma once
// The canonical text of what a user sees, one line at a time: every drawing
// operation of a paint with its coordinates and whatever of text, colour,
// font, size and pen it draws with, and the shown state of the controls the
// window mirrors onto its widgets. A sink takes the lines: written out, for reading and for diffing
// two builds, or folded into one 64-bit FNV-1a hash of the very same bytes.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "render/recording_context.h"
#include "window/controls.h"

class StreamSink {
 public:
  virtual ~StreamSink() = default;
  // One line, given without its end; the stream ends every line with '\n'.
  virtual void line(std::string_view text) = 0;
};

// FNV-1a (64 bits) over the lines, each with its '\n'.
class HashSink : public StreamSink {
 public:
  void line(std::string_view text) override;
  std::uint64_t hash() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

// Writes the lines out and hashes them as HashSink does.
class TextSink : public HashSink {
 public:
  explicit TextSink(std::ostream& out) : out_(out) {}
  void line(std::string_view text) override;

 private:
  std::ostream& out_;
};

// Sixteen lower-case hexadecimal digits.
std::string hexHash(std::uint64_t hash);

// A header line naming the paint, then one line per operation in order.
void writePaint(StreamSink& sink, std::string_view what, const std::vector<DrawOp>& ops);
// One line per control: hidden, or where it stands and what it shows.
void writeControls(StreamSink& sink, const Controls& controls);
