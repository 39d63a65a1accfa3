/*
 * Wraps fragments into lines with the private Layout class: layoutFragments hands each fragment to
 * add, which splits it at blanks and passes each word to addWord, which fills the open line until
 * the measured width would reach the line's span, then closes it and opens the next line one
 * lineHeight lower; finish closes the last line. textFixer gathers one message-table block, lays
 * it out with the host's measuring context and writes the lines back from the block's first entry.
 */
#include "render/text_layout.h"

#include <string>
#include <vector>

#include "render/draw_context.h"
#include "window/host.h"
#include "window/main_window.h"

namespace {

// Builds display lines from fragments, at most `maxLines` of them: where a
// further line would open, the rest is dropped, since no store can hold it.
class Layout {
 public:
  Layout(DrawContext& measure, Int64 firstY, Int64 lineHeight, Int64 paraLeft, std::size_t maxLines)
      : measure_(measure), firstY_(firstY), lineHeight_(lineHeight), paraLeft_(paraLeft), maxLines_(maxLines) {}

  void add(const std::string& fragment, Int64 left, Int64 right, Int64 justify) {
    // The keyword gets a line of its own: the open line is closed, one is opened for it and closed
    // at once, so the next fragment starts on a fresh line.
    if (fragment == LayoutKeyword) {
      close();
      open(left, right, justify);
      buffer_ = fragment;
      close();
      return;
    }
    // A fragment continues the open line, so consecutive fragments flow together; only where none
    // is open is a line made with this fragment's column.
    if (!open_) open(left, right, justify);
    std::size_t pos = 0;
    // A leading carriage return closes the line and opens one at paraLeft; only that first line of
    // the paragraph starts there, as later wraps open at `left`.
    if (!fragment.empty() && fragment[0] == kParagraph) {
      close();
      open(paraLeft_, right, justify);
      pos = 1;
    }
    // Cut at every blank; the text after the last blank is the last word.
    while (open_) {
      // Two blanks in a row give an empty word, which adds a lone blank to the buffer; once the
      // line limit is reached, nothing is open and the loop ends.
      std::size_t blank = fragment.find(' ', pos);
      std::string word = fragment.substr(pos, blank == std::string::npos ? std::string::npos : blank - pos);
      addWord(word, left, right, justify);
      if (blank == std::string::npos) break;
      pos = blank + 1;
    }
  }

  std::vector<LaidOutLine> finish() {
    close();
    return std::move(lines_);
  }

 private:
  void addWord(const std::string& word, Int64 left, Int64 right, Int64 justify) {
    Int64 width = measure_.textWidth(buffer_ + word);
    // The width test is strict and the trailing blank is measured only with the next word; a word
    // wider than the span still gets a line to itself.
    if (width < lines_.back().right - lines_.back().left) {
      buffer_ += word + " ";
    } else {
      close();
      open(left, right, justify);
      buffer_ = word + " ";
    }
  }

  // A new line below the last, unless the lines are all made: then none is
  // open from here on.
  void open(Int64 left, Int64 right, Int64 justify) {
    // At the limit nothing opens and open_ stays false, so every later word and fragment is
    // dropped.
    if (lines_.size() == maxLines_) return;
    // The first line sits at firstY and each later one lineHeight lower: 100, 115, 130 at 15.
    const Int64 y = lines_.empty() ? firstY_ : lines_.back().y + lineHeight_;
    lines_.push_back({.text = {}, .left = left, .right = right, .justify = justify, .y = y});
    open_ = true;
    buffer_.clear();
  }

  void close() {
    if (!open_) return;
    // A line has empty text until close writes the buffer into it, trailing blank included.
    lines_.back().text = buffer_;
    open_ = false;
    buffer_.clear();
  }

  DrawContext& measure_;
  Int64 firstY_, lineHeight_, paraLeft_;
  std::size_t maxLines_;
  std::vector<LaidOutLine> lines_;
  std::string buffer_;
  bool open_ = false;
};

}  // namespace

std::vector<LaidOutLine> layoutFragments(DrawContext& measure, const std::vector<TextFragment>& fragments,
                                         Int64 firstY, Int64 lineHeight, Int64 paraLeft, std::size_t maxLines) {
  Layout layout(measure, firstY, lineHeight, paraLeft, maxLines);
  for (const TextFragment& f : fragments) layout.add(f.text, f.left, f.right, f.justify);
  return layout.finish();
}

void textFixer(MainWindow& w, Int64 block, Int64 firstY, Int64 lineHeight, Int64 paraLeft) {
  if (!Array1<Int64, 5>::inRange(block)) return;
  std::vector<TextFragment> fragments;
  for (Int64 i = w.gFirst(block); i <= w.gLast(block); ++i) {
    if (!Array1<std::string, 50>::inRange(i)) break;
    fragments.push_back({w.gMsg(i), w.gLeft(i), w.gRight(i), w.gJustify(i)});
  }
  const std::vector<LaidOutLine> lines =
      layoutFragments(w.host->measureContext(), fragments, firstY, lineHeight, paraLeft, 50);
  // n lines written from gFirst make the last entry gFirst + n - 1: first 10 and 3 lines give 12;
  // no lines give 9.
  const Int64 n = storeLines(lines, w.gMsg, w.gLeft, w.gRight, w.gJustify, w.gY, w.gFirst(block));
  w.gLast(block) = w.gFirst(block) + n - 1;
}
