#include "render/text_layout.h"

#include <string>
#include <vector>

#include "render/draw_context.h"
#include "core/numeric.h"
#include "window/host.h"
#include "window/main_window.h"

namespace {

using Line = LaidOutLine;

// Builds display lines from fragments. A layout makes at most kMaxLines lines;
// further lines are dropped, since no store can hold them.
class Layout {
 public:
  Layout(DrawContext& measure, Int64 firstY, Int64 lineHeight, Int64 paraLeft, std::size_t maxLines,
         bool lineKeyword)
      : measure_(measure),
        firstY_(firstY),
        lineHeight_(lineHeight),
        paraLeft_(paraLeft),
        maxLines_(maxLines),
        lineKeyword_(lineKeyword) {}

  void add(const std::string& fragment, Int64 left, Int64 right, Int64 justify) {
    if (fragment == LayoutKeyword || (lineKeyword_ && fragment == "LINE")) {
      close();
      open(left, right, justify);
      buffer_ = fragment;
      close();
      return;
    }
    if (!open_) open(left, right, justify);
    std::size_t pos = 0;
    if (!fragment.empty() && fragment[0] == kParagraph) {
      close();
      open(paraLeft_, right, justify);
      pos = 1;
    }
    // Cut at every blank; the text after the last blank is the last word.
    while (true) {
      std::size_t blank = fragment.find(' ', pos);
      std::string word = fragment.substr(pos, blank == std::string::npos ? std::string::npos : blank - pos);
      addWord(word, left, right, justify);
      if (blank == std::string::npos) break;
      pos = blank + 1;
    }
  }

  std::vector<Line> finish() {
    close();
    return std::move(lines_);
  }

 private:
  void addWord(const std::string& word, Int64 left, Int64 right, Int64 justify) {
    Int64 width = measure_.textWidth(buffer_ + word);
    if (width < current().right - current().left) {
      buffer_ += word + " ";
    } else {
      close();
      open(left, right, justify);
      buffer_ = word + " ";
    }
  }

  Line& current() { return dropping_ || lines_.empty() ? scratch_ : lines_.back(); }

  void open(Int64 left, Int64 right, Int64 justify) {
    Line line;
    line.left = left;
    line.right = right;
    line.justify = justify;
    line.y = count_ == 0 ? firstY_ : lastY_ + lineHeight_;
    lastY_ = line.y;
    ++count_;
    if (lines_.size() < maxLines_) {
      lines_.push_back(line);
    } else {
      scratch_ = line;  // surplus line: laid out but not kept
      dropping_ = true;
    }
    open_ = true;
    buffer_.clear();
  }

  void close() {
    if (!open_) return;
    if (!dropping_) lines_.back().text = buffer_;
    dropping_ = false;
    open_ = false;
    buffer_.clear();
  }

  DrawContext& measure_;
  Int64 firstY_, lineHeight_, paraLeft_;
  std::size_t maxLines_;
  bool lineKeyword_;
  std::vector<Line> lines_;
  Line scratch_;
  std::string buffer_;
  bool open_ = false;
  bool dropping_ = false;
  Int64 count_ = 0;
  Int64 lastY_ = 0;
};

template <typename Msg, typename Num>
Int64 store(const std::vector<Line>& lines, Msg& msg, Num& left, Num& right, Num& justify, Num& y, Int64 first) {
  Int64 n = 0;
  for (const Line& line : lines) {
    Int64 i = first + n;
    if (!Msg::inRange(i)) break;  // the store is full: surplus lines are dropped
    msg(i) = line.text;
    left(i) = line.left;
    right(i) = line.right;
    justify(i) = line.justify;
    y(i) = line.y;
    ++n;
  }
  return n;
}

}  // namespace

std::vector<LaidOutLine> layoutFragments(DrawContext& measure, const std::vector<TextFragment>& fragments,
                                         Int64 firstY, Int64 lineHeight, Int64 paraLeft, std::size_t maxLines,
                                         bool lineKeyword) {
  Layout layout(measure, firstY, lineHeight, paraLeft, maxLines, lineKeyword);
  for (const TextFragment& f : fragments) layout.add(f.text, f.left, f.right, f.justify);
  return layout.finish();
}

void textFixer(MainWindow& w, Int64 firstY, Int64 lineHeight, Int64 paraLeft) {
  const Int64 k = w.gWindow;
  if (!Array1<Int64, 5>::inRange(k)) return;
  DrawContext& measure = w.host->measureContext();

  std::vector<TextFragment> fragments;
  for (Int64 i = w.gFirst(k); i <= w.gLast(k); ++i) {
    if (!Array1<std::string, 50>::inRange(i)) break;
    fragments.push_back({w.gMsg(i), w.gLeft(i), w.gRight(i), w.gJustify(i)});
  }
  std::vector<Line> lines = layoutFragments(measure, fragments, firstY, lineHeight, paraLeft, 50);

  if (w.gProgram != kAboutCode) {
    Int64 n = store(lines, w.gMsg, w.gLeft, w.gRight, w.gJustify, w.gY, w.gFirst(k));
    w.gLast(k) = w.gFirst(k) + n - 1;
    return;
  }
  if (k == 1) {
    w.gAboutFirst = 1;
    Int64 n = store(lines, w.gAboutMsg, w.gAboutLeft, w.gAboutRight, w.gAboutJustify, w.gAboutY, 1);
    w.gAboutLast = w.gAboutFirst + n - 1;
    // The home-page link: the line that holds the address (line 8 as the
    // About text is composed), centred as textPrinter centres it. The
    // underline and the click zone span the address itself, from the left
    // edge of its first character to the right edge of its last.
    Int64 address = w.gFirst(1) + 7;  // fragment 8 of the About text
    std::string url = Array1<std::string, 50>::inRange(address) ? w.gMsg(address) : std::string();
    Int64 linkLine = 8;
    for (Int64 i = 1; i <= w.gAboutLast; ++i) {
      if (!url.empty() && w.gAboutMsg(i).find(url) != std::string::npos) linkLine = i;
    }
    const std::string& line = w.gAboutMsg(linkLine);
    const std::size_t at = url.empty() ? std::string::npos : line.find(url);
    const std::string before = at == std::string::npos ? std::string() : line.substr(0, at);
    const std::string through = at == std::string::npos ? line : line.substr(0, at + url.size());
    Int64 a = measure.textWidth(line);
    Int64 lineX = roundToInt64(static_cast<double>(w.gAboutLeft(linkLine) + w.gAboutRight(linkLine) - a) / 2.0);
    w.gURLleft = lineX + measure.textWidth(before);
    w.gURLright = lineX + measure.textWidth(through);
    w.gURLbottom = w.gAboutY(linkLine);
  } else if (k == 2) {
    w.gDurFirst = 1;
    Int64 n = store(lines, w.gDurMsg, w.gDurLeft, w.gDurRight, w.gDurJustify, w.gDurY, 1);
    w.gDurLast = w.gDurFirst + n - 1;
  }
}
